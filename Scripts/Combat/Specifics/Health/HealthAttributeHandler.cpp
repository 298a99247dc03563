/*
 * Refills an object's health on enable, then watches it and marks the object dead when it runs
 * out. Awake or OnEnable finds the attribute, and each change reaches HandleHealthChange, which
 * adds the death marker. That marker comes back through HandleAttributeAdding, which ends the
 * watch, so further damage adds no second one. Taking the marker away refills the health but
 * leaves the watch off until the next OnEnable.
 */
#include "Combat/Specifics/Health/HealthAttributeHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {
bool IsDeath(const std::shared_ptr<Fundamentals::ITag>& tag,
             const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
         Fundamentals::IsInstance<DeathAttribute>(*attribute);
}
}  // namespace

void HealthAttributeHandler::Awake() { FindHealth(); }

void HealthAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  // Awake may have run before the health was added, so a missing one is looked up again here.
  if (!_healthAttribute) FindHealth();
  if (!_healthAttribute) {
    Engine::Log::Warning(
        "{}: the health handler finds no HealthAttribute under CharacteristicsTag, so the object "
        "never dies of damage; add one to its attributes",
        GetGameObject().Name());
    return;
  }
  // The refill comes before the subscription, so it neither shows on the bar nor kills.
  _healthAttribute->SetValue(_healthAttribute->MaxValue());
  _watched = _healthAttribute;
  _healthToken = _watched->OnValueChanged.Subscribe([this](float value) { HandleHealthChange(value); }, Liveness());
}

void HealthAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  StopWatchingHealth();
}

void HealthAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (IsDeath(tag, attribute)) StopWatchingHealth();
}

void HealthAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                     const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (IsDeath(tag, attribute) && _healthAttribute) _healthAttribute->SetValue(_healthAttribute->MaxValue());
}

void HealthAttributeHandler::HandleHealthChange(float) {
  Fundamentals::IAttributable* container = GetAttributable();
  if (!_healthAttribute || container == nullptr) return;
  // Reads the attribute, not the event's argument. With a maximum of 100, a value of 100 does
  // nothing, 40 refreshes the bar, and 0 or -5 refreshes it and then adds the death marker.
  const float value = _healthAttribute->Value();
  if (value < _healthAttribute->MaxValue()) OnHealthBarRefresh.Raise(*container);
  if (value <= 0.0f)
    container->AddAttribute<Gameplay::EffectsTag, DeathAttribute>(nullptr, std::make_shared<DeathAttribute>());
}

void HealthAttributeHandler::FindHealth() {
  if (Fundamentals::IAttributable* container = GetAttributable())
    _healthAttribute = container->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
}

// Can run twice, at death and again at disable; the second call finds _watched null and
// unsubscribes nothing.
void HealthAttributeHandler::StopWatchingHealth() {
  if (_watched) _watched->OnValueChanged.Unsubscribe(_healthToken);
  _watched = nullptr;
  _healthToken = {};
}

}  // namespace Implementations::Combat
