#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>

namespace Engine {
class PixelImage;
}

// GL objects the renderer's passes make alike. Only the renderer's sources include this.
namespace Engine::Detail {

/// The default font of texts and labels, in the content folder.
inline constexpr const char* kDefaultFontFile = "Fonts/DejaVuSans.ttf";
/// The pixel height the glyph atlases are built at.
inline constexpr int kFontPixels = 48;

/// Compiles and links a built-in shader program; throws `std::runtime_error` with the
/// driver's log when it does not compile or link.
GLuint LinkProgram(const char* vertex, const char* fragment);
/// Uploads an image as an RGBA texture: with mipmaps it repeats (materials), without them
/// it stretches once over its quad (UI sprites, glyph atlases).
GLuint MakeTexture(const PixelImage& image, bool mipmaps);

/// Textures of content files, each read once and uploaded with or without mipmaps. A file
/// that cannot be read gives the fallback texture, with one warning naming it. `Release`
/// deletes what the cache made (never the fallback) while the GL context is current.
class TextureCache {
 public:
  TextureCache(std::filesystem::path contentDir, bool mipmaps) : _contentDir(std::move(contentDir)), _mipmaps(mipmaps) {}

  /// The texture of `file`; the fallback for an empty name or an unreadable file.
  GLuint Get(const std::string& file, GLuint fallback);
  /// The pixel size of a texture the cache made; (1, 1) for any other.
  glm::vec2 PixelSize(GLuint texture) const;
  void Release();

 private:
  std::filesystem::path _contentDir;
  bool _mipmaps;
  std::unordered_map<std::string, GLuint> _byFile;
  std::unordered_map<GLuint, glm::vec2> _sizes;  // of the textures made here
};

}  // namespace Engine::Detail
