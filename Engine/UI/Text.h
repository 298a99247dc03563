#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiRect.h"

namespace Engine {

class IFontMetrics;

/// A rich-text label. The markup tags b, i, u, s, color, size, alpha, mark,
/// sup and sub (with their closing forms) style the text and are never
/// displayed or counted; any other '<' is plain text. Sizes are in canvas
/// units; measurement comes from the font's metrics (`IFontMetrics`), the
/// monospace default when none was given. Content: the graphic's fields,
/// "_text", "_font" (asset key), "_fontSize", "_alignment", "_wrapping",
/// "_autoSize", "_fontSizeMin", "_fontSizeMax", "_maxVisibleCharacters" (-1: all).
class Text : public Engine::Registered<Text, Graphic> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Text, Engine";

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { UiRevision::Assign(_text, std::move(text)); }
  const std::string& Font() const { return _font; }
  void SetFont(std::string key) { UiRevision::Assign(_font, std::move(key)); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { UiRevision::Assign(_fontSize, size); }
  UiAlignment Alignment() const { return _alignment; }
  void SetAlignment(UiAlignment alignment) { UiRevision::Assign(_alignment, alignment); }
  bool Wrapping() const { return _wrapping; }
  void SetWrapping(bool wrapping) { UiRevision::Assign(_wrapping, wrapping); }
  /// With auto size the font size is the largest whole size from min to max at
  /// which the text fits its rectangle (the min when none fits).
  bool AutoSize() const { return _autoSize; }
  void SetAutoSize(bool autoSize, float minSize = 10.0f, float maxSize = 72.0f);
  /// How many displayed characters are shown, from the start; -1 shows all.
  int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int count) { UiRevision::Assign(_maxVisibleCharacters, count < 0 ? -1 : count); }
  /// Uses `metrics` to measure; null goes back to the monospace default.
  void SetFontMetrics(std::shared_ptr<const IFontMetrics> metrics) { UiRevision::Assign(_metrics, std::move(metrics)); }

  /// The text without its markup.
  std::string DisplayedText() const;
  /// The number of displayed characters (code points, markup not counted).
  int DisplayedCharacterCount() const;
  /// The displayed characters that `MaxVisibleCharacters` lets through.
  std::string VisibleText() const;
  /// The font size in use: the authored one, or the fitted one with auto size.
  float EffectiveFontSize() const;
  /// The width of the widest line without wrapping, in canvas units.
  float PreferredWidth() const;
  /// The height of every line, wrapped at the current width when wrapping is on.
  float PreferredHeight() const;
  /// The displayed text broken into lines at explicit breaks and, when wrapping,
  /// between words (a word wider than the line breaks between characters).
  std::vector<std::string> Lines(float fontSize) const;

  /// `text` without its markup tags.
  static std::string StripMarkup(std::string_view text);

  void Serialize(JsonArchive& archive) override;

 private:
  const IFontMetrics& Metrics() const;
  float MeasureWidth(std::string_view line, float fontSize) const;
  std::vector<std::string> BreakLines(float fontSize, float maxWidth) const;

  std::string _text;
  std::string _font;
  float _fontSize = 36.0f;
  UiAlignment _alignment = UiAlignment::UpperLeft;
  bool _wrapping = true;
  bool _autoSize = false;
  float _fontSizeMin = 10.0f;
  float _fontSizeMax = 72.0f;
  int _maxVisibleCharacters = -1;
  std::shared_ptr<const IFontMetrics> _metrics;
};

}  // namespace Engine
