#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

class SceneManager;

/// What the last frame drew.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;   ///< every draw call, clears excluded
  int instances = 0;   ///< mesh instances drawn
  int glyphs = 0;      ///< characters of text labels drawn
  int particles = 0;   ///< particle billboards drawn
  int lines = 0;       ///< line renderers drawn as ribbons
  int canvases = 0;    ///< UI canvases drawn, screen and world space (once per camera)
  int uiQuads = 0;     ///< UI image quads and characters drawn
  int uiBuilds = 0;    ///< canvases whose vertices were built anew (the others drew what they kept)
};

/// Draws the scene state into the current OpenGL 3.3 framebuffer: every enabled
/// camera in depth order with its projection, viewport and clear; the mesh and
/// skinned renderers of active objects, batched by mesh and material and drawn
/// instanced; line renderers as camera-facing ribbons; particle systems as
/// billboards; text labels facing the camera.
/// Opaque materials come first, transparent ones after them, far to near.
/// World-space UI canvases are drawn by each camera after its scene, at their
/// transform. Then the enabled screen-space UI canvases over the whole
/// framebuffer in sorting order, their images (whole, nine-sliced or filled)
/// and texts (each in its own font) in tree order, one draw per canvas, sprite
/// texture and font. A canvas keeps what it built while no UI element and no
/// object changed, so an idle menu costs one draw and no building.
/// Needs the window's context current for its whole life.
class GlRenderer {
 public:
  /// Reads the font and, when first drawn, textures from `contentDir`; throws
  /// `std::runtime_error` naming the file when the font cannot be read.
  explicit GlRenderer(const std::filesystem::path& contentDir);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Draws one frame of the scenes into a framebuffer of the size, and gives each
  /// enabled camera the pixel size of its viewport. With no camera it clears to black.
  void DrawFrame(SceneManager& scenes, int widthPixels, int heightPixels);
  /// Blocks until the GPU has done everything asked of it (benchmarks).
  void Finish();
  const RenderStats& LastFrameStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
