/*
 * Draws one frame of the loaded scenes with OpenGL, once for each camera. A frame first walks the
 * object trees into flat lists and groups the renderers by mesh and material, so each group goes
 * out as one instanced draw. Every camera then clears its rectangle and draws meshes, lines,
 * particles, labels and world-space canvases in that order, and the screen-space canvases follow
 * after the last camera. GPU meshes and textures are made on first use and kept, while the
 * gathered pointers serve just the current frame. All of it, including construction and
 * destruction, needs the GL context current.
 */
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
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Detail/GlObjects.h"
#include "Engine/Rendering/Detail/GlyphAtlas.h"
#include "Engine/Rendering/Detail/UiDrawPass.h"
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

namespace Engine {
namespace {

using Detail::kDefaultFontFile;
using Detail::kFontPixels;
using Detail::LinkProgram;
using Detail::MakeTexture;

// The way the light travels, not the way to the light: the mesh shader negates it before the dot
// product, which also counts on its unit length.
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));

// The model matrix is a per-instance attribute, not a uniform. A mat4 attribute fills four
// locations, so aModel takes 3 to 6, which MeshOf has to match.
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

// The order of the colour steps matters. Light scales the colour by 0.45 to 1.0 (a dot product of
// 0.5 gives 0.725), whiteness then covers the shaded result, so 1 gives plain white on lit meshes
// too, and glow comes last and adds 60%, turning 0.5 into 0.8. Alpha passes through untouched.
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

// The same colour steps as the mesh shader without the light. The discard matters for opaque
// lines: they write depth, and a nearly clear texel would otherwise hide what is drawn behind it
// later.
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

// Corners arrive in world space, already turned to the camera, so there is no model matrix. Colour
// travels with each vertex, which lets quads of different colours share one draw.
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

// Plain GL names without a destructor, so copying one is harmless; ~Impl deletes the objects
// through the mesh map.
struct GpuMesh {
  GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
  GLsizei indexCount = 0;
};

// Meshes are cached by what they look like, not by asset: two assets of equal shape and size share
// one set of buffers.
struct MeshKey {
  PrimitiveShape shape;
  glm::vec3 size;
  // Compares field by field to give std::map the strict order it needs. Sizes are compared
  // exactly, so the smallest difference makes a separate GPU mesh.
  bool operator<(const MeshKey& o) const {
    if (shape != o.shape) return shape < o.shape;
    if (size.x != o.size.x) return size.x < o.size.x;
    if (size.y != o.size.y) return size.y < o.size.y;
    return size.z < o.size.z;
  }
};

// Instances of one mesh with one material.
struct Batch {
  // Borrowed pointers: something else must keep the mesh and the material alive until the frame is
  // drawn.
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  // World matrices, uploaded as they lie in memory; one entry is one instance.
  std::vector<glm::mat4> models;
};

// The attribute setup in Impl's constructor and the locations in the sprite vertex shader follow
// these fields; change all three together.
struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// Decides by the material alone. A texture with clear texels doesn't count, so such a material
// needs the keyword to be blended.
bool IsTransparent(const Material& material) {
  return material.GetColor("_Color").a < 1.0f || material.IsKeywordEnabled("_TRANSPARENT");
}

// A stable pseudo-random unit direction (upward half) for particle `index`.
glm::vec3 ParticleDirection(std::uint32_t seed) {
  // The mixing spreads the bits, so that seeds close to each other give unrelated directions.
  seed ^= seed >> 16;
  seed *= 0x7feb352dU;
  seed ^= seed >> 15;
  seed *= 0x846ca68bU;
  seed ^= seed >> 16;
  // The low 16 bits choose the angle around the vertical axis and the next 8 the height, from 0.4
  // to 1.0. The sideways part fills the length up to 1: a height of 0.6 leaves 0.8. The max keeps
  // rounding from handing sqrt a negative number.
  const float a = static_cast<float>(seed & 0xFFFF) / 65535.0f * 6.2831853f;
  const float up = 0.4f + 0.6f * static_cast<float>((seed >> 16) & 0xFF) / 255.0f;
  const float side = std::sqrt(std::max(1.0f - up * up, 0.0f));
  return {std::cos(a) * side, up, std::sin(a) * side};
}

}  // namespace

struct GlRenderer::Impl {
  std::filesystem::path contentDir;
  GLuint meshProgram = 0, spriteProgram = 0;
  // A location of -1 is one GL silently ignores when set, so a uniform that the linker dropped
  // does no harm.
  GLint uMeshViewProjection = -1, uColor = -1, uMainTex = -1, uLit = -1, uWhiteness = -1, uGlow = -1, uLight = -1;
  GLint uTexOffset = -1;
  GLuint lineProgram = 0;
  GLint uLineViewProjection = -1, uLineColor = -1, uLineMainTex = -1, uLineTexOffset = -1, uLineWhiteness = -1,
        uLineGlow = -1;
  GLuint lineVao = 0, lineBuffer = 0;
  GLint uSpriteViewProjection = -1, uAtlas = -1, uMode = -1;
  GLuint whiteTexture = 0, atlasTexture = 0;
  GLuint spriteVao = 0, spriteBuffer = 0;
  // Lent to the UI pass by pointer, so it must stay in place and outlive that pass.
  Detail::GlyphAtlas font;
  std::map<MeshKey, GpuMesh> meshes;
  Detail::TextureCache textures;  // material textures repeat and have mipmaps
  // Keys start with the kind of thing warned about, so a mesh and a line with the same name each
  // get their warning.
  std::unordered_set<std::string> warned;
  // The UI pass holds a reference to this and adds to it; reset it by assignment and never move it
  // elsewhere.
  RenderStats stats;
  std::unique_ptr<Detail::UiDrawPass> ui;  // the canvases, world-space per camera and screen-space last

  // Gathered each frame; kept to reuse their memory.
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<TextLabel*> labels;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<LineRenderer*> lines;
  std::vector<LineVertex> lineVertices;
  // Keyed by address, so opaque batches draw in no meaningful order; the depth test makes that
  // harmless.
  std::map<std::pair<const Mesh*, const Material*>, Batch> batches;
  std::vector<SpriteVertex> sprites;

  // The order of the body matters at its end: the UI pass borrows the font and both textures, so
  // these are made first.
  explicit Impl(const std::filesystem::path& content)
      : contentDir(content), font(content / kDefaultFontFile, kFontPixels), textures(content, true) {
    meshProgram = LinkProgram(kMeshVertexShader, kMeshFragmentShader);
    uMeshViewProjection = glGetUniformLocation(meshProgram, "uViewProjection");
    uColor = glGetUniformLocation(meshProgram, "uColor");
    uMainTex = glGetUniformLocation(meshProgram, "uMainTex");
    uLit = glGetUniformLocation(meshProgram, "uLit");
    uWhiteness = glGetUniformLocation(meshProgram, "uWhiteness");
    uGlow = glGetUniformLocation(meshProgram, "uGlow");
    uLight = glGetUniformLocation(meshProgram, "uLightDirection");
    uTexOffset = glGetUniformLocation(meshProgram, "uTexOffset");
    lineProgram = LinkProgram(kLineVertexShader, kLineFragmentShader);
    uLineViewProjection = glGetUniformLocation(lineProgram, "uViewProjection");
    uLineColor = glGetUniformLocation(lineProgram, "uColor");
    uLineMainTex = glGetUniformLocation(lineProgram, "uMainTex");
    uLineTexOffset = glGetUniformLocation(lineProgram, "uTexOffset");
    uLineWhiteness = glGetUniformLocation(lineProgram, "uWhiteness");
    uLineGlow = glGetUniformLocation(lineProgram, "uGlow");
    spriteProgram = LinkProgram(kSpriteVertexShader, kSpriteFragmentShader);
    uSpriteViewProjection = glGetUniformLocation(spriteProgram, "uViewProjection");
    uAtlas = glGetUniformLocation(spriteProgram, "uAtlas");
    uMode = glGetUniformLocation(spriteProgram, "uMode");

    // White times the material's colour leaves that colour unchanged, so untextured materials need
    // no shader of their own.
    PixelImage white(1, 1);
    std::fill(white.Pixels().begin(), white.Pixels().end(), 255);
    whiteTexture = MakeTexture(white, false);
    atlasTexture = MakeTexture(font.Atlas(), false);

    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteBuffer);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    glEnableVertexAttribArray(0);
    // glVertexAttribPointer records the buffer bound at this moment in the vertex array. Later
    // draws bind the buffer again just to refill it.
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
    glBindVertexArray(0);

    ui = std::make_unique<Detail::UiDrawPass>(
        Detail::UiDrawResources{
            .contentDir = content, .font = &font, .fontTexture = atlasTexture, .whiteTexture = whiteTexture},
        stats);
  }

  ~Impl() {
    // The UI pass goes first, while the font and the textures it borrows still exist.
    ui.reset();
    for (auto& [_, m] : meshes) {
      glDeleteVertexArrays(1, &m.vao);
      const GLuint buffers[] = {m.vertices, m.indices, m.instances};
      glDeleteBuffers(3, buffers);
    }
    textures.Release();
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &atlasTexture);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteBuffer);
    glDeleteVertexArrays(1, &lineVao);
    glDeleteBuffers(1, &lineBuffer);
    glDeleteProgram(meshProgram);
    glDeleteProgram(spriteProgram);
    glDeleteProgram(lineProgram);
  }

  // insert reports whether the key is new, so a problem met every frame is logged once in the
  // renderer's life.
  void WarnOnce(const std::string& key, const std::string& message) {
    if (warned.insert(key).second) Log::Warning("{}", message);
  }

  // Returns the GPU mesh for a shape and size, building it on the first request. The reference
  // stays valid as more meshes are added, because std::map doesn't move its entries. Building
  // binds and then unbinds a vertex array, so call this before binding the one to draw with.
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
    // Unlike the array buffer, the index buffer binding is part of the vertex array, so it must be
    // made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.instances);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    // One vec4 attribute per matrix column: column 2 goes to location 5 at byte offset 32. The
    // divisor of 1 advances the matrix per instance instead of per vertex.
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
  GLuint TextureOf(const std::string& file) { return textures.Get(file, whiteTexture); }

  // Adds the object's enabled components to the lists and then visits its children. An inactive
  // object ends the walk for its whole subtree. The casts stop at the first match, so a component
  // lands in one list at most.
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

  // Rebuilds all lists and batches from scratch, so objects destroyed since the last frame leave
  // no pointer behind. The scene tree must not change between this call and the end of the frame.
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
    // Lower depths draw first and higher ones over them; the stable sort keeps cameras of equal
    // depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });

    // Empties the matrices but keeps the batches, so a steady scene reuses their memory from frame
    // to frame.
    for (auto& [_, batch] : batches) batch.models.clear();
    for (Renderer* renderer : renderers) {
      std::shared_ptr<Mesh> mesh;
      // A skinned renderer carries its mesh itself; others take it from the mesh filter beside
      // them. With no mesh or no material the renderer is skipped without a warning.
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

  // Uploads the batch's matrices and draws them all in one call. The mesh program must be in use,
  // and blending and depth writing are the caller's choice.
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
    // Batches whose meshes share a shape and size also share this instance buffer. That works
    // because it is refilled right before each draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.models.size() * sizeof(glm::mat4)), batch.models.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.models.size()));
    ++stats.drawCalls;
    // Counts per camera: ten boxes in one batch seen by two cameras add 2 draw calls and 20
    // instances.
    stats.instances += static_cast<int>(batch.models.size());
  }

  // Draws opaque batches at once and puts transparent ones aside, since these must blend over
  // finished opaque surfaces. They still test depth but don't write it, so they can't cut holes
  // into each other.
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
    // glClear obeys the depth mask, and the clear for a frame without cameras doesn't set it, so
    // each pass that turns it off turns it on again.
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
      // The vertex list is shared by all lines; emptying it keeps its memory and stops one line's
      // corners from reaching the next draw.
      lineVertices.clear();
      if (line->BuildRibbon(view, lineVertices) == 0) continue;
      const bool transparent = IsTransparent(*material);
      // Set for each line, because opaque and transparent lines come mixed, in gathered order and
      // without sorting by distance.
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

  // `right` and `up` are half extents: lengths of 1 and 2 give a quad 2 wide and 4 tall. `uv`
  // holds left, top, right, bottom, so the upper corners take uv.y and the lower ones uv.w. The
  // quad becomes two triangles that share the diagonal from a to c.
  void AddQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 uv, glm::vec4 color) {
    const SpriteVertex a{centre - right - up, {uv.x, uv.w}, color};
    const SpriteVertex b{centre + right - up, {uv.z, uv.w}, color};
    const SpriteVertex c{centre + right + up, {uv.z, uv.y}, color};
    const SpriteVertex d{centre - right + up, {uv.x, uv.y}, color};
    sprites.insert(sprites.end(), {a, b, c, a, c, d});
  }

  // Draws all collected quads in one call, in the order they were added. Particles and labels
  // share the list, so each clears it before filling it. Depth is tested but not written: quads
  // hide behind solid things and blend with each other.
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
    // Birth time is worked out as this clock minus the age, so it stays constant only while ages
    // grow at the clock's pace. Born at 2.0 s, a particle gives 480 at 2.5 s and again at 3.0 s.
    const auto now = static_cast<float>(Time::UnscaledTimeSinceStart());
    for (ParticleSystem* system : particleSystems) {
      const auto ages = system->Emitter().ParticleAges();
      const ParticleEmitterSettings& settings = system->Emitter().Settings();
      const float lifetime = settings.startLifetimeSeconds;
      const glm::vec3 origin = system->GetTransform().Position();
      const float size = settings.startSizeMetres * system->GetTransform().LossyScale().x;
      const ParticleEmissionShape& shape = system->EmissionShape();
      // A surface shape whose frame is null falls back to the system's own position.
      const Transform* surface = shape.IsOnSurface() ? shape.frame.Get() : nullptr;
      std::uint32_t sameBirth = 0;  // place among the particles born at one moment (a burst)
      for (std::size_t i = 0; i < ages.size(); ++i) {
        const float age = ages[i];
        // Counts only neighbours of exactly equal age: three particles of one burst get 0, 1 and
        // 2, and the next different age starts again at 0.
        sameBirth = i > 0 && ages[i - 1] == age ? sameBirth + 1 : 0;
        // Birth time (and place within a burst) seeds the direction, so a particle keeps its
        // path while others die, and the particles of one burst spread apart.
        const auto seed = static_cast<std::uint32_t>(std::lround((now - age) * 240.0f)) + sameBirth * 0x9E3779B9U;
        // On a surface the birth place follows its frame, so flames stay on a walking body.
        const glm::vec3 birth = surface ? surface->TransformPoint(shape.LocalSurfacePoint(seed)) : origin;
        // The position follows from the age alone, so nothing is stored per particle: at 2 m/s and
        // an age of 0.5 s it is 1 m from its birth place, on a straight line.
        const glm::vec3 position = birth + ParticleDirection(seed) * settings.startSpeedMetresPerSecond * age;
        // Opacity falls evenly with age: 0.5 s into a lifetime of 2 s leaves 0.75. The clamp
        // covers ages beyond the lifetime.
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
      // A character size of 0.5 with a line height of 50 pixels gives 0.01, so one line of text is
      // 0.5 m tall.
      const float scale = label->CharacterSize() / font.LineHeight();  // metres per atlas pixel
      // Lines are centred on the object, the block of lines too.
      std::vector<std::pair<std::size_t, std::size_t>> lines{{0, 0}};
      // Splits the text into half-open ranges that leave out the line breaks: "AB\nC" becomes 0 to
      // 2 and 3 to 4. A break at the end adds an empty line, which still counts towards the
      // block's height.
      for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == U'\n') {
          lines.push_back({i + 1, i + 1});
        } else {
          lines.back().second = i + 1;
        }
      }
      const glm::vec3 origin = label->GetTransform().Position();
      const float blockHeight = font.LineHeight() * static_cast<float>(lines.size());
      // Measured upwards from the block's centre. With a line height of 40, an ascent of 30 and
      // two lines, the baselines lie at 10 and -30.
      float baseline = blockHeight * 0.5f - font.Ascent();
      for (const auto& [begin, end] : lines) {
        float width = 0.0f;
        // The width has to be known before the first glyph is placed, hence a pass of its own over
        // the line.
        for (std::size_t i = begin; i < end; ++i) width += font.Find(codes[i]).advance;
        float pen = -width * 0.5f;
        for (std::size_t i = begin; i < end; ++i) {
          const Detail::Glyph& g = font.Find(codes[i]);
          // A glyph without a picture, such as a space, adds no quad but still moves the pen.
          if (g.width > 0.0f) {
            // AddQuad wants the centre: a pen at -10, a left offset of 1 and a width of 8 put it
            // at -5 pixels, before scaling.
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

  void DrawCamera(Camera& camera, int width, int height) {
    const glm::vec4 rect = camera.ViewportRect();
    const int x = static_cast<int>(std::lround(rect.x * static_cast<float>(width)));
    const int y = static_cast<int>(std::lround(rect.y * static_cast<float>(height)));
    // The rectangle is in fractions of the framebuffer: a z of 0.5 on 1280 pixels gives 640. At
    // least one pixel is kept, so the camera is never given a zero size.
    const int w = std::max(static_cast<int>(std::lround(rect.z * static_cast<float>(width))), 1);
    const int h = std::max(static_cast<int>(std::lround(rect.w * static_cast<float>(height))), 1);
    // Comes before the projection matrix is read below, so a projection that depends on the size
    // uses this frame's.
    camera.SetPixelSize(w, h);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering part
    // of the screen would wipe what earlier cameras drew elsewhere.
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
      // Depth stays as well, so what earlier cameras drew can still hide this camera's objects.
      case CameraClearFlags::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const glm::quat rotation = camera.GetTransform().Rotation();
    // The camera's own axes in world space. Quads built on them lie parallel to the view plane, so
    // particles and text face the camera.
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    // Meshes come first because their depth hides the later passes. Particles and labels write no
    // depth, so each later pass blends over the earlier ones where both are visible.
    DrawMeshes(viewProjection, camera.GetTransform().Position());
    DrawLines(viewProjection, {camera.GetTransform().Position(), rotation * glm::vec3(0, 0, 1), camera.Orthographic()});
    DrawParticles(viewProjection, right, up);
    DrawLabels(viewProjection, right, up);
    ui->DrawWorldCanvases(viewProjection);
    ++stats.cameras;
  }
};

GlRenderer::GlRenderer(const std::filesystem::path& contentDir) : _impl(std::make_unique<Impl>(contentDir)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
GlRenderer::~GlRenderer() = default;

// Sets the GL state that the passes rely on but don't set themselves, then draws the cameras in
// depth order and the screen-space canvases over them.
void GlRenderer::DrawFrame(SceneManager& scenes, int widthPixels, int heightPixels) {
  _impl->stats = {};
  _impl->GatherScenes(scenes);
  glEnable(GL_DEPTH_TEST);
  // Lets a surface of equal depth draw over an earlier one.
  glDepthFunc(GL_LEQUAL);
  // Both sides are drawn, so the winding of ribbons and quads doesn't matter.
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, widthPixels, heightPixels);
  // Cameras do the clearing, so without one the old picture would stay under the UI.
  if (_impl->cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* camera : _impl->cameras) _impl->DrawCamera(*camera, widthPixels, heightPixels);
  _impl->ui->DrawScreenCanvases(widthPixels, heightPixels);
}

// Blocks until the GPU has carried out everything issued so far.
void GlRenderer::Finish() { glFinish(); }

// A reference to the live counters: the next DrawFrame overwrites them, so copy the struct to keep
// a frame's numbers.
const RenderStats& GlRenderer::LastFrameStats() const { return _impl->stats; }

}  // namespace Engine
