/*
 * Translates the class of an object's equipment type into a name and writes it to a text element.
 */
#include "UI/Specifics/Views/Attributes/EquipmentTypeAttributeView.h"

#include <typeindex>
#include <typeinfo>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

void EquipmentTypeAttributeView::Show(const Fundamentals::IAttributable& attributable) {
  Engine::Text* text = _typeText.Get();
  if (text == nullptr) return;
  const auto type = attributable.GetAttribute<Fundamentals::StaticsTag, Items::EquipmentTypeAttribute>();
  std::string name;
  if (type) {
    // Classes derived from WeaponTypeAttribute collapse to that one key, while other types must
    // match a key's dynamic class exactly. A key of a derived weapon class is therefore never
    // matched.
    const std::type_index wanted = dynamic_cast<const Items::WeaponTypeAttribute*>(type.get()) != nullptr
                                       ? std::type_index(typeid(Items::WeaponTypeAttribute))
                                       : std::type_index(typeid(*type));
    for (const auto& [key, typeName] : _typesNames) {
      if (key && std::type_index(typeid(*key)) == wanted) {
        name = typeName;
        break;
      }
    }
  }
  // Written even when no name was found, so the previous object's name does not stay on screen.
  text->SetText(name);
}

void EquipmentTypeAttributeView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_typeText", _typeText);
  archive.PairsField("_typesNames", _typesNames);
}

}  // namespace Implementations::UI
