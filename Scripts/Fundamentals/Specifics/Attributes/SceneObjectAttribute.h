/*
 * Builds a reference attribute on the shared `ReferenceKind` base with `Engine::ObjectHandle` as
 * its value; the class adds only its type name and reuses the base's constructors.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A scene object reference.
class SceneObjectAttribute : public Detail::ReferenceKind<SceneObjectAttribute, Engine::ObjectHandle> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SceneObjectAttribute, Game";

  using ReferenceKind::ReferenceKind;
};

}  // namespace Implementations::Fundamentals
