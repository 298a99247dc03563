#include "UI/Specifics/LoadingScreen.h"

#include <algorithm>

namespace Implementations::UI {

void LoadingScreen::SetProgress(float fraction) { _progress = std::clamp(fraction, 0.0f, 1.0f); }

}  // namespace Implementations::UI
