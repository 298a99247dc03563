#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A material's state: shader name, enabled shader keywords and named float,
/// colour, vector and texture properties. Held for the window to draw and for tests to read.
/// Content form: {"$type": "Engine.Material, Engine", "_shader", "_keywords",
/// "_floats", "_colors", "_vectors", "_textures", "_textureOffsets"}; colours and vectors
/// are [r, g, b, a], textures are image files relative to the content folder, texture
/// offsets are [u, v] added to a texture's coordinates.
///
/// The window draws "Standard" (and any other shader name) lit and "Unlit" unlit, with
/// "_Color" times the "_MainTex" texture, "_Whiteness" (0 to 1) blending towards white
/// and the "USE_GLOW" keyword brightening it; "_MainTex" moves by its texture offset. A colour alpha below 1 or the "_TRANSPARENT"
/// keyword draws it blended, after the opaque ones.
class Material : public Engine::Registered<Material, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Material, Engine";

  Material() = default;
  /// A copy with the same shader, keywords and properties (a material instance).
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& Shader() const { return _shader; }
  void SetShader(std::string shader) { _shader = std::move(shader); }

  /// Turns a shader keyword on; doing it twice keeps one.
  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  /// Enabled keywords, in the order they were first enabled.
  const std::vector<std::string>& Keywords() const { return _keywords; }

  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  /// The float property, or 0 when unset.
  float GetFloat(const std::string& name) const;
  void SetColor(const std::string& name, glm::vec4 rgba) { _colors[name] = rgba; }
  /// The colour property, or opaque white when unset.
  glm::vec4 GetColor(const std::string& name) const;
  void SetVector(const std::string& name, glm::vec4 value) { _vectors[name] = value; }
  /// The vector property, or zero when unset.
  glm::vec4 GetVector(const std::string& name) const;
  void SetTexture(const std::string& name, std::string file) { _textures[name] = std::move(file); }
  /// The texture property's file, or empty when unset.
  std::string GetTexture(const std::string& name) const;
  /// Shifts the texture coordinates of texture `name` (1 is one repeat of the texture).
  void SetTextureOffset(const std::string& name, glm::vec2 offset) { _textureOffsets[name] = offset; }
  /// The texture's offset, or zero when unset.
  glm::vec2 GetTextureOffset(const std::string& name) const;
  /// True when any property of the name is set.
  bool HasProperty(const std::string& name) const;

  void Serialize(JsonArchive& archive) override;

 private:
  std::string _shader;
  std::vector<std::string> _keywords;
  std::map<std::string, float> _floats;
  std::map<std::string, glm::vec4> _colors;
  std::map<std::string, glm::vec4> _vectors;
  std::map<std::string, std::string> _textures;
  std::map<std::string, glm::vec2> _textureOffsets;
};

}  // namespace Engine
