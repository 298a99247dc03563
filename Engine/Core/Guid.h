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
/// The same, drawn from a source of its own that is seeded from the system's entropy
/// once per process: for ids that are saved, which must not repeat from one run to the
/// next (a seeded run would make the same ids again), and whose making must leave the
/// seeded stream of play untouched.
std::string NewUniqueGuid();

}  // namespace Engine
