/*
 * Keeps one fraction from 0 to 1 and pushes it to an optional bar and label whenever it is set or
 * the screen is enabled.
 */
#include "UI/Specifics/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NumberFormat.h"
#include "Engine/UI/Text.h"

namespace Implementations::UI {

void LoadingScreen::SetProgress(float fraction) {
  // NaN is tested first because std::clamp would let it through: comparisons with NaN are false.
  _progress = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
  ShowProgress();
}

void LoadingScreen::OnEnable() {
  // A pooled screen comes back with the last switch's progress: start again at 0.
  _progress = 0.0f;
  ShowProgress();
}

void LoadingScreen::ShowProgress() const {
  if (Engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(_progress);
  // Rounded down, so 0.996 shows as 99% and not as 100%.
  if (Engine::Text* text = _progressText.Get())
    text->SetText(Engine::NumberFormat::Fixed(std::floor(_progress * 100.0f), 0) + "%");
}

void LoadingScreen::Serialize(Engine::JsonArchive& archive) {
  UiElement::Serialize(archive);
  archive.Field("_progressFill", _progressFill);
  archive.Field("_progressText", _progressText);
}

}  // namespace Implementations::UI
