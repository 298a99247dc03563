#pragma once

#include "Engine/UI/IFontMetrics.h"

namespace Engine {

/// Every character advances `advanceEm` of the font size and lines are
/// `lineHeightEm` of it apart: deterministic metrics for headless layout.
class MonospaceFontMetrics : public IFontMetrics {
 public:
  explicit MonospaceFontMetrics(float advanceEm = 0.5f, float lineHeightEm = 1.2f)
      : _advanceEm(advanceEm), _lineHeightEm(lineHeightEm) {}
  float Advance(std::string_view character, float fontSize) const override;
  float LineHeight(float fontSize) const override;

  /// The metrics used by texts that were given none.
  static const IFontMetrics& Default();

 private:
  float _advanceEm;
  float _lineHeightEm;
};

}  // namespace Engine
