#pragma once

namespace Implementations::Rewards {

/// How many basic levels precede the loop levels: what the level rewards need to know of the
/// level sequence (a loop level pays its base reward plus one step per level past the basics).
class IBasicLevelsCount {
 public:
  virtual ~IBasicLevelsCount() = default;
  virtual int GetBasicsLevelsCount() const = 0;
};

}  // namespace Implementations::Rewards
