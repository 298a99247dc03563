/*
 * Strips markup from a label, breaks the rest into lines and measures it. The queries start from
 * DisplayedText, which removes the known tags; BreakLines then splits that by code point using the
 * advances of the current metrics. Lines, the auto-size search and the preferred sizes build on
 * BreakLines, differing in the font size and width they pass. Nothing is cached, so each query
 * strips and measures the text again.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/MonospaceFontMetrics.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 10> kMarkupTags{"b",    "i",     "u",    "s",   "color",
                                                       "size", "alpha", "mark", "sup", "sub"};

// The length of a markup tag starting at `at` (a '<'), or 0 when it is plain text.
std::size_t MarkupLength(std::string_view text, std::size_t at) {
  // Takes the text up to the next '>', drops a leading '/' and compares the part before '='
  // exactly: "<color=red>" gives 11, "</b>" gives 4, and "<B>" or "<hello>" gives 0.
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return 0;
  std::string_view inside = text.substr(at + 1, close - at - 1);
  if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
  const std::size_t nameEnd = inside.find('=');
  const std::string_view name = inside.substr(0, nameEnd);
  return std::find(kMarkupTags.begin(), kMarkupTags.end(), name) != kMarkupTags.end() ? close - at + 1 : 0;
}

// Bytes of the UTF-8 code point whose lead byte is `lead`.
std::size_t CodePointLength(unsigned char lead) {
  // Checked from the longest form down; ASCII and stray continuation bytes (0x80 to 0xBF) count as
  // one byte, so a walk over the text keeps advancing.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

template <class Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
  for (std::size_t i = 0; i < text.size();) {
    // A sequence cut off at the end of the text is shortened to the bytes that remain.
    const std::size_t length = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
    visit(text.substr(i, length));
    i += length;
  }
}

}  // namespace

void Text::SetAutoSize(bool autoSize, float minSize, float maxSize) {
  UiRevision::Bump();
  _autoSize = autoSize;
  _fontSizeMin = std::min(minSize, maxSize);
  _fontSizeMax = std::max(minSize, maxSize);
}

std::string Text::StripMarkup(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<')
      if (const std::size_t tag = MarkupLength(text, i); tag > 0) {
        i += tag;
        continue;
      }
    plain += text[i++];
  }
  return plain;
}

std::string Text::DisplayedText() const { return StripMarkup(_text); }

int Text::DisplayedCharacterCount() const {
  int count = 0;
  ForEachCodePoint(DisplayedText(), [&](std::string_view) { ++count; });
  return count;
}

// Cuts by code point, so a multi-byte character is kept whole or dropped. Lines works from the
// whole displayed text instead, so revealing characters one by one does not move the line breaks.
std::string Text::VisibleText() const {
  const std::string displayed = DisplayedText();
  if (_maxVisibleCharacters < 0) return displayed;
  std::string visible;
  int left = _maxVisibleCharacters;
  ForEachCodePoint(displayed, [&](std::string_view character) {
    if (left-- > 0) visible += character;
  });
  return visible;
}

const IFontMetrics& Text::Metrics() const { return _metrics ? *_metrics : MonospaceFontMetrics::Default(); }

float Text::MeasureWidth(std::string_view line, float fontSize) const {
  float width = 0.0f;
  ForEachCodePoint(line, [&](std::string_view character) { width += Metrics().Advance(character, fontSize); });
  return width;
}

// Greedy wrapping: characters gather in a word, and a space or the paragraph's end moves it to the
// line, or to a new one when it would overflow. With advances of 10 and a maxWidth of 50, "ab cd
// ef" gives "ab cd" (exactly 50 still fits) and "ef".
std::vector<std::string> Text::BreakLines(float fontSize, float maxWidth) const {
  std::vector<std::string> lines;
  const std::string displayed = DisplayedText();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = displayed.find('\n', start);
    const std::string_view paragraph =
        std::string_view(displayed).substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    float lineWidth = 0.0f;
    std::string word;
    float wordWidth = 0.0f;
    auto flushWord = [&] {
      if (word.empty()) return;
      if (!line.empty() && lineWidth + wordWidth > maxWidth) {
        // Spaces at the break are dropped, so they neither show nor widen the finished line.
        while (!line.empty() && line.back() == ' ') {
          lineWidth -= Metrics().Advance(" ", fontSize);
          line.pop_back();
        }
        lines.push_back(std::move(line));
        line.clear();
        lineWidth = 0.0f;
      }
      line += word;
      lineWidth += wordWidth;
      word.clear();
      wordWidth = 0.0f;
    };
    ForEachCodePoint(paragraph, [&](std::string_view character) {
      const float advance = Metrics().Advance(character, fontSize);
      if (character == " ") {
        flushWord();
        line += ' ';
        lineWidth += advance;
        return;
      }
      // A word that cannot fit even on its own line breaks between characters.
      if (line.empty() && !word.empty() && wordWidth + advance > maxWidth) {
        lines.push_back(std::move(word));
        word.clear();
        wordWidth = 0.0f;
      }
      word += character;
      wordWidth += advance;
    });
    flushWord();
    // Pushed even when empty: an empty text gives one line and "a\n\nb" gives three.
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Text::Lines(float fontSize) const {
  const RectTransform* rect = GetComponent<RectTransform>();
  const bool wrap = _wrapping && rect != nullptr;
  // No width exceeds infinity, so without wrapping just the explicit breaks split the text.
  return BreakLines(fontSize, wrap ? rect->Size(Axis::Horizontal) : INFINITY);
}

float Text::EffectiveFontSize() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!_autoSize || rect == nullptr) return _fontSize;
  const float width = rect->Size(Axis::Horizontal);
  const float height = rect->Size(Axis::Vertical);
  // With 10 to 72 this tries 72, 71 and so on down to 11; 10 is returned untested when none of
  // them fits.
  for (float size = std::floor(_fontSizeMax); size > _fontSizeMin; size -= 1.0f) {
    const std::vector<std::string> lines = BreakLines(size, _wrapping ? width : INFINITY);
    bool fits = static_cast<float>(lines.size()) * Metrics().LineHeight(size) <= height;
    for (const std::string& line : lines) fits = fits && MeasureWidth(line, size) <= width;
    if (fits) return size;
  }
  return _fontSizeMin;
}

float Text::PreferredWidth() const {
  float widest = 0.0f;
  // Uses the authored size even with auto size, so the result does not depend on the current
  // rectangle.
  for (const std::string& line : BreakLines(_fontSize, INFINITY))
    widest = std::max(widest, MeasureWidth(line, _fontSize));
  return widest;
}

float Text::PreferredHeight() const {
  const float size = EffectiveFontSize();
  return static_cast<float>(Lines(size).size()) * Metrics().LineHeight(size);
}

void Text::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  Graphic::Serialize(archive);
  archive.Field("_text", _text);
  archive.Field("_font", _font);
  archive.Field("_fontSize", _fontSize);
  archive.Field("_alignment", _alignment);
  archive.Field("_wrapping", _wrapping);
  archive.Field("_autoSize", _autoSize);
  archive.Field("_fontSizeMin", _fontSizeMin);
  archive.Field("_fontSizeMax", _fontSizeMax);
  archive.Field("_maxVisibleCharacters", _maxVisibleCharacters);
  // Turns a loaded negative count into -1.
  SetMaxVisibleCharacters(_maxVisibleCharacters);
}

}  // namespace Engine
