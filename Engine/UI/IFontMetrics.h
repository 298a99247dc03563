#pragma once

#include <string_view>

namespace Engine {

/// How wide and tall the glyphs of a font are, which is all layout needs of a
/// font. The window's font renderer implements it with real glyph metrics;
/// headless layout uses `MonospaceFontMetrics`.
class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;
  /// The horizontal advance of one character (a UTF-8 code point's bytes) at
  /// `fontSize`, in canvas units.
  virtual float Advance(std::string_view character, float fontSize) const = 0;
  /// The distance between two baselines at `fontSize`, in canvas units.
  virtual float LineHeight(float fontSize) const = 0;
};

}  // namespace Engine
