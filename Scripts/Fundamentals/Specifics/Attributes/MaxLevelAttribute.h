#pragma once

#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"

namespace Implementations::Fundamentals {

/// The highest level an upgrade reaches. It compares equal to any
/// `LevelAttribute` and hashes alike, but is its own class in containers and copies.
class MaxLevelAttribute : public Cloneable<MaxLevelAttribute, LevelAttribute, ClassEquality::Inherited> {};

}  // namespace Implementations::Fundamentals
