/*
 * Assembles a unit and its attributes controller on one scene object and links the two, with a
 * statuses controller as an optional later addition.
 */
#include "Support/UnitWorld.h"

#include "Status/Basics/StatusesManager.h"

namespace TestSupport {

using namespace Implementations;

// Members initialise in declaration order, and each one needs those before it: world, object,
// unit, attributes, stack.
UnitWorld::UnitWorld(std::shared_ptr<Fundamentals::IAttribute> stackAttribute, const std::string& name, bool active)
    : object(world.Make(name, nullptr, active)),
      unit(object.AddComponent<Units::Unit>()),
      attributes(object.AddComponent<Status::AttributesController>()),
      stack(attributes.AddAttributeController(std::make_shared<Equipments::CharacteristicsTag>(),
                                              std::move(stackAttribute))) {
  attributes.SetLink(&unit);
  unit.SetControllers(&attributes, nullptr);
}

Status::StatusesController& UnitWorld::AddStatuses() {
  auto& statuses = object.AddComponent<Status::StatusesController>();
  statuses.SetAttributesController(&attributes);
  // Passes both controllers again, replacing the null statuses controller given in the
  // constructor.
  unit.SetControllers(&attributes, &statuses);
  return statuses;
}

}  // namespace TestSupport
