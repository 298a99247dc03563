/*
 * Builds a level whose upper limit never restricts it, while unforced sets below 0 end at 0.
 */
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"

#include <limits>

namespace Implementations::Fundamentals {

LevelAttribute::LevelAttribute(int level) {
  _value = level;
  _minValue = 0;
  _maxValue = std::numeric_limits<int>::max();
}

}  // namespace Implementations::Fundamentals
