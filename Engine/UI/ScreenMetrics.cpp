/*
 * Holds one process-wide screen size and safe area behind static accessors. SetSize discards the
 * previous safe area, so SetSafeArea has to be called after it.
 */
#include "Engine/UI/ScreenMetrics.h"

#include <algorithm>
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

struct State {
  float width = 1080.0f;
  float height = 1920.0f;
  UiRect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

State& Screen() {
  static State state;
  return state;
}

}  // namespace

float ScreenMetrics::Width() { return Screen().width; }
float ScreenMetrics::Height() { return Screen().height; }

void ScreenMetrics::SetSize(float widthPixels, float heightPixels) {
  UiRevision::Bump();
  // The floor of 1 keeps divisions by the size, as in SafeArea::Apply, away from zero.
  Screen().width = std::max(1.0f, widthPixels);
  Screen().height = std::max(1.0f, heightPixels);
  Screen().safeArea = UiRect{0.0f, 0.0f, Screen().width, Screen().height};
}

UiRect ScreenMetrics::SafeArea() { return Screen().safeArea; }

void ScreenMetrics::SetSafeArea(UiRect pixels) {
  UiRevision::Bump();
  // Clips against the size stored at this moment; a later SetSize does not reapply the inset.
  Screen().safeArea = pixels.Intersect(UiRect{0.0f, 0.0f, Screen().width, Screen().height});
}

void ScreenMetrics::Reset() { Screen() = State{}; }

}  // namespace Engine
