#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Implementations::Gameplay {

/// The counts of the current level run that its end line reports: the waves reached, the
/// enemies killed and what the run paid. The level's counters and reward steps write them;
/// `Reset` starts a run at zero.
class LevelRunRecord {
 public:
  int WavesReached() const { return _wavesReached; }
  int Kills() const { return _kills; }
  void SetWavesReached(int waves) { _wavesReached = waves; }
  void SetKills(int kills) { _kills = kills; }
  /// Adds a granted amount of an item kind; amounts of one kind are summed, kinds keep their first order.
  void AddReward(const std::string& itemId, int amount) {
    for (auto& [id, total] : _rewards)
      if (id == itemId) {
        total += amount;
        return;
      }
    _rewards.emplace_back(itemId, amount);
  }
  /// Item id and summed amount of what the run paid, in the order first granted.
  const std::vector<std::pair<std::string, int>>& Rewards() const { return _rewards; }
  void Reset() {
    _wavesReached = 0;
    _kills = 0;
    _rewards.clear();
  }

 private:
  int _wavesReached = 0;
  int _kills = 0;
  std::vector<std::pair<std::string, int>> _rewards;
};

}  // namespace Implementations::Gameplay
