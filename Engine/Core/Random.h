#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// A generator object with its own state; deterministic for a given seed.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0);

  /// Uniform integer in [0, n); 0 when n <= 0.
  int Next(int n);
  /// Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  /// Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform float in [0, 1].
  float Value();
  /// Raw 32 random bits.
  std::uint32_t NextBits();

 private:
  std::mt19937 _engine;
};

/// The program's one global random source, seeded from the command line.
class Random {
 public:
  /// Reseeds the global source.
  static void InitState(std::uint32_t seed);
  /// Uniform integer in [min, max) with max excluded; min when max <= min.
  static int Range(int min, int max);
  /// Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  /// Uniform float in [0, 1].
  static float Value();
  /// The global generator itself.
  static RandomGenerator& Global();
};

}  // namespace Engine
