#include "Engine/Rendering/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Detail/GlyphAtlas.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/PixelImage.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshGeometry.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/SceneRevision.h"

namespace Engine {
namespace {

constexpr const char* kFontFile = "Fonts/DejaVuSans.ttf";
constexpr int kFontPixels = 48;
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));

const char* kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = mat3(aModel) * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

const char* kMeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uLit;
uniform float uWhiteness;
uniform float uGlow;
uniform vec3 uLightDirection;
uniform vec2 uTexOffset;
void main() {
  vec4 c = uColor * texture(uMainTex, vUv + uTexOffset);
  if (uLit != 0) {
    float light = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    c.rgb *= 0.45 + 0.55 * light;
  }
  c.rgb = mix(c.rgb, vec3(1.0), clamp(uWhiteness, 0.0, 1.0));
  c.rgb += c.rgb * uGlow * 0.6;
  fragColor = c;
}
)";

// Line ribbons: world-space corners built on the CPU, drawn unlit in their material.
const char* kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kLineFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec2 uTexOffset;
uniform float uWhiteness;
uniform float uGlow;
void main() {
  vec4 c = uColor * texture(uMainTex, vUv + uTexOffset);
  c.rgb = mix(c.rgb, vec3(1.0), clamp(uWhiteness, 0.0, 1.0));
  c.rgb += c.rgb * uGlow * 0.6;
  fragColor = c;
  if (fragColor.a <= 0.003) discard;
}
)";

const char* kSpriteVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mode 0: text, the atlas gives the coverage; mode 1: a soft round particle.
const char* kSpriteFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uAtlas;
uniform int uMode;
void main() {
  float alpha = uMode == 0 ? texture(uAtlas, vUv).a : clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * alpha);
  if (fragColor.a <= 0.003) discard;
}
)";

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

GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("a built-in shader does not compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("a built-in shader does not link: ") + log);
  }
  return program;
}

GLuint MakeTexture(const PixelImage& image, bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

struct GpuMesh {
  GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
  GLsizei indexCount = 0;
};

struct MeshKey {
  PrimitiveShape shape;
  glm::vec3 size;
  bool operator<(const MeshKey& o) const {
    if (shape != o.shape) return shape < o.shape;
    if (size.x != o.size.x) return size.x < o.size.x;
    if (size.y != o.size.y) return size.y < o.size.y;
    return size.z < o.size.z;
  }
};

// Instances of one mesh with one material.
struct Batch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  std::vector<glm::mat4> models;
};

struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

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

bool IsTransparent(const Material& material) {
  return material.GetColor("_Color").a < 1.0f || material.IsKeywordEnabled("_TRANSPARENT");
}

// A stable pseudo-random unit direction (upward half) for particle `index`.
glm::vec3 ParticleDirection(std::uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x7feb352dU;
  seed ^= seed >> 15;
  seed *= 0x846ca68bU;
  seed ^= seed >> 16;
  const float a = static_cast<float>(seed & 0xFFFF) / 65535.0f * 6.2831853f;
  const float up = 0.4f + 0.6f * static_cast<float>((seed >> 16) & 0xFF) / 255.0f;
  const float side = std::sqrt(std::max(1.0f - up * up, 0.0f));
  return {std::cos(a) * side, up, std::sin(a) * side};
}

// How the scales of the elements above one UI element map its canvas-space layout
// rectangle to the drawn one: drawn point = offset + scale * laid-out point.
struct UiScaling {
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
};

}  // namespace

struct GlRenderer::Impl {
  std::filesystem::path contentDir;
  GLuint meshProgram = 0, spriteProgram = 0;
  GLint uMeshViewProjection = -1, uColor = -1, uMainTex = -1, uLit = -1, uWhiteness = -1, uGlow = -1, uLight = -1;
  GLint uTexOffset = -1;
  GLuint lineProgram = 0;
  GLint uLineViewProjection = -1, uLineColor = -1, uLineMainTex = -1, uLineTexOffset = -1, uLineWhiteness = -1,
        uLineGlow = -1;
  GLuint lineVao = 0, lineBuffer = 0;
  GLint uSpriteViewProjection = -1, uAtlas = -1, uMode = -1;
  GLuint uiProgram = 0;
  GLint uUiTransform = -1, uUiImage = -1, uUiAtlas = -1;
  GLuint whiteTexture = 0, atlasTexture = 0;
  GLuint spriteVao = 0, spriteBuffer = 0;
  GLuint uiVao = 0, uiBuffer = 0;
  Detail::GlyphAtlas font;
  std::map<MeshKey, GpuMesh> meshes;
  std::unordered_map<std::string, GLuint> textures;
  std::unordered_map<GLuint, glm::vec2> textureSizes;  // sprite pixels, for nine-slicing
  // Fonts of text elements other than the default, by content file; null when unreadable.
  struct LoadedFont {
    std::unique_ptr<Detail::GlyphAtlas> atlas;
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
  std::unordered_set<std::string> warned;
  RenderStats stats;

  // Gathered each frame; kept to reuse their memory.
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<TextLabel*> labels;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<LineRenderer*> lines;
  std::vector<LineVertex> lineVertices;
  std::map<std::pair<const Mesh*, const Material*>, Batch> batches;
  std::vector<SpriteVertex> sprites;
  std::vector<UiVertex> uiVertices;
  std::vector<UiDraw> uiDraws;

  explicit Impl(const std::filesystem::path& content)
      : contentDir(content), font(content / kFontFile, kFontPixels) {
    meshProgram = Link(kMeshVertexShader, kMeshFragmentShader);
    uMeshViewProjection = glGetUniformLocation(meshProgram, "uViewProjection");
    uColor = glGetUniformLocation(meshProgram, "uColor");
    uMainTex = glGetUniformLocation(meshProgram, "uMainTex");
    uLit = glGetUniformLocation(meshProgram, "uLit");
    uWhiteness = glGetUniformLocation(meshProgram, "uWhiteness");
    uGlow = glGetUniformLocation(meshProgram, "uGlow");
    uLight = glGetUniformLocation(meshProgram, "uLightDirection");
    uTexOffset = glGetUniformLocation(meshProgram, "uTexOffset");
    lineProgram = Link(kLineVertexShader, kLineFragmentShader);
    uLineViewProjection = glGetUniformLocation(lineProgram, "uViewProjection");
    uLineColor = glGetUniformLocation(lineProgram, "uColor");
    uLineMainTex = glGetUniformLocation(lineProgram, "uMainTex");
    uLineTexOffset = glGetUniformLocation(lineProgram, "uTexOffset");
    uLineWhiteness = glGetUniformLocation(lineProgram, "uWhiteness");
    uLineGlow = glGetUniformLocation(lineProgram, "uGlow");
    spriteProgram = Link(kSpriteVertexShader, kSpriteFragmentShader);
    uSpriteViewProjection = glGetUniformLocation(spriteProgram, "uViewProjection");
    uAtlas = glGetUniformLocation(spriteProgram, "uAtlas");
    uMode = glGetUniformLocation(spriteProgram, "uMode");
    uiProgram = Link(kUiVertexShader, kUiFragmentShader);
    uUiTransform = glGetUniformLocation(uiProgram, "uTransform");
    uUiImage = glGetUniformLocation(uiProgram, "uImage");
    uUiAtlas = glGetUniformLocation(uiProgram, "uAtlas");

    PixelImage white(1, 1);
    std::fill(white.Pixels().begin(), white.Pixels().end(), 255);
    whiteTexture = MakeTexture(white, false);
    atlasTexture = MakeTexture(font.Atlas(), false);

    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteBuffer);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, color)));

    glGenVertexArrays(1, &lineVao);
    glGenBuffers(1, &lineBuffer);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, uv)));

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
    for (auto& [_, m] : meshes) {
      glDeleteVertexArrays(1, &m.vao);
      const GLuint buffers[] = {m.vertices, m.indices, m.instances};
      glDeleteBuffers(3, buffers);
    }
    for (auto& [_, t] : textures)
      if (t != whiteTexture) glDeleteTextures(1, &t);
    for (auto& [_, f] : fonts)
      if (f.texture != 0) glDeleteTextures(1, &f.texture);
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &atlasTexture);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteBuffer);
    glDeleteVertexArrays(1, &lineVao);
    glDeleteBuffers(1, &lineBuffer);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &uiBuffer);
    glDeleteProgram(meshProgram);
    glDeleteProgram(spriteProgram);
    glDeleteProgram(lineProgram);
    glDeleteProgram(uiProgram);
  }

  void WarnOnce(const std::string& key, const std::string& message) {
    if (warned.insert(key).second) Log::Warning("{}", message);
  }

  GpuMesh& MeshOf(const Mesh& mesh) {
    if (mesh.Primitive() == PrimitiveShape::None)
      WarnOnce("mesh:" + mesh.Name(), "Mesh '" + mesh.Name() + "' has no shape (\"_primitive\"); drawn as a box");
    const MeshKey key{mesh.Primitive(), mesh.Size()};
    auto found = meshes.find(key);
    if (found != meshes.end()) return found->second;
    const MeshGeometry geometry = MeshGeometry::Primitive(key.shape, key.size);
    GpuMesh gpu;
    gpu.indexCount = static_cast<GLsizei>(geometry.indices.size());
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.instances);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(3 + column);
      glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                            reinterpret_cast<void*>(sizeof(glm::vec4) * column));
      glVertexAttribDivisor(3 + column, 1);
    }
    glBindVertexArray(0);
    return meshes.emplace(key, gpu).first->second;
  }

  // The texture of a content file, read once; white (with one warning) when it cannot be read.
  // Material textures repeat and have mipmaps; UI sprites stretch once over their quad.
  GLuint TextureOf(const std::string& file, bool material = true) {
    if (file.empty()) return whiteTexture;
    const std::string key = (material ? "material:" : "sprite:") + file;
    auto found = textures.find(key);
    if (found != textures.end()) return found->second;
    GLuint texture = whiteTexture;
    try {
      const PixelImage image = PixelImage::ReadFile(contentDir / file);
      texture = MakeTexture(image, material);
      textureSizes[texture] = {static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    } catch (const std::exception& error) {
      Log::Warning("{}; what uses it is drawn in its colour alone", error.what());
    }
    textures.emplace(key, texture);
    return texture;
  }

  void Gather(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      if (!component.IsActiveAndEnabled()) continue;
      if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
        renderers.push_back(renderer);
      } else if (auto* camera = dynamic_cast<Camera*>(&component)) {
        cameras.push_back(camera);
      } else if (auto* label = dynamic_cast<TextLabel*>(&component)) {
        labels.push_back(label);
      } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
        particleSystems.push_back(particles);
      } else if (auto* line = dynamic_cast<LineRenderer*>(&component)) {
        lines.push_back(line);
      }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i));
  }

  void GatherScenes(SceneManager& scenes) {
    cameras.clear();
    renderers.clear();
    labels.clear();
    particleSystems.clear();
    lines.clear();
    for (Scene* scene : scenes.LoadedScenes())
      for (std::size_t i = 0; i < scene->RootCount(); ++i) Gather(scene->Root(i));
    Scene& kept = scenes.KeptScene();
    for (std::size_t i = 0; i < kept.RootCount(); ++i) Gather(kept.Root(i));
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });

    for (auto& [_, batch] : batches) batch.models.clear();
    for (Renderer* renderer : renderers) {
      std::shared_ptr<Mesh> mesh;
      if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
        mesh = skinned->SharedMesh();
      } else if (auto* filter = renderer->GetComponent<MeshFilter>()) {
        mesh = filter->SharedMesh();
      }
      const std::shared_ptr<Material> material = renderer->SharedMaterial();
      if (!mesh || !material) continue;
      Batch& batch = batches[{mesh.get(), material.get()}];
      batch.mesh = mesh.get();
      batch.material = material.get();
      batch.models.push_back(renderer->GetTransform().LocalToWorldMatrix());
    }
    // Batches whose mesh or material went away drop out.
    std::erase_if(batches, [](const auto& entry) { return entry.second.models.empty(); });
  }

  void DrawBatch(const Batch& batch) {
    GpuMesh& gpu = MeshOf(*batch.mesh);
    const Material& material = *batch.material;
    glUniform4fv(uColor, 1, glm::value_ptr(material.GetColor("_Color")));
    glUniform1i(uLit, material.Shader() == "Unlit" ? 0 : 1);
    glUniform1f(uWhiteness, material.GetFloat("_Whiteness"));
    glUniform1f(uGlow, material.IsKeywordEnabled("USE_GLOW") ? 1.0f : 0.0f);
    glUniform2fv(uTexOffset, 1, glm::value_ptr(material.GetTextureOffset("_MainTex")));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureOf(material.GetTexture("_MainTex")));
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.models.size() * sizeof(glm::mat4)), batch.models.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.models.size()));
    ++stats.drawCalls;
    stats.instances += static_cast<int>(batch.models.size());
  }

  void DrawMeshes(const glm::mat4& viewProjection, glm::vec3 cameraPosition) {
    glUseProgram(meshProgram);
    glUniformMatrix4fv(uMeshViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(uLight, 1, glm::value_ptr(kLightDirection));
    glUniform1i(uMainTex, 0);
    std::vector<const Batch*> transparent;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const auto& [_, batch] : batches) {
      if (IsTransparent(*batch.material)) {
        transparent.push_back(&batch);
      } else {
        DrawBatch(batch);
      }
    }
    if (transparent.empty()) return;
    // Far batches first, by their first instance.
    const auto distance = [&](const Batch* b) { return glm::distance(glm::vec3(b->models.front()[3]), cameraPosition); };
    std::stable_sort(transparent.begin(), transparent.end(),
                     [&](const Batch* a, const Batch* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Batch* batch : transparent) DrawBatch(*batch);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // Each line is one draw in its own material (a beam's instance scrolls on its own):
  // opaque ones write depth, transparent ones blend over what is drawn.
  void DrawLines(const glm::mat4& viewProjection, const LineView& view) {
    if (lines.empty()) return;
    glUseProgram(lineProgram);
    glUniformMatrix4fv(uLineViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(uLineMainTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const LineRenderer* line : lines) {
      const std::shared_ptr<Material> material = line->DrawnMaterial();
      if (!material) {
        WarnOnce("line:" + line->GetGameObject().Name(),
                 "Line renderer on '" + line->GetGameObject().Name() + "' has no \"_material\"; it is not drawn");
        continue;
      }
      lineVertices.clear();
      if (line->BuildRibbon(view, lineVertices) == 0) continue;
      const bool transparent = IsTransparent(*material);
      if (transparent) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
      glUniform4fv(uLineColor, 1, glm::value_ptr(material->GetColor("_Color")));
      glUniform2fv(uLineTexOffset, 1, glm::value_ptr(material->GetTextureOffset("_MainTex")));
      glUniform1f(uLineWhiteness, material->GetFloat("_Whiteness"));
      glUniform1f(uLineGlow, material->IsKeywordEnabled("USE_GLOW") ? 1.0f : 0.0f);
      glBindTexture(GL_TEXTURE_2D, TextureOf(material->GetTexture("_MainTex")));
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVertices.size() * sizeof(LineVertex)),
                   lineVertices.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices.size()));
      ++stats.drawCalls;
      ++stats.lines;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  void AddQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 uv, glm::vec4 color) {
    const SpriteVertex a{centre - right - up, {uv.x, uv.w}, color};
    const SpriteVertex b{centre + right - up, {uv.z, uv.w}, color};
    const SpriteVertex c{centre + right + up, {uv.z, uv.y}, color};
    const SpriteVertex d{centre - right + up, {uv.x, uv.y}, color};
    sprites.insert(sprites.end(), {a, b, c, a, c, d});
  }

  void DrawSprites(const glm::mat4& viewProjection, int mode) {
    if (sprites.empty()) return;
    glUseProgram(spriteProgram);
    glUniformMatrix4fv(uSpriteViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(uAtlas, 0);
    glUniform1i(uMode, mode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)), sprites.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
  }

  void DrawParticles(const glm::mat4& viewProjection, glm::vec3 right, glm::vec3 up) {
    sprites.clear();
    const auto now = static_cast<float>(Time::UnscaledTimeSinceStart());
    for (ParticleSystem* system : particleSystems) {
      const auto ages = system->Emitter().ParticleAges();
      const ParticleEmitterSettings& settings = system->Emitter().Settings();
      const float lifetime = settings.startLifetimeSeconds;
      const glm::vec3 origin = system->GetTransform().Position();
      const float size = settings.startSizeMetres * system->GetTransform().LossyScale().x;
      const ParticleEmissionShape& shape = system->EmissionShape();
      const Transform* surface = shape.IsOnSurface() ? shape.frame.Get() : nullptr;
      std::uint32_t sameBirth = 0;  // place among the particles born at one moment (a burst)
      for (std::size_t i = 0; i < ages.size(); ++i) {
        const float age = ages[i];
        sameBirth = i > 0 && ages[i - 1] == age ? sameBirth + 1 : 0;
        // Birth time (and place within a burst) seeds the direction, so a particle keeps its
        // path while others die, and the particles of one burst spread apart.
        const auto seed = static_cast<std::uint32_t>(std::lround((now - age) * 240.0f)) + sameBirth * 0x9E3779B9U;
        // On a surface the birth place follows its frame, so flames stay on a walking body.
        const glm::vec3 birth = surface ? surface->TransformPoint(shape.LocalSurfacePoint(seed)) : origin;
        const glm::vec3 position = birth + ParticleDirection(seed) * settings.startSpeedMetresPerSecond * age;
        const float fade = std::clamp(1.0f - age / lifetime, 0.0f, 1.0f);
        glm::vec4 colour = settings.startColor;
        colour.a *= fade;
        AddQuad(position, right * size, up * size, {0, 0, 1, 1}, colour);
      }
      stats.particles += static_cast<int>(ages.size());
    }
    DrawSprites(viewProjection, 1);
  }

  void DrawLabels(const glm::mat4& viewProjection, glm::vec3 right, glm::vec3 up) {
    sprites.clear();
    for (TextLabel* label : labels) {
      const std::vector<char32_t> codes = Detail::GlyphAtlas::Decode(label->Text());
      if (codes.empty()) continue;
      const float scale = label->CharacterSize() / font.LineHeight();  // metres per atlas pixel
      // Lines are centred on the object, the block of lines too.
      std::vector<std::pair<std::size_t, std::size_t>> lines{{0, 0}};
      for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == U'\n') {
          lines.push_back({i + 1, i + 1});
        } else {
          lines.back().second = i + 1;
        }
      }
      const glm::vec3 origin = label->GetTransform().Position();
      const float blockHeight = font.LineHeight() * static_cast<float>(lines.size());
      float baseline = blockHeight * 0.5f - font.Ascent();
      for (const auto& [begin, end] : lines) {
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) width += font.Find(codes[i]).advance;
        float pen = -width * 0.5f;
        for (std::size_t i = begin; i < end; ++i) {
          const Detail::Glyph& g = font.Find(codes[i]);
          if (g.width > 0.0f) {
            const float cx = (pen + g.left + g.width * 0.5f) * scale;
            const float cy = (baseline + g.top - g.height * 0.5f) * scale;
            AddQuad(origin + right * cx + up * cy, right * (g.width * 0.5f * scale), up * (g.height * 0.5f * scale),
                    {g.u0, g.v0, g.u1, g.v1}, label->Color());
            ++stats.glyphs;
          }
          pen += g.advance;
        }
        baseline -= font.LineHeight();
      }
    }
    DrawSprites(viewProjection, 0);
  }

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
  std::pair<const Detail::GlyphAtlas*, GLuint> FontOf(const std::string& key) {
    if (key.empty() || key == kFontFile) return {&font, atlasTexture};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
      LoadedFont loaded;
      try {
        loaded.atlas = std::make_unique<Detail::GlyphAtlas>(contentDir / key, kFontPixels);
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
    auto size = textureSizes.find(texture);
    const glm::vec2 texels = size != textureSizes.end() ? size->second : glm::vec2(1.0f);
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
    const GLuint texture = TextureOf(image.Sprite(), false);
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
    const Detail::GlyphAtlas& face = *atlas;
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
      const std::vector<char32_t> codes = Detail::GlyphAtlas::Decode(line);
      float width = 0.0f;
      for (char32_t code : codes) width += face.Find(code).advance * scale;
      float pen = rect.x + (rect.width - width) * AlignmentFraction(text.Alignment(), true);
      // Capitals sit in the middle of their line.
      const float baseline = lineTop - (lineHeight + ascent) * 0.5f;
      for (char32_t code : codes) {
        if (visible-- <= 0) return;
        const Detail::Glyph& g = face.Find(code);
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

  void DrawCamera(Camera& camera, int width, int height) {
    const glm::vec4 rect = camera.ViewportRect();
    const int x = static_cast<int>(std::lround(rect.x * static_cast<float>(width)));
    const int y = static_cast<int>(std::lround(rect.y * static_cast<float>(height)));
    const int w = std::max(static_cast<int>(std::lround(rect.z * static_cast<float>(width))), 1);
    const int h = std::max(static_cast<int>(std::lround(rect.w * static_cast<float>(height))), 1);
    camera.SetPixelSize(w, h);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    switch (camera.ClearFlags()) {
      case CameraClearFlags::SolidColor: {
        const glm::vec4 c = camera.BackgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClearFlags::DepthOnly:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const glm::quat rotation = camera.GetTransform().Rotation();
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    DrawMeshes(viewProjection, camera.GetTransform().Position());
    DrawLines(viewProjection, {camera.GetTransform().Position(), rotation * glm::vec3(0, 0, 1), camera.Orthographic()});
    DrawParticles(viewProjection, right, up);
    DrawLabels(viewProjection, right, up);
    DrawWorldCanvases(viewProjection);
    ++stats.cameras;
  }
};

GlRenderer::GlRenderer(const std::filesystem::path& contentDir) : _impl(std::make_unique<Impl>(contentDir)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawFrame(SceneManager& scenes, int widthPixels, int heightPixels) {
  _impl->stats = {};
  _impl->GatherScenes(scenes);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, widthPixels, heightPixels);
  if (_impl->cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* camera : _impl->cameras) _impl->DrawCamera(*camera, widthPixels, heightPixels);
  _impl->DrawCanvases(widthPixels, heightPixels);
}

void GlRenderer::Finish() { glFinish(); }

const RenderStats& GlRenderer::LastFrameStats() const { return _impl->stats; }

}  // namespace Engine
