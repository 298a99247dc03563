/*
 * Forwards one attribute's changes to another through an event subscription. Awake finds the two
 * attributes, OnEnable and OnDisable open and close the subscription, and HandleInputChanges
 * passes each value on.
 */
#include "Units/Specifics/Movement/InputAxisAttributeHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void InputAxisAttributeHandler::Awake() {
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  _moveDirectionAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>();
  _inputAxisAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::InputAxisAttribute>();
  // This only warns: the null checks in the other methods let the component run on without either
  // attribute.
  if (!_moveDirectionAttribute || !_inputAxisAttribute)
    Engine::Log::Warning("{}: the input axis relay needs an InputAxisAttribute and a MoveDirectionAttribute under "
                         "VariablesTag; add them to the unit's attributes",
                         GetGameObject().Name());
}

void InputAxisAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  if (_inputAxisAttribute)
    _inputToken = _inputAxisAttribute->OnValueChanged.Subscribe([this](const glm::vec3& axis) { HandleInputChanges(axis); },
                                                                Liveness());
}

void InputAxisAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (_inputAxisAttribute) _inputAxisAttribute->OnValueChanged.Unsubscribe(_inputToken);
  _inputToken = {};
}

void InputAxisAttributeHandler::HandleInputChanges(const glm::vec3& axis) {
  // Checked per value, because the subscription follows enable and disable, not the active state.
  // A value that arrives while inactive is dropped, not stored for later.
  if (IsActive() && _moveDirectionAttribute) _moveDirectionAttribute->SetValue(axis);
}

}  // namespace Implementations::Units
