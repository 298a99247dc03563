#pragma once

#include <filesystem>
#include <memory>

#include <glm/mat4x4.hpp>

namespace Engine {
struct RenderStats;
}

namespace Engine::Detail {

class GlyphAtlas;

/// What the renderer lends its UI pass; it outlives the pass.
struct UiDrawResources {
  std::filesystem::path contentDir;  ///< where sprites and fonts are read from
  const GlyphAtlas* font = nullptr;  ///< the default font
  unsigned int fontTexture = 0;      ///< the default font's atlas as a GL texture
  unsigned int whiteTexture = 0;     ///< one white texel: the image of an element without a sprite
};

/// Draws the UI canvases for the renderer: world-space canvases inside a camera's view,
/// screen-space ones over the whole framebuffer in sorting order. A canvas's images (whole,
/// nine-sliced or filled) and texts (each in its own font) are drawn in tree order, one draw
/// per canvas, sprite texture and font. A canvas keeps what it built while no UI element and
/// no object changed, so an idle menu costs one draw and no building. Sprites and fonts are
/// read once from the content folder; one that cannot be read is warned about once and
/// drawn white (a sprite) or in the default font. Needs the GL context current for its life.
class UiDrawPass {
 public:
  /// Builds the pass's shader program and vertex buffer; counts what it draws into `stats`.
  UiDrawPass(const UiDrawResources& resources, RenderStats& stats);
  ~UiDrawPass();
  UiDrawPass(const UiDrawPass&) = delete;
  UiDrawPass& operator=(const UiDrawPass&) = delete;

  /// Draws the world-space canvases with the camera's view-projection: laid out in canvas
  /// units, centred on their object and placed by its transform (its scale gives metres per
  /// unit); they hide behind what is nearer and do not hide what is drawn after them.
  void DrawWorldCanvases(const glm::mat4& viewProjection);
  /// Draws the screen-space canvases over a framebuffer of the size in pixels, lowest
  /// sorting order first, and drops what it kept of canvases not drawn this frame.
  void DrawScreenCanvases(int widthPixels, int heightPixels);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine::Detail
