#include "Units/Specifics/Components/RandomMoveSpeedController.h"

#include <memory>
#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Status/Basics/StatusData.h"
#include "Status/Specifics/AttributesController.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Units {

using Combat::MovementSpeedAttribute;
using Equipments::CharacteristicsTag;

namespace {

/// The base the unit's movement-speed stack computes from (the definition's speed
/// after a spawn), or null when the unit has no such stack.
const Status::AttributeController* SpeedStack(Fundamentals::IAttributable& unit, const MovementSpeedAttribute& speed) {
  const auto* asUnit = dynamic_cast<const Unit*>(&unit);
  const Status::AttributesController* controller = asUnit ? asUnit->GetAttributesController() : nullptr;
  if (controller == nullptr) return nullptr;
  for (const auto& stack : controller->AttributeControllers())
    if (stack->IsInitialized() && stack->Attribute().get() == &speed) return stack.get();
  return nullptr;
}

}  // namespace

void RandomMoveSpeedController::OnEnable() { ApplyRandomSpeed(DisableCancellationToken()).Forget(); }

Engine::Task<> RandomMoveSpeedController::ApplyRandomSpeed(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  auto* unit = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  Status::StatusesController* statuses = _statusesController.Get();
  const auto speed = unit ? unit->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>() : nullptr;
  if (!speed || statuses == nullptr) {
    Engine::Log::Warning("{}: no random speed, the unit needs a MovementSpeedAttribute under CharacteristicsTag "
                         "and the controller its \"_attributable\" and \"_statusesController\"",
                         GetGameObject().Name());
    co_return;
  }
  // The stack writes every computed speed as the maximum too, so a reused unit's
  // maximum and value are its previous random speed. Drawing up to the stack's
  // base (the definition's speed) and incrementing from it keeps every life's
  // speed within the authored range and equal to the number drawn.
  const Status::AttributeController* stack = SpeedStack(*unit, *speed);
  const float upper = stack ? stack->BaseValue() : speed->MaxValue();
  const float from = stack ? stack->BaseValue() : speed->Value();
  const float increment = Engine::Random::Range(speed->MinValue(), upper) - from;

  auto operation = std::make_shared<Status::OperationData>();
  operation->SetId(_id);
  operation->SetOperationType(Status::OperationType::Increment);
  operation->SetSpecificValue(increment);
  operation->SetSpecificDuration(0.0f);
  operation->SetConstant(true);
  operation->SetTakeValueFromOrigin(false);
  const Status::StatusData status(
      _id, false,
      {std::make_shared<Status::AttributeOperationData>(std::make_shared<CharacteristicsTag>(),
                                                        std::make_shared<MovementSpeedAttribute>(), operation)});
  statuses->ApplyStatus(status, nullptr);
}

void RandomMoveSpeedController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_id", _id);
  archive.Field("_statusesController", _statusesController);
}

}  // namespace Implementations::Units
