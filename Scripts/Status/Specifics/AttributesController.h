#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Status/Basics/AttributeController.h"
#include "Status/Basics/OperationInfo.h"
#include "Vocabulary/Interfaces/ILinkedAttributable.h"

namespace Implementations::Status {

/// The operation stacks of one unit or weapon: routes operations to the stacks
/// of their attribute and counts their durations down each frame while enabled.
class AttributesController : public Engine::Component, public Units::ILinkedAttributable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.AttributesController, Game";
  using RegisteredBases = Engine::BasesOf<AttributesController, Engine::Component>;

  /// Stores the container; the object's linker calls it when it is enabled. A
  /// container that is a scene component is held by its weak handle.
  void SetLink(Fundamentals::IAttributable* attributable);
  /// The same, as the unit's attributable linker hands it over.
  void SetLink(Fundamentals::IAttributable& attributable) override { SetLink(&attributable); }
  /// The linked container, or null when none is linked or it was destroyed.
  Fundamentals::IAttributable* GetAttributable() const;

  /// Captures every stack's base from the linked container, in list order.
  void Initialize();
  /// Hands the operation to every stack whose tag and attribute classes match it.
  void AddOperationInfo(const OperationInfo& operation);
  /// Asks every stack to remove its first operation with the id.
  void RemoveOperationInfo(const std::string& id);

  const std::vector<std::shared_ptr<AttributeController>>& AttributeControllers() const { return _attributeControllers; }
  /// Authoring and tests: adds a stack for the key.
  AttributeController& AddAttributeController(std::shared_ptr<Fundamentals::ITag> tag,
                                              std::shared_ptr<Fundamentals::IAttribute> attribute);

  void Update() override;
  /// Reads or writes "_attributeControllers".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  /// True when the linked container was a component that has been destroyed.
  bool LinkIsGone() const;

  std::vector<std::shared_ptr<AttributeController>> _attributeControllers;
  Fundamentals::IAttributable* _attributable = nullptr;  // not owned
  Engine::ComponentHandle<Engine::Component> _attributableComponent;  // set when the container is a component
  bool _isComponent = false;
};

}  // namespace Implementations::Status
