/*
 * Turns a unit's last hit into a floating number and plays it as a detached coroutine. Initialize
 * reads the damage, picks the text and the spawn point, then starts ShowNumber, which takes a
 * pooled text and steps through rise, blink, rest and fade. Several such coroutines can run at
 * once, and they share the list of active entries. Drop takes an entry off that list, and a
 * running coroutine checks its id against it after waits to learn whether the text is still its
 * own.
 */
#include "UnitViews/Specifics/UnitDamageReceiveView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <glm/geometric.hpp>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/TweenRunner.h"
#include "Engine/Tweens/Tweens.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::UnitViews {

namespace {
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kStartScale = 0.1f;
constexpr float kEndScale = 0.4f;
}  // namespace

std::optional<std::string> UnitDamageReceiveView::NumberText(float damage) {
  // Written as a negated comparison because NaN fails every ordering test and would otherwise
  // reach the integer cast, which is undefined for it. Exactly 1000 still gives "1000", while
  // 1000.5 gives nothing.
  if (!(damage <= kMaxShownDamage)) return std::nullopt;  // also NaN
  return std::to_string(static_cast<long long>(std::trunc(damage)));
}

void UnitDamageReceiveView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto* unit = dynamic_cast<const Units::Unit*>(data.get());
  if (unit == nullptr) return;
  const auto lastAttack = unit->GetAttribute<Gameplay::VariablesTag, Combat::LastAttackAttribute>();
  if (!lastAttack || !lastAttack->Value()) return;
  const auto damage = lastAttack->Value()->GetAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>();
  // A hit without a damage attribute counts as 0 and shows "0".
  const std::optional<std::string> text = NumberText(damage ? damage->Value() : 0.0f);
  if (!text) return;
  // Reached only when there is a number to show, so ignored data leaves the earlier value in
  // place.
  _lastData = data;

  const Engine::Transform& self = GetGameObject().GetTransform();
  const Engine::Transform* spawn = _spawnPoint.Get();
  glm::vec3 at = spawn != nullptr ? spawn->Position() : self.Position();
  glm::vec3 offset;
  // Draws points in the cube from -1 to 1 until one lies inside the unit sphere. For example (0.9,
  // 0.9, 0) has squared length 1.62 and is drawn again, while (0.5, 0.5, 0.5) has 0.75 and is
  // kept.
  do {
    offset = glm::vec3(_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f));
  } while (glm::dot(offset, offset) > 1.0f);
  at += offset * _spawnRadius;
  // Replaces the height after the offset is added, so only the horizontal part of the random
  // offset counts.
  at.y = self.Position().y;
  ShowNumber(*text, at, self.Rotation()).Forget();
}

// The parameters are taken by value because the coroutine goes on after Initialize has returned
// and its locals are gone.
Engine::Task<> UnitDamageReceiveView::ShowNumber(std::string text, glm::vec3 at, glm::quat rotation) {
  if (_assetsManager == nullptr) co_return;  // not injected (a unit outside a run's scope)
  if (!_contract) {
    // The exchange returns the old flag while setting it, so only the first number without a
    // contract logs the warning.
    if (!std::exchange(_warnedNoContract, true))
      Engine::Log::Warning("{}: the damage numbers have no \"_contract\" for their text; no number is shown",
                           GetGameObject().Name());
    co_return;
  }
  // Taken before the first wait, so that the check after it can use a local instead of a view that
  // may be destroyed by then.
  const Engine::CancellationToken token = DestroyCancellationToken();
  _assetsManager->EnqueueContract(_contract);
  const Engine::ComponentHandle<TextInstance> handle = co_await _assetsManager->GetAsset<TextInstance>(_contract);
  TextInstance* number = handle.Get();
  // The view can be destroyed while the text is being fetched. The text is then released at once,
  // before any member of the view is touched.
  if (number == nullptr || token.IsCancellationRequested()) {
    if (number != nullptr) number->Release();
    co_return;
  }
  // A fresh id marks this showing, since the same pooled instance may come back later for another
  // number and a pointer could not tell the two apart.
  const std::uint64_t id = _nextId++;
  _activeInstances.push_back({id, handle});

  Engine::Transform& transform = number->GetGameObject().GetTransform();
  transform.SetPosition(at);
  transform.SetRotation(rotation);
  number->SetScale(kStartScale);
  Engine::TextLabel* label = number->Label();
  if (label != nullptr) {
    label->SetText(std::move(text));
    label->SetColor(kWhite);
  }
  // The label's colour is this number's own, so the blink and fade touch no other text.
  const glm::vec4 remembered = label != nullptr ? label->Color() : kWhite;
  // Captures the handle and looks the text up on each call, because the instance may be gone after
  // a wait.
  const auto setColor = [handle](glm::vec4 color) {
    if (TextInstance* shown = handle.Get())
      if (Engine::TextLabel* words = shown->Label()) words->SetColor(color);
  };

  // With a lifetime of 5 the rise takes about 1.67 s, the blink 2.5 s and the rest 0.833 s; a fade
  // of 1 s brings the total to 6 s.
  const float rise = _objectLifetime / 3.0f;
  // The move is bound to the transform and the growth to the text instance, which is why Drop ends
  // the tweens of both targets.
  Engine::Tweens::Move(transform, at + transform.Up() * _fountainHeight, rise)->SetEase(Engine::Ease::OutQuad);
  Engine::Tweens::Float([number] { return number->Scale(); }, [number](float s) { number->SetScale(s); }, kEndScale,
                        rise, number)
      ->SetEase(Engine::Ease::OutQuad);
  co_await Engine::Delay(rise, token);

  const float period = _objectLifetime / 2.0f;
  const double blinkEnd = Engine::Time::TimeSinceStart() + _objectLifetime / 2.0f;
  // One pass waits twice for half the period, 1.25 s each by default, which already fills the
  // blink time, so the loop normally runs once. It also ends when the number has been dropped
  // meanwhile.
  while (Engine::Time::TimeSinceStart() < blinkEnd && IsShown(id)) {
    setColor(kWhite);
    co_await Engine::Delay(period / 2.0f, token);
    setColor(remembered);
    co_await Engine::Delay(period / 2.0f, token);
  }
  setColor(remembered);
  // The rest is cut to whole milliseconds: 2.5 s less 1.667 s gives 833 ms.
  const double restMilliseconds = std::trunc((_objectLifetime / 2.0f - _objectLifetime / 3.0f) * 1000.0f);
  co_await Engine::Delay(restMilliseconds / 1000.0, token);
  // A number dropped during the waits must not start a fade, as its instance may already serve
  // another text.
  if (!IsShown(id) || handle.Get() == nullptr) co_return;

  Engine::Tweens::Float([handle] {
        const TextInstance* shown = handle.Get();
        const Engine::TextLabel* words = shown != nullptr ? shown->Label() : nullptr;
        return words != nullptr ? words->Color().a : 0.0f;
      },
      [handle](float alpha) {
        if (TextInstance* shown = handle.Get()) shown->SetAlpha(alpha);
      },
      0.0f, _fadeDuration, number)
      ->SetEase(Engine::Ease::InQuad);
  co_await Engine::Delay(_fadeDuration, token);
  // Does nothing if an enable or the view's destruction has dropped this id already.
  Drop(id);
}

bool UnitDamageReceiveView::IsShown(std::uint64_t id) const {
  return std::any_of(_activeInstances.begin(), _activeInstances.end(), [id](const Shown& s) { return s.id == id; });
}

void UnitDamageReceiveView::Drop(std::uint64_t id) {
  const auto found =
      std::find_if(_activeInstances.begin(), _activeInstances.end(), [id](const Shown& s) { return s.id == id; });
  if (found == _activeInstances.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const Engine::ComponentHandle<TextInstance> handle = found->instance;
  _activeInstances.erase(found);
  if (TextInstance* number = handle.Get()) {
    // Tweens must end before the release, or they would go on moving and scaling an instance that
    // is back in the pool.
    Engine::TweenRunner::KillTarget(number->GetGameObject().GetTransform());
    Engine::TweenRunner::KillTarget(*number);
    number->GetGameObject().SetActive(false);
    number->Release();
  }
}

// Drop removes the entry even when its instance is dead, so the list shrinks on each pass and the
// loop ends.
void UnitDamageReceiveView::DropAll() {
  while (!_activeInstances.empty()) Drop(_activeInstances.front().id);
}

std::vector<TextInstance*> UnitDamageReceiveView::ActiveInstances() const {
  std::vector<TextInstance*> shown;
  // Entries are appended as they are shown, which gives the order; those whose instance is gone
  // are skipped.
  for (const Shown& entry : _activeInstances)
    if (TextInstance* number = entry.instance.Get()) shown.push_back(number);
  return shown;
}

void UnitDamageReceiveView::OnEnable() {
  AbstractDataView::OnEnable();
  DropAll();
  _lastData = nullptr;
}

void UnitDamageReceiveView::OnDestroy() {
  DropAll();
  AbstractDataView::OnDestroy();
}

void UnitDamageReceiveView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_contract", _contract);
  archive.Field("_spawnPoint", _spawnPoint);
  archive.Field("_fountainHeight", _fountainHeight);
  archive.Field("_spawnRadius", _spawnRadius);
  archive.Field("_objectLifetime", _objectLifetime);
  archive.Field("_fadeDuration", _fadeDuration);
}

}  // namespace Implementations::UnitViews
