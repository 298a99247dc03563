#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Engine/Rendering/PixelImage.h"

namespace Engine::Detail {

/// Where one character sits in the atlas and how it is placed on a line, in pixels of the atlas's font size.
struct Glyph {
  float advance = 0.0f;                  ///< pen movement to the next character
  float left = 0.0f;                     ///< from the pen to the bitmap's left edge
  float top = 0.0f;                      ///< from the baseline up to the bitmap's top edge
  float width = 0.0f;                    ///< the bitmap's size
  float height = 0.0f;
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  ///< atlas coordinates, v from the top
};

/// The Latin-1 characters of one font rendered once by FreeType into one
/// coverage image (alpha in every channel), with their metrics.
class GlyphAtlas {
 public:
  /// Renders the font at `pixelHeight`; throws `std::runtime_error` naming the font file when it cannot be read.
  GlyphAtlas(const std::filesystem::path& fontFile, int pixelHeight);

  const PixelImage& Atlas() const { return _atlas; }
  /// Distance between two baselines, in pixels.
  float LineHeight() const { return _lineHeight; }
  /// Height of capitals above the baseline, in pixels.
  float Ascent() const { return _ascent; }
  /// The glyph of a code point; characters the atlas lacks come out as '?'.
  const Glyph& Find(char32_t codePoint) const;
  /// The code points of UTF-8 text; a broken sequence gives '?' for each bad byte.
  static std::vector<char32_t> Decode(std::string_view utf8);

 private:
  PixelImage _atlas;
  std::array<Glyph, 256> _glyphs{};
  float _lineHeight = 0.0f;
  float _ascent = 0.0f;
};

}  // namespace Engine::Detail
