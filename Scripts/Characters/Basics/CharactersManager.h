#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Characters/Basics/CharactersConfig.h"
#include "Engine/Injection/IInitializable.h"

namespace Implementations::Characters {

/// The run's registry of character definitions by id, built once in `Construct`.
class CharactersManager : public Engine::IInitializable {
 public:
  /// Registers the definitions in list order under their ids; null entries and
  /// definitions without an id are skipped. Two definitions with one id throw
  /// `std::invalid_argument` naming the id.
  void Construct(std::shared_ptr<CharactersConfig> charactersConfig);
  /// Nothing to do: the registry is complete after construction.
  void Initialize() override {}

  /// The definition with that id; null for an empty or unregistered id.
  std::shared_ptr<CharacterData> GetCharacterData(std::string_view id) const;

 private:
  std::shared_ptr<CharactersConfig> _charactersConfig;
  std::unordered_map<std::string, std::shared_ptr<CharacterData>> _charactersDatas;
};

}  // namespace Implementations::Characters
