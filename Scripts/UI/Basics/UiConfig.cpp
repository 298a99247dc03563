/*
 * Keeps display parameters per UI element class in a list searched from the front. In memory the
 * key is a type_index; in the archive it is the class's registered name, so Serialize translates
 * through the type registry in both directions.
 */
#include "UI/Basics/UiConfig.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/UiElement.h"

namespace Implementations::UI {

UiElementParameters UiConfig::GetUiElementParameters(std::type_index elementClass) const {
  for (const auto& [type, parameters] : _elementsContracts)
    if (type == elementClass) return parameters;
  // An unknown class yields default parameters, so the caller cannot tell it from an entry holding
  // defaults.
  return UiElementParameters{};
}

void UiConfig::SetUiElementParameters(std::type_index elementClass, UiElementParameters parameters) {
  for (auto& [type, existing] : _elementsContracts)
    if (type == elementClass) {
      // Replacing in place keeps one entry per class and its position in the written order.
      existing = std::move(parameters);
      return;
    }
  _elementsContracts.emplace_back(elementClass, std::move(parameters));
}

void UiConfig::Serialize(Engine::JsonArchive& archive) {
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  std::vector<std::pair<std::string, UiElementParameters>> pairs;
  if (!archive.IsReading())
    for (const auto& [type, parameters] : _elementsContracts) {
      const Engine::TypeInfo* info = registry.Find(type);
      pairs.emplace_back(info != nullptr ? info->name : std::string(type.name()), parameters);
    }
  archive.PairsField("_elementsContracts", pairs);
  if (!archive.IsReading()) return;
  // Cleared only after the pairs have been read, so the read replaces earlier entries instead of
  // adding to them.
  _elementsContracts.clear();
  for (auto& [name, parameters] : pairs) {
    const Engine::TypeInfo* info = registry.Find(std::string_view(name));
    if (info == nullptr || !registry.IsA(info->type, typeid(UiElement)))
      archive.Fail("expected the key \"" + name + "\" of \"_elementsContracts\" to name a registered UI element class");
    // Entries are appended without a search; if two keys name one class, lookups return the first.
    _elementsContracts.emplace_back(info->type, std::move(parameters));
  }
}

}  // namespace Implementations::UI
