/*
 * Writes a set of authored attributes over those of one component when a step begins. Add or
 * Serialize fills the map of tags to attribute lists, and Activate then applies it entry by entry.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepAttributeOverride.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Tutorial {

void TutorialStepAttributeOverride::Add(std::shared_ptr<Fundamentals::ITag> tag,
                                        std::shared_ptr<Fundamentals::IAttribute> attribute) {
  // FindOrAdd yields the tag's place in the map, making one if needed, so attributes added under
  // the same tag gather in one list in call order.
  _attributes.ListAt(_attributes.FindOrAdd(std::move(tag))).push_back(std::move(attribute));
}

void TutorialStepAttributeOverride::Activate() {
  // The handle holds a plain component, so the cast finds out whether it carries attributes. An
  // empty handle gives null as well, and both cases end here.
  auto* container = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  if (container == nullptr) return;
  for (const auto& [tag, attributes] : _attributes) {
    for (const auto& authored : attributes) {
      // An attribute already present stays the same object and only takes new values, so pointers
      // to it remain good. For example, with A present and B missing, A is updated and B is added
      // only if the flag is set.
      if (auto stored = container->GetAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(tag.get(), authored.get()))
        stored->SetInstance(authored.get());
      else if (_addNewAttributes)
        container->AddAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(tag.get(), authored);
    }
  }
}

void TutorialStepAttributeOverride::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  _attributes.Serialize(archive, "_attributes");
  archive.Field("_addNewAttributes", _addNewAttributes);
}

}  // namespace Implementations::Tutorial
