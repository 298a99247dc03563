/*
 * Follows the player's health attribute and shows a bar for a while after each loss. Construct
 * asks the data manager for the player, PlayerPublished takes the attribute from it, and Listen
 * subscribes while the component is enabled. HealthChanged filters out heals and starts Show,
 * whose wait is cancelled by the next hit or by destruction.
 */
#include "UnitViews/Specifics/PlayerHealthView.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::UnitViews {

void PlayerHealthView::SetLinks(Engine::Image* fill, Engine::GameObject* bar) {
  _fillImage = Engine::ComponentHandle<Engine::Image>(fill);
  _hpBar = bar != nullptr ? bar->Handle() : Engine::ObjectHandle{};
}

Engine::Image* PlayerHealthView::FillImage() const { return _fillImage.Get(); }

void PlayerHealthView::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  // Done before the manager check, so the bar starts hidden even without a manager.
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(false);
  if (!dataManager) return;
  // A player that is already there comes back as the result, and one published later arrives
  // through the handler. Both ways lead to PlayerPublished.
  Units::Unit* player =
      dataManager->GetData<Units::Unit>("Player", Data::DataUpdateHandler<Units::Unit>(*this, &PlayerHealthView::PlayerPublished));
  if (player != nullptr) PlayerPublished(player);
}

void PlayerHealthView::PlayerPublished(Units::Unit* player) {
  if (player == nullptr) return;
  _player = Engine::ComponentHandle<Units::Unit>(player);
  if (_healthAttribute) return;  // the first player's health stays
  _healthAttribute = player->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
  if (!_healthAttribute) return;
  // The baseline must be set before listening. Left at 0, a first drop from 100 to 80 would pass
  // for a heal, since 80 >= 0.
  _lastValue = _healthAttribute->Value();
  // The player can arrive after OnEnable, whose Listen then found no attribute, so the
  // subscription is made here. On an inactive view it is left to OnEnable.
  if (IsActiveAndEnabled()) Listen();
}

void PlayerHealthView::OnEnable() { Listen(); }
void PlayerHealthView::OnDisable() { StopListening(); }

void PlayerHealthView::OnDestroy() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void PlayerHealthView::Listen() {
  if (!_healthAttribute || _listened) return;
  _listened = _healthAttribute;
  _healthToken = _listened->OnValueChanged.Subscribe([this](float value) { HealthChanged(value); }, Liveness());
}

void PlayerHealthView::StopListening() {
  if (_listened) _listened->OnValueChanged.Unsubscribe(_healthToken);
  _listened = nullptr;
  _healthToken = {};
}

void PlayerHealthView::HealthChanged(float value) {
  // Heals move the baseline as well: after 50 rises to 70, a change to 60 counts as a hit.
  if (value >= _lastValue) {
    _lastValue = value;
    return;
  }
  _lastValue = value;
  if (Engine::Image* fill = _fillImage.Get())
    fill->SetFillAmount(_healthAttribute->MaxValue() > 0.0f ? value / _healthAttribute->MaxValue() : 0.0f);
  // Cancelling the earlier wait keeps it from hiding the bar too soon. With a delay of 2 s and
  // hits at 0 s and 1.5 s, the bar hides at 3.5 s, not at 2 s.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = std::make_unique<Engine::CancellationSource>();
  Show(_cancellationTokenSource->Token()).Forget();
}

Engine::Task<> PlayerHealthView::Show(Engine::CancellationToken token) {
  if (_healthTween) _healthTween->Kill(false);
  _healthTween = nullptr;
  if (Engine::Image* fill = _fillImage.Get()) {
    fill->SetColor(_redColor);
    // Two yoyo loops of half the time each: at 0.3 s the fill goes red to white in 0.15 s and back
    // in 0.15 s, so it ends red.
    _healthTween = Engine::Tweens::Color(*fill, _whiteColor, _whiteEffectDelay / 2.0f);
    _healthTween->SetLoops(2, Engine::LoopType::Yoyo).SetEase(Engine::Ease::Linear);
  }
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(true);
  co_await Engine::Delay(_delay, token);
  // Fetched again, because the bar may have been destroyed during the wait.
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(false);
}

void PlayerHealthView::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_fillImage", _fillImage);
  archive.Field("_hpBar", _hpBar);
  archive.Field("_delay", _delay);
  archive.Field("_whiteEffectDelay", _whiteEffectDelay);
  archive.Field("_whiteColor", _whiteColor);
  archive.Field("_redColor", _redColor);
}

}  // namespace Implementations::UnitViews
