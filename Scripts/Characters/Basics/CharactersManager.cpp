/*
 * Indexes the configured definitions by id once, so a lookup needs a hash instead of a walk
 * through the list. The map shares ownership of the definitions with the configuration.
 */
#include "Characters/Basics/CharactersManager.h"

#include <stdexcept>

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Characters {

void CharactersManager::Construct(std::shared_ptr<CharactersConfig> charactersConfig) {
  _charactersConfig = std::move(charactersConfig);
  // Without this, a second call would meet the ids of the first and throw.
  _charactersDatas.clear();
  if (!_charactersConfig) return;
  for (const auto& data : _charactersConfig->CharactersData()) {
    if (!data) continue;
    const auto id = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
    // An empty id could never be asked for, so it is treated as none.
    if (!id || id->Value().empty()) continue;
    // `emplace` keeps the existing entry and reports false when the id is taken, so a duplicate
    // never replaces a definition.
    if (!_charactersDatas.emplace(id->Value(), data).second)
      throw std::invalid_argument("CharactersManager: two character definitions have the id \"" + id->Value() +
                                  "\"; give each definition in the characters configuration its own id");
  }
}

std::shared_ptr<CharacterData> CharactersManager::GetCharacterData(std::string_view id) const {
  if (id.empty()) return nullptr;
  const auto found = _charactersDatas.find(std::string(id));
  return found == _charactersDatas.end() ? nullptr : found->second;
}

}  // namespace Implementations::Characters
