#pragma once

// A unit on one scene object with its attributes controller, as the unit and
// random-speed tests build it.

#include <memory>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Status/Basics/AttributeController.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace TestSupport {

/// An attribute of class `TAttribute` holding `value` within [min, max].
template <class TAttribute>
std::shared_ptr<TAttribute> BoundedAttribute(float value, float min, float max) {
  auto attribute = std::make_shared<TAttribute>();
  attribute->SetMaxValue(max);
  attribute->SetMinValue(min);
  attribute->SetValue(value);
  return attribute;
}

/// An object named `name` (inactive when `active` is false) with a unit and its
/// attributes controller, linked to the unit and holding one stack under the
/// characteristics tag for the class of `stackAttribute`.
struct UnitWorld {
  UnitWorld(std::shared_ptr<Implementations::Fundamentals::IAttribute> stackAttribute, const std::string& name = "Unit",
            bool active = true);

  /// Adds a statuses controller on the object, wired to the attributes controller and the unit.
  Implementations::Status::StatusesController& AddStatuses();

  SceneWorld world;
  Engine::GameObject& object;
  Implementations::Units::Unit& unit;
  Implementations::Status::AttributesController& attributes;
  Implementations::Status::AttributeController& stack;
};

}  // namespace TestSupport
