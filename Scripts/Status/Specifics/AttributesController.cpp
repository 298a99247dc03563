/*
 * Keeps a list of operation stacks for one linked container and forwards work to them: additions
 * are routed by key, removals go out by id, and each update reaches the whole list. SetLink has to
 * come before Initialize, which does nothing without a container. The forwarding loops run over a
 * copy of the list, so a stack added meanwhile first takes part in the next call.
 */
#include "Status/Specifics/AttributesController.h"

#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

using Fundamentals::IAttributable;

void AttributesController::SetLink(IAttributable* attributable) {
  _attributable = attributable;
  // The cast of a null pointer gives null, so SetLink(nullptr) resets the pointer and the flag
  // together.
  auto* component = dynamic_cast<Engine::Component*>(attributable);
  _attributableComponent = Engine::ComponentHandle<Engine::Component>(component);
  _isComponent = component != nullptr;
}

IAttributable* AttributesController::GetAttributable() const {
  if (_attributable == nullptr) return nullptr;
  // A container that is not a component has no handle to test, so its pointer is returned as it is
  // and must outlive the link.
  return !_isComponent || _attributableComponent.IsValid() ? _attributable : nullptr;
}

// False while nothing is linked, so operations can reach the stacks before SetLink.
bool AttributesController::LinkIsGone() const { return _isComponent && !_attributableComponent.IsValid(); }

void AttributesController::Initialize() {
  IAttributable* container = GetAttributable();
  if (container == nullptr) return;
  // A copy: a stack's events may reach code that edits this list.
  const auto controllers = _attributeControllers;
  for (const auto& controller : controllers) controller->Initialize(*container);
}

void AttributesController::AddOperationInfo(const OperationInfo& operation) {
  const AttributeKey& key = operation.Attribute();
  if (!key.tag || !key.attribute || LinkIsGone()) return;
  const auto controllers = _attributeControllers;
  for (const auto& controller : controllers) {
    // Skipping a stack with half a key also keeps the calls through both pointers below valid.
    if (!controller->Tag() || !controller->Attribute()) continue;
    if (controller->Tag()->Equals(*key.tag) && controller->Attribute()->Equals(*key.attribute))
      controller->AddOperationInfo(operation);
  }
}

void AttributesController::RemoveOperationInfo(const std::string& id) {
  if (LinkIsGone()) return;
  const auto controllers = _attributeControllers;
  // An id carries no key, so the stacks cannot be narrowed down first.
  for (const auto& controller : controllers) controller->RemoveOperation(id);
}

AttributeController& AttributesController::AddAttributeController(std::shared_ptr<Fundamentals::ITag> tag,
                                                                  std::shared_ptr<Fundamentals::IAttribute> attribute) {
  _attributeControllers.push_back(std::make_shared<AttributeController>(std::move(tag), std::move(attribute)));
  // The reference survives later growth of the list, because the vector holds shared pointers and
  // not the stacks themselves.
  return *_attributeControllers.back();
}

void AttributesController::Update() {
  if (LinkIsGone()) return;  // the stacks would reach a destroyed container
  const auto controllers = _attributeControllers;
  for (const auto& controller : controllers) controller->Update();
}

void AttributesController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributeControllers", _attributeControllers);
  // The loops above call through each entry without a null test, so a null must not get past
  // loading.
  if (archive.IsReading())
    for (const auto& controller : _attributeControllers)
      if (!controller) archive.Fail("expected an attribute controller in \"_attributeControllers\", found null");
}

}  // namespace Implementations::Status
