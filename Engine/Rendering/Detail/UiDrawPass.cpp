#include "Engine/Rendering/Detail/UiDrawPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Detail/GlObjects.h"
#include "Engine/Rendering/Detail/GlyphAtlas.h"
#include "Engine/Rendering/GlRenderer.h"
#include "Engine/Rendering/PixelImage.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneRevision.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiRect.h"
#include "Engine/UI/UiRevision.h"

namespace Engine::Detail {
namespace {

// UI: positions in framebuffer pixels from the bottom-left (screen space) or in canvas
// units (world space), placed by one transform. Images sample their sprite (white for
// a plain colour), text the coverage of its font's glyph atlas.
const char* kUiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aText;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out float vText;
void main() {
  vUv = aUv;
  vColor = aColor;
  vText = aText;
  gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kUiFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vText;
out vec4 fragColor;
uniform sampler2D uImage;
uniform sampler2D uAtlas;
void main() {
  vec4 texel = vText > 0.5 ? vec4(1.0, 1.0, 1.0, texture(uAtlas, vUv).a) : texture(uImage, vUv);
  fragColor = vColor * texel;
  if (fragColor.a <= 0.003) discard;
}
)";

struct UiVertex {
  glm::vec2 position;  // framebuffer pixels from the bottom-left
  glm::vec2 uv;
  glm::vec4 color;
  float text = 0.0f;  // 1: the atlas gives the coverage
};

// A run of UI vertices drawn with one image texture and one font atlas.
struct UiDraw {
  GLuint texture = 0;
  GLuint atlas = 0;
  GLsizei first = 0;
  GLsizei count = 0;
};

// An axis-aligned quad with the texture coordinates of its bottom-left and top-right corners.
struct UiQuad {
  UiRect rect;
  glm::vec2 uvLow;   // at (x, y)
  glm::vec2 uvHigh;  // at (x + width, y + height)
};

// The quad cut to `clip`, its texture coordinates cut with it; false when nothing is left.
bool ClipQuad(UiQuad& quad, const UiRect& clip) {
  const UiRect cut = quad.rect.Intersect(clip);
  if (cut.width <= 0.0f || cut.height <= 0.0f) return false;
  const glm::vec2 size = quad.rect.Size();
  const glm::vec2 low = (glm::vec2(cut.x, cut.y) - glm::vec2(quad.rect.x, quad.rect.y)) / size;
  const glm::vec2 high = (glm::vec2(cut.XMax(), cut.YMax()) - glm::vec2(quad.rect.x, quad.rect.y)) / size;
  const glm::vec2 uvSpan = quad.uvHigh - quad.uvLow;
  quad = {cut, quad.uvLow + uvSpan * low, quad.uvLow + uvSpan * high};
  return true;
}

// The convex polygon cut to the rectangle, one edge at a time.
std::vector<glm::vec2> ClipPolygon(std::vector<glm::vec2> polygon, const UiRect& clip) {
  const auto cutBy = [&](auto inside, auto crossing) {
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const glm::vec2 a = polygon[i];
      const glm::vec2 b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) kept.push_back(crossing(a, b));
    }
    polygon = std::move(kept);
  };
  const auto atX = [](float x) {
    return [x](glm::vec2 a, glm::vec2 b) { return glm::mix(a, b, (x - a.x) / (b.x - a.x)); };
  };
  const auto atY = [](float y) {
    return [y](glm::vec2 a, glm::vec2 b) { return glm::mix(a, b, (y - a.y) / (b.y - a.y)); };
  };
  cutBy([&](glm::vec2 p) { return p.x >= clip.x; }, atX(clip.x));
  cutBy([&](glm::vec2 p) { return p.x <= clip.XMax(); }, atX(clip.XMax()));
  cutBy([&](glm::vec2 p) { return p.y >= clip.y; }, atY(clip.y));
  cutBy([&](glm::vec2 p) { return p.y <= clip.YMax(); }, atY(clip.YMax()));
  return polygon;
}

// A radial fill as triangles from the centre: clockwise from the top by `amount` of a turn,
// split at the rectangle's corners so that every edge is straight.
std::vector<std::array<glm::vec2, 3>> RadialWedges(const UiRect& rect, float amount) {
  constexpr float kTurn = 6.2831853f;
  const glm::vec2 centre = rect.Center();
  const glm::vec2 half = rect.Size() * 0.5f;
  const float corner = std::atan2(half.x, half.y);
  const float end = amount * kTurn;
  std::vector<float> angles{0.0f};
  for (float a : {corner, kTurn * 0.5f - corner, kTurn * 0.5f + corner, kTurn - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  // Where the ray from the centre at the angle leaves the rectangle.
  const auto edgePoint = [&](float a) {
    const glm::vec2 d{std::sin(a), std::cos(a)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
    return centre + d * std::min(tx, ty);
  };
  std::vector<std::array<glm::vec2, 3>> wedges;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i)
    if (angles[i + 1] > angles[i]) wedges.push_back({centre, edgePoint(angles[i]), edgePoint(angles[i + 1])});
  return wedges;
}

// The part of an image's rectangle that a horizontal or vertical fill shows.
UiRect FilledRect(const Image& image, UiRect rect) {
  if (image.Type() != ImageType::Filled) return rect;
  switch (image.GetFillMethod()) {
    case FillMethod::Horizontal:
      rect.width *= image.FillAmount();
      break;
    case FillMethod::Vertical:
      rect.height *= image.FillAmount();
      break;
    case FillMethod::Radial360:
      break;
  }
  return rect;
}

// How the scales of the elements above one UI element map its canvas-space layout
// rectangle to the drawn one: drawn point = offset + scale * laid-out point.
struct UiScaling {
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
};

}  // namespace

struct UiDrawPass::Impl {
  std::filesystem::path contentDir;
  const GlyphAtlas& font;
  GLuint atlasTexture = 0, whiteTexture = 0;
  RenderStats& stats;
  GLuint uiProgram = 0;
  GLint uUiTransform = -1, uUiImage = -1, uUiAtlas = -1;
  GLuint uiVao = 0, uiBuffer = 0;
  TextureCache textures;  // sprites, stretched once over their quad; their pixels for nine-slicing
  // Fonts of text elements other than the default, by content file; null when unreadable.
  struct LoadedFont {
    std::unique_ptr<GlyphAtlas> atlas;
    GLuint texture = 0;
  };
  std::unordered_map<std::string, LoadedFont> fonts;
  // What a canvas drew last, kept while nothing it reads changed, so an idle UI builds nothing.
  struct CanvasDrawList {
    std::uint64_t uiRevision = 0;
    std::uint64_t sceneRevision = 0;
    int width = 0, height = 0;
    std::vector<UiVertex> vertices;
    std::vector<UiDraw> draws;
    int quads = 0;
    bool used = false;
  };
  std::unordered_map<const Canvas*, CanvasDrawList> canvasLists;

  // Built for the canvas being drawn; kept to reuse their memory.
  std::vector<UiVertex> uiVertices;
  std::vector<UiDraw> uiDraws;

  Impl(const UiDrawResources& resources, RenderStats& renderStats)
      : contentDir(resources.contentDir),
        font(*resources.font),
        atlasTexture(resources.fontTexture),
        whiteTexture(resources.whiteTexture),
        stats(renderStats),
        textures(resources.contentDir, false) {
    uiProgram = LinkProgram(kUiVertexShader, kUiFragmentShader);
    uUiTransform = glGetUniformLocation(uiProgram, "uTransform");
    uUiImage = glGetUniformLocation(uiProgram, "uImage");
    uUiAtlas = glGetUniformLocation(uiProgram, "uAtlas");
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiBuffer);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, text)));
    glBindVertexArray(0);
  }

  ~Impl() {
    textures.Release();
    for (auto& [_, f] : fonts)
      if (f.texture != 0) glDeleteTextures(1, &f.texture);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &uiBuffer);
    glDeleteProgram(uiProgram);
  }

  // The texture of a sprite file, read once; white (with one warning) when it cannot be read.
  GLuint SpriteTexture(const std::string& file) { return textures.Get(file, whiteTexture); }

  void AddUiQuad(const UiQuad& quad, glm::vec4 color, bool text) {
    const float t = text ? 1.0f : 0.0f;
    const UiRect& r = quad.rect;
    const UiVertex a{{r.x, r.y}, {quad.uvLow.x, quad.uvLow.y}, color, t};
    const UiVertex b{{r.XMax(), r.y}, {quad.uvHigh.x, quad.uvLow.y}, color, t};
    const UiVertex c{{r.XMax(), r.YMax()}, {quad.uvHigh.x, quad.uvHigh.y}, color, t};
    const UiVertex d{{r.x, r.YMax()}, {quad.uvLow.x, quad.uvHigh.y}, color, t};
    uiVertices.insert(uiVertices.end(), {a, b, c, a, c, d});
    uiDraws.back().count += 6;
    ++stats.uiQuads;
  }

  // Starts a new run when the image texture or the font atlas changes.
  void UseUiTextures(GLuint texture, GLuint atlas) {
    UiDraw& last = uiDraws.back();
    if (last.texture == texture && last.atlas == atlas) return;
    if (last.count == 0) {
      last.texture = texture;
      last.atlas = atlas;
      return;
    }
    uiDraws.push_back({texture, atlas, static_cast<GLsizei>(uiVertices.size()), 0});
  }
  void UseUiTexture(GLuint texture) { UseUiTextures(texture, uiDraws.back().atlas); }

  // The atlas of a text's font: the default for no key, else the content file read once
  // (a font that cannot be read is warned about once and the default drawn instead).
  std::pair<const GlyphAtlas*, GLuint> FontOf(const std::string& key) {
    if (key.empty() || key == kDefaultFontFile) return {&font, atlasTexture};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
      LoadedFont loaded;
      try {
        loaded.atlas = std::make_unique<GlyphAtlas>(contentDir / key, kFontPixels);
        loaded.texture = MakeTexture(loaded.atlas->Atlas(), false);
      } catch (const std::exception& error) {
        Log::Warning("{}; texts in font '{}' are drawn in the default font", error.what(), key);
      }
      found = fonts.emplace(key, std::move(loaded)).first;
    }
    if (!found->second.atlas) return {&font, atlasTexture};
    return {found->second.atlas.get(), found->second.texture};
  }

  // Nine slices: the corners keep their size, the edges stretch along, the middle both
  // ways. Borders are in sprite pixels, drawn at `pixelsPerUnit`; a rectangle smaller than
  // its borders shrinks them evenly. Stretched parts sample half a texel inside their
  // span, so that filtering never mixes a border's pixels into the middle.
  void AddSlicedImage(const Image& image, const UiRect& rect, const UiRect& clip, glm::vec4 color,
                      GLuint texture, float pixelsPerUnit) {
    const glm::vec4 border = glm::max(image.Border(), glm::vec4(0.0f));  // left, bottom, right, top
    const glm::vec2 texels = textures.PixelSize(texture);
    glm::vec4 onScreen = border * pixelsPerUnit;
    const float shrinkX = onScreen.x + onScreen.z > rect.width ? rect.width / (onScreen.x + onScreen.z) : 1.0f;
    const float shrinkY = onScreen.y + onScreen.w > rect.height ? rect.height / (onScreen.y + onScreen.w) : 1.0f;
    onScreen *= glm::vec4(shrinkX, shrinkY, shrinkX, shrinkY);
    const float xs[4] = {rect.x, rect.x + onScreen.x, rect.XMax() - onScreen.z, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + onScreen.y, rect.YMax() - onScreen.w, rect.YMax()};
    // Texture u runs left to right; v runs from the top row, so the bottom edge is v = 1.
    const float half = 0.5f;
    const float us[4] = {0.0f, border.x / texels.x, 1.0f - border.z / texels.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - border.y / texels.y, border.w / texels.y, 0.0f};
    const float uIn[2] = {(border.x + half) / texels.x, 1.0f - (border.z + half) / texels.x};
    const float vIn[2] = {1.0f - (border.y + half) / texels.y, (border.w + half) / texels.y};
    UseUiTexture(texture);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        const UiRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
        if (part.width <= 0.0f || part.height <= 0.0f) continue;
        glm::vec2 low{us[column], vs[row]};
        glm::vec2 high{us[column + 1], vs[row + 1]};
        if (column == 1 && uIn[0] <= uIn[1]) low.x = uIn[0], high.x = uIn[1];
        if (row == 1 && vIn[1] <= vIn[0]) low.y = vIn[0], high.y = vIn[1];
        UiQuad quad{part, low, high};
        if (ClipQuad(quad, clip)) AddUiQuad(quad, color, false);
      }
  }

  void AddImage(const Image& image, const UiRect& rect, const UiRect& clip, float alpha, float pixelsPerUnit) {
    if (alpha <= 0.0f) return;
    glm::vec4 color = image.Color();
    color.a = alpha;
    const GLuint texture = SpriteTexture(image.Sprite());
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (image.Type() == ImageType::Sliced && image.Border() != glm::vec4(0.0f)) {
      AddSlicedImage(image, rect, clip, color, texture, pixelsPerUnit);
      return;
    }
    if (image.Type() == ImageType::Filled && image.GetFillMethod() == FillMethod::Radial360) {
      UseUiTexture(texture);
      for (const auto& wedge : RadialWedges(rect, image.FillAmount())) {
        const std::vector<glm::vec2> polygon = ClipPolygon({wedge.begin(), wedge.end()}, clip);
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
          for (glm::vec2 p : {polygon[0], polygon[i], polygon[i + 1]}) {
            const glm::vec2 at = (p - glm::vec2(rect.x, rect.y)) / rect.Size();
            uiVertices.push_back({p, {at.x, 1.0f - at.y}, color, 0.0f});
            ++uiDraws.back().count;
          }
      }
      ++stats.uiQuads;
      return;
    }
    // Texture rows run from the top: v is 1 at the bottom edge.
    UiQuad quad{rect, {0.0f, 1.0f}, {1.0f, 0.0f}};
    if (!ClipQuad(quad, FilledRect(image, rect)) || !ClipQuad(quad, clip)) return;
    UseUiTexture(texture);
    AddUiQuad(quad, color, false);
  }

  // Lines as the text breaks them, each aligned in the rectangle with its font's advances.
  void AddText(const Text& text, const UiRect& rect, const UiRect& clip, float pixelsPerUnit, float alpha) {
    if (alpha <= 0.0f) return;
    const float fontSize = text.EffectiveFontSize();
    if (fontSize <= 0.0f) return;
    const auto [atlas, atlasId] = FontOf(text.Font());
    const GlyphAtlas& face = *atlas;
    UseUiTextures(uiDraws.back().texture, atlasId);
    const float scale = fontSize * pixelsPerUnit / static_cast<float>(kFontPixels);  // pixels per atlas pixel
    const float lineHeight = face.LineHeight() * scale;
    const float ascent = face.Ascent() * scale;
    glm::vec4 color = text.Color();
    color.a = alpha;
    const std::vector<std::string> lines = text.Lines(fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float lineTop = rect.YMax() - (rect.height - blockHeight) * AlignmentFraction(text.Alignment(), false);
    int visible = text.MaxVisibleCharacters() < 0 ? std::numeric_limits<int>::max() : text.MaxVisibleCharacters();
    for (const std::string& line : lines) {
      const std::vector<char32_t> codes = GlyphAtlas::Decode(line);
      float width = 0.0f;
      for (char32_t code : codes) width += face.Find(code).advance * scale;
      float pen = rect.x + (rect.width - width) * AlignmentFraction(text.Alignment(), true);
      // Capitals sit in the middle of their line.
      const float baseline = lineTop - (lineHeight + ascent) * 0.5f;
      for (char32_t code : codes) {
        if (visible-- <= 0) return;
        const Glyph& g = face.Find(code);
        if (g.width > 0.0f) {
          const float top = baseline + g.top * scale;
          UiQuad quad{{pen + g.left * scale, top - g.height * scale, g.width * scale, g.height * scale},
                      {g.u0, g.v1},
                      {g.u1, g.v0}};
          if (ClipQuad(quad, clip)) AddUiQuad(quad, color, true);
        }
        pen += g.advance * scale;
      }
      lineTop -= lineHeight;
    }
  }

  // The canvas's elements in tree order; `toPixels` maps screen metrics to the framebuffer.
  // Walking down, each element's rectangle comes from its parent's (`parentCanvasRect`, when
  // the parent has one) and its components from its element's cached parts. The layout does
  // not see transform scales; the drawing does: an element's local scale (x and y) scales it
  // and everything below it around its pivot, borders and text included.
  void AddUiElements(const GameObject& object, UiRect clip, glm::vec2 toPixels, float pixelsPerUnit, bool canvasRoot,
                     const RectTransform* known = nullptr, const UiRect* parentCanvasRect = nullptr,
                     UiScaling scaling = UiScaling()) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    const RectTransform* rectTransform = known != nullptr ? known : object.GetComponent<RectTransform>();
    // A nested canvas is drawn on its own, in its own sorting order.
    if (const Canvas* nested = rectTransform != nullptr ? rectTransform->Parts().canvas : object.GetComponent<Canvas>();
        !canvasRoot && nested != nullptr && nested->IsActiveAndEnabled())
      return;
    if (rectTransform == nullptr) {
      for (std::size_t i = 0; i < object.ChildCount(); ++i)
        AddUiElements(object.Child(i), clip, toPixels, pixelsPerUnit, false, nullptr, nullptr, scaling);
      return;
    }
    const RectTransform::LayoutParts& parts = rectTransform->Parts();
    const UiRect canvasRect = parentCanvasRect != nullptr ? rectTransform->CanvasRectIn(*parentCanvasRect)
                                                          : rectTransform->CanvasRect();
    if (!canvasRoot) {
      const glm::vec3 local = object.GetTransform().LocalScale();
      const glm::vec2 own{std::abs(local.x), std::abs(local.y)};
      if (own != glm::vec2(1.0f)) {
        const glm::vec2 pivotAt{canvasRect.x + rectTransform->Pivot().x * canvasRect.width,
                                canvasRect.y + rectTransform->Pivot().y * canvasRect.height};
        scaling.offset += scaling.scale * pivotAt * (glm::vec2(1.0f) - own);
        scaling.scale *= own;
      }
      if (scaling.scale.x <= 0.0f || scaling.scale.y <= 0.0f) return;  // scaled to nothing
    }
    const UiRect drawn{scaling.offset.x + scaling.scale.x * canvasRect.x,
                       scaling.offset.y + scaling.scale.y * canvasRect.y, scaling.scale.x * canvasRect.width,
                       scaling.scale.y * canvasRect.height};
    const Canvas* canvas = parts.nearestCanvas;
    const float scale = canvas != nullptr ? CanvasScale(*canvas) : 1.0f;
    const UiRect rect{drawn.x * scale * toPixels.x, drawn.y * scale * toPixels.y, drawn.width * scale * toPixels.x,
                      drawn.height * scale * toPixels.y};
    // Borders and glyphs follow the vertical scale.
    const float drawnPixelsPerUnit = pixelsPerUnit * scaling.scale.y;
    if (const RectMask* mask = parts.mask; mask != nullptr && mask->Enabled()) clip = clip.Intersect(rect);
    // What lies wholly outside the clip (the rows of a long list out of its view) builds
    // nothing; text is given room for glyphs that overflow its rectangle.
    const auto meets = [&](float margin) {
      const UiRect grown{rect.x - margin, rect.y - margin, rect.width + 2.0f * margin, rect.height + 2.0f * margin};
      const UiRect cut = grown.Intersect(clip);
      return cut.width > 0.0f && cut.height > 0.0f;
    };
    for (const Graphic* graphic : parts.graphics) {
      if (!graphic->IsActiveAndEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        if (meets(0.0f)) AddImage(*image, rect, clip, graphic->EffectiveAlpha(), drawnPixelsPerUnit);
      } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
        if (meets(std::max(rect.width, rect.height) + 4.0f * drawnPixelsPerUnit * text->FontSize()))
          AddText(*text, rect, clip, drawnPixelsPerUnit, graphic->EffectiveAlpha());
      }
    }
    // Every child has an element: walk the cached list, handing down this rectangle.
    if (parts.children.size() == object.ChildCount()) {
      for (const RectTransform* child : parts.children)
        AddUiElements(child->GetGameObject(), clip, toPixels, pixelsPerUnit, false, child, &canvasRect, scaling);
      return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
      AddUiElements(object.Child(i), clip, toPixels, pixelsPerUnit, false, nullptr, &canvasRect, scaling);
  }

  // The scale factor of the canvas last asked for, kept while one canvas is walked.
  const Canvas* scaledCanvas = nullptr;
  float scaledCanvasFactor = 1.0f;
  float CanvasScale(const Canvas& canvas) {
    if (&canvas != scaledCanvas) {
      scaledCanvas = &canvas;
      scaledCanvasFactor = canvas.ScaleFactor();
    }
    return scaledCanvasFactor;
  }

  // The canvas's vertices and runs: built again only when the UI or the scene tree changed
  // (or the framebuffer size), else the ones kept from the last frame.
  const CanvasDrawList& DrawListOf(const Canvas& canvas, const UiRect& clip, glm::vec2 toPixels, float pixelsPerUnit,
                                   int width, int height) {
    CanvasDrawList& list = canvasLists[&canvas];
    list.used = true;
    if (!list.draws.empty() && list.uiRevision == UiRevision::Value() &&
        list.sceneRevision == SceneRevision::Value() && list.width == width && list.height == height) {
      stats.uiQuads += list.quads;
      return list;
    }
    uiVertices.clear();
    uiDraws.assign(1, UiDraw{whiteTexture, atlasTexture, 0, 0});
    scaledCanvas = nullptr;
    const int quadsBefore = stats.uiQuads;
    AddUiElements(canvas.GetGameObject(), clip, toPixels, pixelsPerUnit, true);
    list.quads = stats.uiQuads - quadsBefore;
    list.vertices.swap(uiVertices);
    list.draws.swap(uiDraws);
    list.uiRevision = UiRevision::Value();
    list.sceneRevision = SceneRevision::Value();
    list.width = width;
    list.height = height;
    ++stats.uiBuilds;
    return list;
  }

  void DrawUiRuns(const CanvasDrawList& list) {
    if (list.vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    for (const UiDraw& draw : list.draws) {
      if (draw.count == 0) continue;
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, draw.atlas);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, draw.texture);
      glDrawArrays(GL_TRIANGLES, draw.first, draw.count);
      ++stats.drawCalls;
    }
  }

  void BeginUi(const glm::mat4& transform) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glUseProgram(uiProgram);
    glUniformMatrix4fv(uUiTransform, 1, GL_FALSE, glm::value_ptr(transform));
    glUniform1i(uUiImage, 0);
    glUniform1i(uUiAtlas, 1);
    glBindVertexArray(uiVao);
  }

  void EndUi() {
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }

  // World-space canvases in the camera's view: laid out in canvas units, centred on their
  // object and placed by its transform (its scale gives metres per unit); they hide behind
  // what is nearer and do not hide what is drawn after them.
  void DrawWorldCanvases(const glm::mat4& viewProjection) {
    bool begun = false;
    for (const Canvas* canvas : Canvas::EnabledCanvases()) {
      if (!canvas->IsActiveAndEnabled() || canvas->RenderMode() != CanvasRenderMode::WorldSpace) continue;
      const glm::vec2 size = canvas->Size();
      const glm::mat4 place = viewProjection * canvas->GetTransform().LocalToWorldMatrix() *
                              glm::translate(glm::mat4(1.0f), glm::vec3(-size * 0.5f, 0.0f));
      if (!begun) {
        glEnable(GL_DEPTH_TEST);
        begun = true;
      }
      BeginUi(place);
      DrawUiRuns(DrawListOf(*canvas, UiRect{0.0f, 0.0f, size.x, size.y}, {1.0f, 1.0f}, 1.0f, 0, 0));
      ++stats.canvases;
    }
    if (begun) EndUi();
  }

  // Screen-space canvases over everything the cameras drew, lowest sorting order first.
  void DrawCanvases(int width, int height) {
    const std::vector<Canvas*> canvases = Canvas::EnabledCanvases();
    if (!canvases.empty()) {
      glViewport(0, 0, width, height);
      glDisable(GL_DEPTH_TEST);
      BeginUi(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
      // The layout works in screen-metric pixels; the framebuffer may differ (a headless-sized layout).
      const glm::vec2 toPixels{static_cast<float>(width) / ScreenMetrics::Width(),
                               static_cast<float>(height) / ScreenMetrics::Height()};
      const UiRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
      for (const Canvas* canvas : canvases) {
        if (!canvas->IsActiveAndEnabled() || canvas->RenderMode() == CanvasRenderMode::WorldSpace) continue;
        DrawUiRuns(DrawListOf(*canvas, screen, toPixels, canvas->ScaleFactor() * toPixels.y, width, height));
        ++stats.canvases;
      }
      EndUi();
      glEnable(GL_DEPTH_TEST);
    }
    // Lists of canvases not drawn this frame (disabled or gone) are dropped.
    for (auto entry = canvasLists.begin(); entry != canvasLists.end();) {
      if (!std::exchange(entry->second.used, false)) {
        entry = canvasLists.erase(entry);
      } else {
        ++entry;
      }
    }
  }
};

UiDrawPass::UiDrawPass(const UiDrawResources& resources, RenderStats& stats)
    : _impl(std::make_unique<Impl>(resources, stats)) {}

UiDrawPass::~UiDrawPass() = default;

void UiDrawPass::DrawWorldCanvases(const glm::mat4& viewProjection) { _impl->DrawWorldCanvases(viewProjection); }

void UiDrawPass::DrawScreenCanvases(int widthPixels, int heightPixels) { _impl->DrawCanvases(widthPixels, heightPixels); }

}  // namespace Engine::Detail
