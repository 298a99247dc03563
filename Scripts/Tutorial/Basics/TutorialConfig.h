#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Tutorial/Basics/TutorialSequence.h"

namespace Implementations::Tutorial {

/// Every tutorial sequence of the game, in play order, and the save key of the passed ones.
class TutorialConfig : public Engine::Registered<TutorialConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialConfig, Game";

  const std::string& TutorialDatabaseKey() const { return _tutorialDatabaseKey; }
  const std::vector<std::shared_ptr<TutorialSequence>>& TutorialSequences() const { return _tutorialSequences; }

  void SetTutorialDatabaseKey(std::string key) { _tutorialDatabaseKey = std::move(key); }
  void SetTutorialSequences(std::vector<std::shared_ptr<TutorialSequence>> sequences) {
    _tutorialSequences = std::move(sequences);
  }

  /// "" when the configuration is sound, else what is wrong: a null or stepless sequence,
  /// or a sequence id listed twice.
  std::string Validate() const;

  /// Reads or writes "_tutorialDatabaseKey" (required) and "_tutorialSequences"; a read of
  /// a configuration that `Validate` refuses fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _tutorialDatabaseKey;
  std::vector<std::shared_ptr<TutorialSequence>> _tutorialSequences;
};

}  // namespace Implementations::Tutorial
