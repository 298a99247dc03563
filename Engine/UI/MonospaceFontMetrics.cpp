/*
 * Computes text metrics as fixed multiples of the font size, ignoring the character, so equal
 * input measures equally on every machine.
 */
#include "Engine/UI/MonospaceFontMetrics.h"

namespace Engine {

float MonospaceFontMetrics::Advance(std::string_view, float fontSize) const { return _advanceEm * fontSize; }

float MonospaceFontMetrics::LineHeight(float fontSize) const { return _lineHeightEm * fontSize; }

const IFontMetrics& MonospaceFontMetrics::Default() {
  static const MonospaceFontMetrics metrics;
  return metrics;
}

}  // namespace Engine
