#pragma once

#include <string>

namespace Engine {

class RandomGenerator;

/// A new random GUID text in the version-4 form: lower-case hexadecimal,
/// 36 characters, hyphens after the 8th, 12th, 16th and 20th digit
/// ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"). Drawn from `generator`.
std::string NewGuid(RandomGenerator& generator);
/// The same, drawn from the global random source, so a run repeats for its seed.
std::string NewGuid();

}  // namespace Engine
