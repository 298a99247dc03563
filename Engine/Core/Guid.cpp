/*
 * Turns random 32-bit words into version-4 GUID text. One formatter takes the words from a
 * callable, so the public functions differ only in their source: a given generator, the global
 * one, or a separate engine seeded from the system.
 */
#include "Engine/Core/Guid.h"

#include <array>
#include <cstdint>
#include <random>

#include "Engine/Core/Random.h"

namespace Engine {

namespace {

template <class NextBits>
std::string GuidFrom(NextBits&& nextBits) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t bits = nextBits();
    // Shifting takes the low byte first on every platform: 0x11223344 gives 44, 33, 22, 11.
    for (std::size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  // The top two bits become 10, so the 17th digit is 8, 9, a or b: 0xFF turns into 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return text;
}

}  // namespace

std::string NewGuid(RandomGenerator& generator) {
  return GuidFrom([&generator] { return generator.NextBits(); });
}

std::string NewGuid() { return NewGuid(Random::Global()); }

std::string NewUniqueGuid() {
  // 256 bits of entropy for the seed, so two processes practically never share a stream.
  thread_local std::mt19937_64 source = [] {
    // Runs once per thread, on its first call, so threads share no engine and need no lock.
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    return std::mt19937_64(seed);
  }();
  return GuidFrom([] { return static_cast<std::uint32_t>(source() >> 32); });
}

}  // namespace Engine
