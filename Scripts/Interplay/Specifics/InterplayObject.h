/*
 * Joins the interplay marker interface to the engine's component base, so that a component found
 * from a collider can be handed on as an interplay object.
 */
#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Interplay/Basics/IInterplayObject.h"

namespace Implementations::Interplay {

/// The scene component base of interplay objects.
class InterplayObject : public Engine::Component, public IInterplayObject {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Interplay.InterplayObject, Game";
  using RegisteredBases = Engine::BasesOf<InterplayObject, Engine::Component>;
};

}  // namespace Implementations::Interplay
