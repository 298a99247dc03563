#include "Extensions/Basics/ExtensionMethods.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <numeric>
#include <regex>

namespace Implementations::Extensions {

namespace {

const std::regex& WhitespacePattern() {
  static const std::regex pattern(R"(\s+)");
  return pattern;
}

// Nearest integer with exact halves going to the even neighbour, whatever the rounding mode.
float RoundHalfToEven(float value) {
  const float lower = std::floor(value);
  const float fraction = value - lower;
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

}  // namespace

std::string ExtensionMethods::ReplaceSpace(std::string_view input, std::string_view replacement) {
  return std::regex_replace(std::string(input), WhitespacePattern(), std::string(replacement));
}

Engine::RandomGenerator& ExtensionMethods::SharedGenerator() {
  static Engine::RandomGenerator generator(Engine::Random::Global().NextBits());
  return generator;
}

std::vector<int> ExtensionMethods::GenerateNumsArray(int count) {
  assert(count >= 0 && "a count of numbers cannot be negative");
  std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)));
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

std::vector<int> ExtensionMethods::GenerateShuffledNumsArray(int count) {
  std::vector<int> numbers = GenerateNumsArray(count);
  Shuffle(numbers);
  return numbers;
}

glm::vec3 ExtensionMethods::GetRandomPointInBounds(const Bounds& box) {
  const glm::vec3 e = box.extents;
  const float x = Engine::Random::Range(-e.x, e.x);
  const float y = Engine::Random::Range(-e.y, e.y);
  const float z = Engine::Random::Range(-e.z, e.z);
  return {x, y, z};
}

bool ExtensionMethods::ContainsLayer(std::uint32_t mask, int layer) {
  return (mask >> (static_cast<unsigned>(layer) & 31u) & 1u) != 0;
}

int ExtensionMethods::GetLayer(std::uint32_t mask) { return mask == 0 ? -1 : std::countr_zero(mask); }

std::string ExtensionMethods::FormatToPriceString(float value) {
  const float cents = RoundHalfToEven(value * 100.0f);
  // Adding 0.0 turns a negative zero into a plain zero, so nothing shows as "-0.00".
  // fmt formats independently of the global locale, so the separator is always a point.
  return fmt::format("{:.2f}", static_cast<double>(cents) / 100.0 + 0.0);
}

}  // namespace Implementations::Extensions
