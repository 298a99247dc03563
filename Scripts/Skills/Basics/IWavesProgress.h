#pragma once

namespace Implementations::Skills {

/// What the draw needs of the level's waves: how many have been passed and how many the level has.
class IWavesProgress {
 public:
  virtual ~IWavesProgress() = default;
  virtual int WavesPassed() const = 0;
  virtual int WavesCount() const = 0;
};

}  // namespace Implementations::Skills
