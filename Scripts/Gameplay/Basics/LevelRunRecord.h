#pragma once

namespace Implementations::Gameplay {

/// The counts of the current level run that its end line reports: the waves reached and
/// the enemies killed. The level's counters write them; `Reset` starts a run at zero.
class LevelRunRecord {
 public:
  int WavesReached() const { return _wavesReached; }
  int Kills() const { return _kills; }
  void SetWavesReached(int waves) { _wavesReached = waves; }
  void SetKills(int kills) { _kills = kills; }
  void Reset() {
    _wavesReached = 0;
    _kills = 0;
  }

 private:
  int _wavesReached = 0;
  int _kills = 0;
};

}  // namespace Implementations::Gameplay
