#pragma once

#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Levels {

/// The drop once a level's table is exhausted: scrolls, `BaseScrollsAmount` plus
/// `ScrollsStep` per level number.
class GameplayLoopDropConfig : public Engine::Registered<GameplayLoopDropConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.GameplayLoopDropConfig, Game";

  int ScrollsStep() const { return _scrollsStep; }
  int BaseScrollsAmount() const { return _baseScrollsAmount; }

  /// Reads or writes "_scrollsStep" and "_baseScrollsAmount".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  int _scrollsStep = 2;
  int _baseScrollsAmount = 10;
};

}  // namespace Implementations::Levels
