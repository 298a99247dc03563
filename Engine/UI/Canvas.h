#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

/// How a canvas is placed: over the screen, on a plane in front of a camera
/// (laid out and hit like the overlay), or in the world (drawn by the
/// renderer at its transform; not hit by the UI raycast).
enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI tree. Screen-space canvases cover the screen, scaled by a
/// `CanvasScaler` on the same object when there is one; they are drawn and hit
/// in sorting order (higher on top, equal orders in the order they were
/// enabled), and their elements in depth-first tree order. While any canvas is
/// enabled, the layout of every enabled canvas is rebuilt at the end of each
/// frame in which a UI element's rectangle, layout setting, text or look, the
/// screen, or the shape of the scene tree changed (`UiRevision`,
/// `SceneRevision`); frames without a change lay nothing out.
/// A canvas with a fixed layout (many small world-space widgets whose rectangles
/// never change, such as bars over units) is laid out in the first pass after each
/// enable and skipped by later passes; what it shows may still change.
/// Content: "_renderMode", "_sortingOrder", "_worldSize" (world space only),
/// "_fixedLayout" (default false).
class Canvas : public Engine::Registered<Canvas, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Canvas, Engine";

  CanvasRenderMode RenderMode() const { return _renderMode; }
  void SetRenderMode(CanvasRenderMode mode) { UiRevision::Assign(_renderMode, mode); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { UiRevision::Assign(_sortingOrder, order); }
  /// Screen pixels per canvas unit (1 without a scaler; 1 for world space).
  float ScaleFactor() const;
  /// The canvas area in canvas units: the screen divided by the scale factor,
  /// or the authored world size.
  glm::vec2 Size() const;
  void SetWorldSize(glm::vec2 size) { UiRevision::Assign(_worldSize, size); }
  bool FixedLayout() const { return _fixedLayout; }
  void SetFixedLayout(bool fixed) { _fixedLayout = fixed; }

  /// Lays out every element of this canvas now (safe areas, layout groups and fitters).
  void RebuildLayout();

  /// The enabled canvases in draw order: lowest sorting order first.
  static std::vector<Canvas*> EnabledCanvases();
  /// End-of-frame layout passes run so far; a frame in which nothing changed runs none.
  static std::uint64_t LayoutPasses();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(JsonArchive& archive) override;

 private:
  CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int _sortingOrder = 0;
  glm::vec2 _worldSize{100.0f, 100.0f};
  std::uint64_t _enableSequence = 0;  // tie-break of equal sorting orders
  bool _fixedLayout = false;
  bool _fixedLaidOut = false;  // a fixed layout was laid out since the last enable
};

}  // namespace Engine
