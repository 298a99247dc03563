/*
 * Holds the authored list from which the id registry is built; null entries and repeated ids are
 * not checked here but when the registry reads the list.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Characters/Basics/CharacterData.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Characters {

/// The character definitions of the game.
class CharactersConfig : public Engine::Registered<CharactersConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characters.CharactersConfig, Game";

  const std::vector<std::shared_ptr<CharacterData>>& CharactersData() const { return _charactersData; }
  // Changes made to the list after the registry's `Construct` do not reach the registry, which
  // keeps its own map.
  std::vector<std::shared_ptr<CharacterData>>& CharactersData() { return _charactersData; }

  /// Reads or writes "_charactersData".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<CharacterData>> _charactersData;
};

}  // namespace Implementations::Characters
