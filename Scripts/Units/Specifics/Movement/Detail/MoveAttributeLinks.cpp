/*
 * Binds a mover to two attributes of its unit: one change event calls the mover back, the other
 * writes the speed into the agent. Link stores the attributes with their subscription tokens, and
 * Unlink needs both to undo it. The speed callback holds this object and the agent handle by
 * address, so neither may move while linked.
 */
#include "Units/Specifics/Movement/Detail/MoveAttributeLinks.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units::Detail {

bool MoveAttributeLinks::Link(Fundamentals::IAttributable& unit,
                              const Engine::ComponentHandle<Engine::NavMeshAgent>& agent,
                              std::function<void()> onMovePositionChanged, std::function<bool()> isAlive,
                              bool needsMovePosition) {
  _movePositionAttribute = unit.GetAttribute<Gameplay::VariablesTag, Combat::MovePositionAttribute>();
  _movementSpeedAttribute = unit.GetAttribute<Equipments::CharacteristicsTag, Combat::MovementSpeedAttribute>();
  // Leaves before any subscription is made; a speed attribute found above stays held until Unlink
  // or the next Link.
  if (!_movePositionAttribute && needsMovePosition) return false;
  if (_movePositionAttribute)
    _positionToken = _movePositionAttribute->OnChanged.Subscribe(
        [onChanged = std::move(onMovePositionChanged)](Fundamentals::IAttribute&) { onChanged(); }, isAlive);
  if (_movementSpeedAttribute) {
    if (Engine::NavMeshAgent* current = agent.Get()) current->SetSpeed(_movementSpeedAttribute->Value());
    // The liveness check was copied into the position subscription and is moved only here, at its
    // last use.
    _speedToken = _movementSpeedAttribute->OnChanged.Subscribe(
        [this, &agent](Fundamentals::IAttribute&) {
          if (Engine::NavMeshAgent* current = agent.Get()) current->SetSpeed(_movementSpeedAttribute->Value());
        },
        std::move(isAlive));
  }
  return true;
}

void MoveAttributeLinks::Unlink() {
  // Unsubscribing goes through the attributes, so they are released only afterwards; a second call
  // finds them null and skips this.
  if (_movePositionAttribute) _movePositionAttribute->OnChanged.Unsubscribe(_positionToken);
  if (_movementSpeedAttribute) _movementSpeedAttribute->OnChanged.Unsubscribe(_speedToken);
  _movePositionAttribute.reset();
  _movementSpeedAttribute.reset();
  _positionToken = {};
  _speedToken = {};
}

}  // namespace Implementations::Units::Detail
