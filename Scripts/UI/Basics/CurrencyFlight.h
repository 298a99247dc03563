#pragma once

namespace Implementations::UI {

/// The most icons one currency flight shows, whatever the amount.
inline constexpr int kMaxCurrencyIcons = 10;

/// How many icons fly for `amount`: none for a non-positive amount, else the amount up to the cap.
inline int CurrencyIconCount(int amount) { return amount <= 0 ? 0 : (amount < kMaxCurrencyIcons ? amount : kMaxCurrencyIcons); }

/// SmoothStep(a, b, x) = a + (b − a)(3x² − 2x³), x clamped to [0, 1].
float SmoothStep(float a, float b, float x);

}  // namespace Implementations::UI
