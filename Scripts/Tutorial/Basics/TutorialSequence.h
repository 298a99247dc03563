#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Tutorial {

/// One tutorial sequence: its id and the step ids in the order they are played.
class TutorialSequence : public Engine::Registered<TutorialSequence, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialSequence, Game";

  TutorialSequence() = default;
  TutorialSequence(std::string id, std::vector<std::string> steps) : _id(std::move(id)), _tutorialSteps(std::move(steps)) {}

  const std::string& Id() const { return _id; }
  const std::vector<std::string>& TutorialSteps() const { return _tutorialSteps; }

  /// The step after the first occurrence of `id`, or "" when `id` is the last step or not listed.
  std::string GetNextStep(const std::string& id) const;

  /// Reads or writes "_id" and "_tutorialSteps"; a read with an empty id or no step fails.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _id;
  std::vector<std::string> _tutorialSteps;
};

}  // namespace Implementations::Tutorial
