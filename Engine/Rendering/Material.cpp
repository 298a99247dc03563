/*
 * Stores a material's properties in one map per kind, looked up by name, and its keywords in a
 * list without duplicates. The getters search without inserting, so asking for an unset name
 * yields a default and does not make HasProperty true. Serialize moves the same members in both
 * directions and restores the uniqueness of the keywords after a read, because the archive fills
 * the list without going through EnableKeyword.
 */
#include "Engine/Rendering/Material.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void Material::EnableKeyword(const std::string& keyword) {
  if (!IsKeywordEnabled(keyword)) _keywords.push_back(keyword);
}

// Disabling a keyword that is not enabled changes nothing.
void Material::DisableKeyword(const std::string& keyword) { std::erase(_keywords, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

float Material::GetFloat(const std::string& name) const {
  auto found = _floats.find(name);
  return found == _floats.end() ? 0.0f : found->second;
}

glm::vec4 Material::GetColor(const std::string& name) const {
  auto found = _colors.find(name);
  return found == _colors.end() ? glm::vec4(1.0f) : found->second;
}

glm::vec4 Material::GetVector(const std::string& name) const {
  auto found = _vectors.find(name);
  return found == _vectors.end() ? glm::vec4(0.0f) : found->second;
}

std::string Material::GetTexture(const std::string& name) const {
  auto found = _textures.find(name);
  return found == _textures.end() ? std::string() : found->second;
}

glm::vec2 Material::GetTextureOffset(const std::string& name) const {
  auto found = _textureOffsets.find(name);
  return found == _textureOffsets.end() ? glm::vec2(0.0f) : found->second;
}

bool Material::HasProperty(const std::string& name) const {
  // Texture offsets do not count: a name that has just an offset is reported as not set.
  return _floats.contains(name) || _colors.contains(name) || _vectors.contains(name) || _textures.contains(name);
}

void Material::Serialize(JsonArchive& archive) {
  archive.Field("_shader", _shader);
  archive.Field("_keywords", _keywords);
  archive.Field("_floats", _floats);
  archive.Field("_colors", _colors);
  archive.Field("_vectors", _vectors);
  archive.Field("_textures", _textures);
  archive.Field("_textureOffsets", _textureOffsets);
  if (archive.IsReading()) {
    // Keywords are a set: a repeated one counts once.
    std::vector<std::string> unique;
    // Keeps the first occurrence and the order, so A, B, A becomes A, B.
    for (const std::string& keyword : _keywords)
      if (std::find(unique.begin(), unique.end(), keyword) == unique.end()) unique.push_back(keyword);
    _keywords = std::move(unique);
  }
}

}  // namespace Engine
