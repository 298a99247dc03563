#pragma once

#include <epoxy/gl.h>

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

}  // namespace Engine::Detail
