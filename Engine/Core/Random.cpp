#include "Engine/Core/Random.h"

#include <limits>

namespace Engine {

RandomGenerator::RandomGenerator(std::uint32_t seed) : _engine(seed) {}

std::uint32_t RandomGenerator::NextBits() { return static_cast<std::uint32_t>(_engine()); }

int RandomGenerator::Next(int n) {
  if (n <= 0) return 0;
  // Rejection sampling keeps the draw uniform and independent of the library's
  // distribution classes, whose output differs between standard libraries.
  const std::uint32_t bound = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
  std::uint32_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(bits % bound);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const std::int64_t span = static_cast<std::int64_t>(max) - min;
  if (span > std::numeric_limits<int>::max()) {
    // Spans wider than an int: draw 64 bits and reduce.
    const std::uint64_t bits = (static_cast<std::uint64_t>(NextBits()) << 32) | NextBits();
    return static_cast<int>(min + static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(span)));
  }
  return min + Next(static_cast<int>(span));
}

float RandomGenerator::Value() {
  return static_cast<float>(static_cast<double>(NextBits()) / std::numeric_limits<std::uint32_t>::max());
}

float RandomGenerator::Range(float min, float max) {
  const float result = min + (max - min) * Value();
  // Rounding must never step outside the closed range.
  if (min <= max) return result < min ? min : (result > max ? max : result);
  return result;
}

namespace {
RandomGenerator& GlobalGenerator() {
  static RandomGenerator generator(0);
  return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { GlobalGenerator() = RandomGenerator(seed); }
int Random::Range(int min, int max) { return GlobalGenerator().Range(min, max); }
float Random::Range(float min, float max) { return GlobalGenerator().Range(min, max); }
float Random::Value() { return GlobalGenerator().Value(); }
RandomGenerator& Random::Global() { return GlobalGenerator(); }

}  // namespace Engine
