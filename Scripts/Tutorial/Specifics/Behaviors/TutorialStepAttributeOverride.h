#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/AttributeMap.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Component;
}

namespace Implementations::Tutorial {

/// When its step begins, walks "_attributes" (tags in map order, each tag's attributes in
/// list order): an attribute of that class already under that tag of "_attributable" takes
/// over the authored values; a missing one is added (the authored object itself) only with
/// "_addNewAttributes", else it stays absent. Nothing happens when the step completes.
class TutorialStepAttributeOverride final
    : public Engine::Registered<TutorialStepAttributeOverride, Engine::ISerializable, ITutorialStepBehavior> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepAttributeOverride, Game";

  void SetAttributable(Engine::Component& attributable) {
    _attributable = Engine::ComponentHandle<Engine::Component>(&attributable);
  }
  void Add(std::shared_ptr<Fundamentals::ITag> tag, std::shared_ptr<Fundamentals::IAttribute> attribute);
  void SetAddNewAttributes(bool add) { _addNewAttributes = add; }
  void Activate() override;
  void Deactivate() override {}
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  Fundamentals::AttributeMap _attributes;
  bool _addNewAttributes = false;
};

}  // namespace Implementations::Tutorial
