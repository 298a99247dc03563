/*
 * Chooses a text colour by the class of the bound object's rarity; the string in the label is
 * never written here.
 */
#include "UI/Specifics/Views/Attributes/AttributableColorNameView.h"

#include <typeinfo>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

void AttributableColorNameView::Show(const Fundamentals::IAttributable& attributable) {
  std::shared_ptr<const Items::RarityAttribute> rarity =
      attributable.GetAttribute<Fundamentals::StaticsTag, Items::RarityAttribute>();
  if (!rarity) rarity = std::make_shared<Items::CommonRarityAttribute>();
  Engine::Text* text = _nameText.Get();
  if (text == nullptr) return;
  // The search goes in list order, so the first of two entries with the same class wins.
  for (const auto& [key, color] : _colors) {
    // Compares exact dynamic types, so a key of a base class does not match. The null check comes
    // first because typeid on a dereferenced null pointer throws.
    if (key && typeid(*key) == typeid(*rarity)) {
      text->SetColor(color);
      return;
    }
  }
  const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().FindOf(*rarity);
  Engine::Log::Warning("AttributableColorNameView on '{}' has no colour for {}", GetGameObject().Name(),
                       type ? type->name : std::string(typeid(*rarity).name()));
}

void AttributableColorNameView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_nameText", _nameText);
  archive.PairsField("_colors", _colors);
}

}  // namespace Implementations::UI
