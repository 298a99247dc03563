/*
 * Runs a whiteness flash on a unit's body for hits its damage receiver reports. A hit that is not
 * held back by the cooldown starts two independent tasks: one writes the whiteness frame by frame,
 * the other clears the cooldown flag after its delay. The tasks reach the component through a
 * handle, and a sequence number decides which flash may still write.
 */
#include "Effects/Specifics/UnitDamagedWhitenessHandler.h"

#include "Effects/Basics/WhitenessFlash.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

namespace Implementations::Effects {

namespace {

constexpr const char* kWhiteness = "_Whiteness";
using Self = Engine::ComponentHandle<UnitDamagedWhitenessHandler>;

}  // namespace

void UnitDamagedWhitenessHandler::OnEnable() {
  // A component disabled during a cooldown would otherwise ignore the first hits after it is
  // enabled again.
  _onCooldown = false;
  auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_damageReceiver.Get());
  if (receiver == nullptr) {
    // A reference to another component (a template whose components moved) would silently
    // show nothing: say so.
    if (_damageReceiver.Get() != nullptr)
      Engine::Log::Warning("UnitDamagedWhitenessHandler on '{}': \"_damageReceiver\" is no damage receiver", GetGameObject().Name());
    return;
  }
  // Remembers who issued the token, since `_damageReceiver` can be replaced before `OnDisable`
  // runs.
  _subscribedTo = _damageReceiver;
  _token = receiver->OnDamageReceived().Subscribe(
      [this](const std::shared_ptr<Combat::AttackData>& attack) { HandleDamage(attack); });
}

void UnitDamagedWhitenessHandler::OnDisable() {
  if (auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_subscribedTo.Get()))
    receiver->OnDamageReceived().Unsubscribe(_token);
  _subscribedTo = {};
  _token = {};
}

std::shared_ptr<Engine::Material> UnitDamagedWhitenessHandler::OwnMaterial() {
  Engine::Renderer* renderer = _skinnedMeshRenderer.Get();
  if (renderer == nullptr) return nullptr;
  std::shared_ptr<Engine::Material> current = renderer->SharedMaterial();
  if (!current) return nullptr;
  // Compares pointers, not contents. The first call finds `_ownMaterial` null and makes the copy;
  // later calls reuse it until something else puts a different material on the renderer, which is
  // then copied in turn.
  if (current != _ownMaterial) {
    // A copy of whatever the body wears now, so other units sharing it stay unlit.
    _ownMaterial = std::make_shared<Engine::Material>(*current);
    renderer->SetSharedMaterial(_ownMaterial);
  }
  return _ownMaterial;
}

void UnitDamagedWhitenessHandler::HandleDamage(const std::shared_ptr<Combat::AttackData>&) {
  if (_onCooldown) return;
  const std::shared_ptr<Engine::Material> material = OwnMaterial();
  if (!material) return;
  ++_flashCount;
  // Takes the flash over from any earlier one. With the default values a flash lasts 0.23 + 0.23 =
  // 0.46 s but the cooldown 0.34 s, so a hit at 0.4 s raises the number from 1 to 2, and flash 1
  // ends at its next frame without writing.
  const unsigned sequence = ++_sequence;
  struct Flow {
    // Each frame writes to the body's current own copy, so a copy made meanwhile by
    // another effect gets the flash too and is never left white.
    static Engine::Task<> Flash(Self self, unsigned sequence, WhitenessFlash flash) {
      const double start = Engine::Time::TimeSinceStart();
      for (;;) {
        UnitDamagedWhitenessHandler* handler = self.Get();
        if (handler == nullptr || handler->_sequence != sequence) co_return;
        const auto elapsed = static_cast<float>(Engine::Time::TimeSinceStart() - start);
        // Written before the end check, so the value for the finished flash reaches the material
        // before the task returns.
        if (const auto material = handler->OwnMaterial()) material->SetFloat(kWhiteness, flash.ValueAt(elapsed));
        if (flash.IsOver(elapsed)) co_return;
        co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
      }
    }
    static Engine::Task<> Cooldown(Self self, float seconds) {
      co_await Engine::Delay(seconds, Engine::CancellationToken::None());
      if (UnitDamagedWhitenessHandler* handler = self.Get()) handler->_onCooldown = false;
    }
  };
  // The starting value is read from the material here, so a flash that interrupts another goes on
  // from the whiteness already showing instead of jumping.
  const WhitenessFlash flash{.from = material->GetFloat(kWhiteness), .peak = _whitenessValue,
                             .stepSeconds = _whitenessDuration};
  Flow::Flash(Self(this), sequence, flash).Forget();
  // Set before the cooldown task starts, because that task clears it. In the other order, a delay
  // that finished at once would leave the flag set and block later hits.
  _onCooldown = true;
  Flow::Cooldown(Self(this), _cooldownDuration).Forget();
}

void UnitDamagedWhitenessHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_skinnedMeshRenderer", _skinnedMeshRenderer);
  archive.Field("_damageReceiver", _damageReceiver);
  archive.Field("_whitenessDuration", _whitenessDuration);
  archive.Field("_whitenessValue", _whitenessValue);
  archive.Field("_cooldownDuration", _cooldownDuration);
}

}  // namespace Implementations::Effects
