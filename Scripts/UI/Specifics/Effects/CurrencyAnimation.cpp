/*
 * Runs a group of icons through a pop-up and a flight. `Initialize` makes the icons, `Update`
 * counts the pop-up down and then calls `Move` on them, and their callbacks raise a shared arrival
 * count. When that count reaches the list size the object deactivates itself, which leads to
 * `OnDisable`, where the release is announced and the icons are destroyed.
 */
#include "UI/Specifics/Effects/CurrencyAnimation.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Basics/CurrencyFlight.h"
#include "UI/Specifics/Effects/CurrencyImage.h"

namespace Implementations::UI {
namespace {

constexpr float kPopUpSeconds = 0.5f;

}  // namespace

void CurrencyAnimation::Initialize(const std::string& sprite, int amount, glm::vec2 startPosition,
                                   glm::vec2 targetPosition) {
  _phase = Phase::PopUp;
  _timer = kPopUpSeconds;
  // The timer is still full, so this makes the group transparent before the first icon exists.
  ApplyPopUp();
  const int count = CurrencyIconCount(amount);
  // Without icons the phases still run: after the pop-up 0 >= 0 holds and the flight ends by
  // itself.
  if (count == 0 || !_currencyImageTemplate) return;
  const auto* own = GetGameObject().GetComponent<Engine::RectTransform>();
  // The width sets the offset on both axes: a flight 400 wide scatters icons up to 100 either way,
  // horizontally and vertically.
  const float spread = own != nullptr ? own->Size(Engine::Axis::Horizontal) * 0.25f : 0.0f;
  for (int i = 0; i < count; ++i) {
    Engine::GameObject& object = _currencyImageTemplate->Instantiate(&GetTransform());
    auto* icon = object.GetComponent<CurrencyImage>();
    if (icon == nullptr) {
      // An instance without the component is not listed, so the arrival count does not wait for
      // it.
      object.Destroy();
      continue;
    }
    icon->Initialize(sprite, targetPosition);
    if (Engine::RectTransform* rect = icon->Rect()) {
      // With both anchors in the parent's bottom-left corner, the anchored position is an offset
      // from that corner.
      rect->SetAnchorMin({0.0f, 0.0f});
      rect->SetAnchorMax({0.0f, 0.0f});
      rect->SetAnchoredPosition(startPosition + glm::vec2(Engine::Random::Range(-spread, spread),
                                                          Engine::Random::Range(-spread, spread)));
    }
    _currencyImagesList.emplace_back(icon);
  }
}

void CurrencyAnimation::ApplyPopUp() {
  // The timer runs down, so the ratio falls from 1 to 0 while k rises from 0 to 1; with 0.25 s
  // left, k is 0.5. Out-back easing takes the scale past 1 before it settles there.
  const float k = SmoothStep(1.0f, 0.0f, _timer / kPopUpSeconds);
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(k);
  const float scale = Engine::Easing::Evaluate(Engine::Ease::OutBack, k);
  for (const auto& handle : _currencyImagesList)
    if (CurrencyImage* icon = handle.Get()) Engine::RectTransform::SetLocalScaleOf(icon->GetTransform(), glm::vec3(scale));
}

void CurrencyAnimation::Update() {
  if (_phase == Phase::PopUp) {
    _timer -= Engine::Time::UnscaledDeltaTime();
    if (_timer > 0.0f) {
      ApplyPopUp();
      return;
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    // Reset before the `Move` calls below, whose callbacks raise it.
    _moveCompleteCount = 0;
    _phase = Phase::Flying;
    for (const auto& handle : _currencyImagesList) {
      CurrencyImage* icon = handle.Get();
      if (icon == nullptr) {
        // An icon that no longer exists counts as arrived, as it cannot call back.
        ++_moveCompleteCount;
        continue;
      }
      Engine::RectTransform::SetLocalScaleOf(icon->GetTransform(), glm::vec3(1.0f));
      icon->Move([this] { ++_moveCompleteCount; });
    }
    return;
  }
  if (_phase == Phase::Flying && _moveCompleteCount >= static_cast<int>(_currencyImagesList.size())) {
    _phase = Phase::Idle;
    GetGameObject().SetActive(false);
  }
}

void CurrencyAnimation::OnDisable() {
  _phase = Phase::Idle;
  // Listeners are told before the icons are destroyed, so `Icons()` still lists them during the
  // event.
  _onReleased.Raise(*this);
  for (auto it = _currencyImagesList.rbegin(); it != _currencyImagesList.rend(); ++it)
    if (CurrencyImage* icon = it->Get()) icon->GetGameObject().Destroy();
  _currencyImagesList.clear();
}

void CurrencyAnimation::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_currencyImageTemplate", _currencyImageTemplate);
  archive.Field("_canvasGroup", _canvasGroup);
}

}  // namespace Implementations::UI
