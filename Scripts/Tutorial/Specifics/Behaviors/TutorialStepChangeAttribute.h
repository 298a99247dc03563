#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Basics/ITag.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Component;
}

namespace Implementations::Tutorial {

/// Adds (`kAdd` true) or removes an attribute of the container "_attributable" (a component
/// that holds attributes) under "_tag" when its step begins, and leaves it so when the step
/// completes. Adding stores the authored "_attribute" object itself, or, when an attribute
/// of its class is already there, has that one take over its values; removing takes out the
/// attribute of "_attribute"'s class. A read without a tag or an attribute fails naming the
/// member. Content names the two kinds `TutorialStepAddAttribute` and `TutorialStepRemoveAttribute`.
template <bool kAdd>
class TutorialStepChangeAttribute final : public Engine::ISerializable, public ITutorialStepBehavior {
 public:
  static constexpr std::string_view kTypeName = kAdd ? "Implementations.Tutorial.TutorialStepAddAttribute, Game"
                                                     : "Implementations.Tutorial.TutorialStepRemoveAttribute, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepChangeAttribute, Engine::ISerializable, ITutorialStepBehavior>;

  void Set(Engine::Component& attributable, std::shared_ptr<Fundamentals::ITag> tag,
           std::shared_ptr<Fundamentals::IAttribute> attribute);
  void Activate() override;
  void Deactivate() override {}
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  std::shared_ptr<Fundamentals::ITag> _tag;
  std::shared_ptr<Fundamentals::IAttribute> _attribute;
};

using TutorialStepAddAttribute = TutorialStepChangeAttribute<true>;
using TutorialStepRemoveAttribute = TutorialStepChangeAttribute<false>;

extern template class TutorialStepChangeAttribute<true>;
extern template class TutorialStepChangeAttribute<false>;

}  // namespace Implementations::Tutorial
