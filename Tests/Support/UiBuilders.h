#pragma once

// Tiny UI trees for tests: a scaled overlay canvas and rectangle elements.

#include <glm/vec2.hpp>
#include <string>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Support/SceneBuilders.h"

namespace TestSupport {

/// Where an element sits in its parent: anchors, pivot, position and size.
struct RectDef {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 size{100.0f, 100.0f};
};

/// An overlay canvas scaled to 1080 x 1920 (matching `match`: 0 width, 1 height).
Engine::Canvas& MakeCanvas(SceneWorld& world, const std::string& name, int sortingOrder = 0, float match = 0.0f);
/// An element with a rectangle under `parent`.
Engine::RectTransform& MakeRect(SceneWorld& world, const std::string& name, Engine::GameObject& parent,
                                const RectDef& def = {});

}  // namespace TestSupport
