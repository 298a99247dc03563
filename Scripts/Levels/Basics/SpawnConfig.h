#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Levels/Basics/Wave.h"

namespace Implementations::Gameplay {

/// A level's enemies: its waves in the order the spawner plays them.
class SpawnConfig : public Engine::Registered<SpawnConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.SpawnConfig, Game";

  const std::vector<Wave>& Waves() const { return _waves; }
  std::vector<Wave>& MutableWaves() { return _waves; }
  int WavesCount() const { return static_cast<int>(_waves.size()); }
  /// The level's total number of enemies: every entry's count over every wave.
  int EnemiesAmount() const;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Wave> _waves;
};

}  // namespace Implementations::Gameplay
