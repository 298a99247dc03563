/*
 * Adds one attribute to a component's container, or removes one from it, when a step begins. Set
 * or Serialize supplies the component, tag and attribute that Activate uses, and both directions
 * share this code through the template flag.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeAttribute.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Tutorial {

template <bool kAdd>
void TutorialStepChangeAttribute<kAdd>::Set(Engine::Component& attributable, std::shared_ptr<Fundamentals::ITag> tag,
                                            std::shared_ptr<Fundamentals::IAttribute> attribute) {
  _attributable = Engine::ComponentHandle<Engine::Component>(&attributable);
  _tag = std::move(tag);
  _attribute = std::move(attribute);
}

template <bool kAdd>
void TutorialStepChangeAttribute<kAdd>::Activate() {
  // Null both for an empty handle and for a component that holds no attributes.
  auto* container = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  // An object that was default-constructed and not yet filled has no tag or attribute, so it does
  // nothing.
  if (container == nullptr || !_tag || !_attribute) return;
  // Adding passes the shared pointer, since the container may keep the object; removing passes a
  // raw pointer that serves only to find the match.
  if constexpr (kAdd) container->AddAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(_tag.get(), _attribute);
  else container->RemoveAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(_tag.get(), _attribute.get());
}

template <bool kAdd>
void TutorialStepChangeAttribute<kAdd>::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.RequiredField("_tag", _tag, "a tag");
  archive.RequiredField("_attribute", _attribute, "an attribute");
}

// The header declares both instantiations extern, so their members are generated here; without
// these two lines, code that uses them would not link.
template class TutorialStepChangeAttribute<true>;
template class TutorialStepChangeAttribute<false>;

}  // namespace Implementations::Tutorial
