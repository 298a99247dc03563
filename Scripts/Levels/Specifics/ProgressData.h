#pragma once

#include <array>
#include <string_view>

namespace Implementations::Levels {

/// The state of one of a level's two progress reward boxes.
enum class RewardBoxState { None = 0, Closed = 1, Ready = 2, Opened = 3 };

/// One level's progress record: best waves and kills of one run, the level's
/// enemy total when the record was made, wins, defeats and the two box states.
class ProgressData {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.ProgressData, Game";

  ProgressData() = default;
  ProgressData(int level, int waves, int kills, int totalUnits, int defeatsCount, int winsAmount,
               std::array<int, 2> casesState)
      : Level(level),
        Waves(waves),
        Kills(kills),
        TotalUnits(totalUnits),
        WinsAmount(winsAmount),
        DefeatsCount(defeatsCount),
        _casesState(casesState) {}

  int Level = 0;
  int Waves = 0;
  int Kills = 0;
  int TotalUnits = 0;
  int WinsAmount = 0;
  int DefeatsCount = 0;

  /// The two box states (`RewardBoxState` values); callers change them in place.
  std::array<int, 2>& CasesState() { return _casesState; }
  const std::array<int, 2>& CasesState() const { return _casesState; }

  friend bool operator==(const ProgressData&, const ProgressData&) = default;

 private:
  std::array<int, 2> _casesState{static_cast<int>(RewardBoxState::Closed), static_cast<int>(RewardBoxState::Closed)};
};

}  // namespace Implementations::Levels
