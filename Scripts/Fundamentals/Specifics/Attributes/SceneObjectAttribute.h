#pragma once

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A scene object reference.
class SceneObjectAttribute : public Detail::ReferenceKind<SceneObjectAttribute, Engine::ObjectHandle> {
 public:
  using ReferenceKind::ReferenceKind;
};

}  // namespace Implementations::Fundamentals
