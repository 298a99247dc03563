/*
 * Drops shell particles when a shoot effect attribute is added to the weapon. That attribute is
 * only the trigger: the number and spacing of the shells come from the weapon's characteristics. A
 * detached coroutine, Run, keeps the beat and starts a separate Drop for each shell, which spawns
 * the particle, detaches it and hands it over for automatic release. Both reach the component
 * through a handle, as it may be gone when they resume.
 */
#include "Effects/Specifics/ShootShellEffectHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Fundamentals/Basics/ITag.h"
#include "Fundamentals/Basics/TagClass.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Effects {

namespace {

using Self = Engine::ComponentHandle<ShootShellEffectHandler>;
using Equipments::CharacteristicsTag;

}  // namespace

void ShootShellEffectHandler::Construct(Factories::FactoriesManager& factories) {
  _factory = factories.GetFactory<Factories::ParticlesFactory>();
}

void ShootShellEffectHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                    const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // The base class gets the attribute first, because the filters below return early for unrelated
  // ones.
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Combat::ShootEffectAttribute>(*attribute)) return;
  Fundamentals::IAttributable* weapon = GetAttributable();
  Engine::Transform* spawn = _transform.Get();
  if (weapon == nullptr || spawn == nullptr || !_factory) return;

  int shells = 1;
  float delaySeconds = 0.0f;
  const auto perShot = weapon->GetAttribute<CharacteristicsTag, Equipments::ProjectilesPerShotAttribute>();
  const auto delay = weapon->GetAttribute<CharacteristicsTag, Equipments::DelayBetweenAttackAttribute>();
  // Both characteristics must be present; if either is missing, one shell drops with no delay.
  const bool volley = perShot && delay;
  if (volley) {
    // The cast truncates: 3.9 gives 3 shells, and 0.5 gives 0, so the loop in Run does nothing.
    shells = static_cast<int>(perShot->Value());
    delaySeconds = delay->Value();
  }
  struct Flow {
    static Engine::Task<> Drop(Self self, std::shared_ptr<Factories::ParticlesFactory> factory, std::string particleId,
                               Engine::Transform& at) {
      const auto instance = co_await factory->SpawnParticle(std::move(particleId), at);
      VFX::ParticleInstance* shell = instance.Get();
      if (shell == nullptr) co_return;
      // Spawned at the weapon's transform, the shell is unparented so that it does not follow the
      // weapon's later movement.
      shell->GetTransform().SetParent(nullptr, true);
      if (Engine::ParticleSystem* particles = shell->Particles()) particles->Restart(true);
      factory->ApplyAutoRelease(instance);
      // Counts shells that really appeared; a spawn without an instance has already returned
      // above.
      if (ShootShellEffectHandler* handler = self.Get()) ++handler->_shellsDropped;
    }
    // Each shell is asked for on the volley's own beat; its spawn time does not delay the next.
    static Engine::Task<> Run(Self self, std::shared_ptr<Factories::ParticlesFactory> factory, std::string particleId,
                              Engine::ComponentHandle<Engine::Transform> spawn, int shells, bool wait,
                              float delaySeconds) {
      for (int i = 0; i < shells; ++i) {
        // Looked up again on each pass, since the spawn point may disappear during a delay; the
        // rest of the volley is then dropped.
        Engine::Transform* at = spawn.Get();
        if (at == nullptr) co_return;
        // Not awaited: 3 shells at 0.1 s are requested at about 0, 0.1 and 0.2 s, even if a spawn
        // takes longer than that.
        Drop(self, factory, particleId, *at).Forget();
        if (wait) co_await Engine::Delay(delaySeconds, Engine::CancellationToken::None());
      }
    }
  };
  // Passes the transform's handle, not the pointer checked above, because the volley continues
  // after this method returns.
  Flow::Run(Self(this), _factory, _particleId, _transform, shells, volley, delaySeconds).Forget();
}

void ShootShellEffectHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_particleId", _particleId);
  archive.Field("_transform", _transform);
}

}  // namespace Implementations::Effects
