/*
 * Renders a font's characters into one square image and turns UTF-8 text into the code points used
 * to look them up. The constructor does all the FreeType work and closes the library again, so
 * later lookups touch only the stored pixels and metrics. A glyph with zero advance marks a
 * character as absent, and Find then answers with '?'. The constructor therefore refuses a font
 * that leaves '?' without an advance.
 */
#include "Engine/Rendering/Detail/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Detail {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kPadding = 2;  // empty pixels round each glyph, so filtering never bleeds

}  // namespace

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile, int pixelHeight) : _atlas(kAtlasSize, kAtlasSize) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType for the font " + fontFile.string());
  FT_Face face = nullptr;
  if (FT_New_Face(library, fontFile.string().c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    throw std::runtime_error("cannot read the font " + fontFile.string() + " (missing or not a font file)");
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
  // FreeType gives these metrics in 1/64 pixel, so a height of 3584 becomes 56 pixels.
  _lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
  _ascent = static_cast<float>(face->size->metrics.ascender) / 64.0f;

  int penX = kPadding;
  int penY = kPadding;
  int rowHeight = 0;
  std::vector<std::uint8_t>& pixels = _atlas.Pixels();
  for (char32_t code = 32; code < 256; ++code) {
    if (code >= 127 && code < 160) continue;  // control characters
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const int w = static_cast<int>(slot->bitmap.width);
    const int h = static_cast<int>(slot->bitmap.rows);
    // Glyphs fill rows from left to right, and each row is as tall as its tallest glyph. With penX
    // at 1000, a glyph 30 wide needs 1032 pixels, more than 1024, so it starts a new row.
    if (penX + w + kPadding > kAtlasSize) {
      penX = kPadding;
      penY += rowHeight + kPadding;
      rowHeight = 0;
    }
    if (penY + h + kPadding > kAtlasSize) break;  // the atlas is full; the rest come out as '?'
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint8_t coverage = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        std::uint8_t* p = &pixels[(static_cast<std::size_t>(penY + y) * kAtlasSize + penX + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = coverage;
      }
    }
    Glyph& glyph = _glyphs[code];
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.left = static_cast<float>(slot->bitmap_left);
    glyph.top = static_cast<float>(slot->bitmap_top);
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    glyph.u0 = static_cast<float>(penX) / kAtlasSize;
    glyph.v0 = static_cast<float>(penY) / kAtlasSize;
    glyph.u1 = static_cast<float>(penX + w) / kAtlasSize;
    glyph.v1 = static_cast<float>(penY + h) / kAtlasSize;
    penX += w + kPadding;
    rowHeight = std::max(rowHeight, h);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (_glyphs['?'].advance == 0.0f) throw std::runtime_error("the font " + fontFile.string() + " has no '?' glyph");
}

const Glyph& GlyphAtlas::Find(char32_t codePoint) const {
  if (codePoint < _glyphs.size() && _glyphs[codePoint].advance > 0.0f) return _glyphs[codePoint];
  return _glyphs['?'];
}

std::vector<char32_t> GlyphAtlas::Decode(std::string_view utf8) {
  std::vector<char32_t> codes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // The high bits of the lead byte give the sequence length; 0 marks a stray continuation byte
    // or an impossible lead.
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives E9.
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      codes.push_back(U'?');
      // Moving on by one byte, not the claimed length, lets a valid character right after a broken
      // lead still be decoded.
      ++i;
      continue;
    }
    codes.push_back(code);
    i += length;
  }
  return codes;
}

}  // namespace Engine::Detail
