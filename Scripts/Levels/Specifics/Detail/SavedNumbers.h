#pragma once

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels::Detail {

/// Far above any count the game reaches; a larger number in a saved record is damage.
inline constexpr int kHighestSavedCount = 1000000000;

/// A saved count: a whole number from 0 to kHighestSavedCount (a float counts only
/// when whole). Throws `Engine::JsonError` naming `key` and `path` otherwise.
int ReadSavedCount(const Engine::Json& value, const std::string& key, const std::string& path);
/// A member name that names a level: decimal digits, from 1 to kHighestSavedCount.
/// Throws `Engine::JsonError` naming `key` and `path` otherwise.
int ReadLevelKey(const std::string& name, const std::string& key, const std::string& path);

}  // namespace Implementations::Levels::Detail
