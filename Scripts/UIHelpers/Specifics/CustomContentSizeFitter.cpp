/*
 * Lets the engine's fitter size the element, then cuts the result down to the enabled limits.
 * Setters that change a value rerun both passes.
 */
#include "UIHelpers/Specifics/CustomContentSizeFitter.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UIHelpers {

void CustomContentSizeFitter::SetLimitWidth(bool limit) {
  if (_limitWidth == limit) return;
  _limitWidth = limit;
  ForceRebuild();
}

void CustomContentSizeFitter::SetMaxWidth(float width) {
  if (_maxWidth == width) return;
  _maxWidth = width;
  ForceRebuild();
}

void CustomContentSizeFitter::SetLimitHeight(bool limit) {
  if (_limitHeight == limit) return;
  _limitHeight = limit;
  ForceRebuild();
}

void CustomContentSizeFitter::SetMaxHeight(float height) {
  if (_maxHeight == height) return;
  _maxHeight = height;
  ForceRebuild();
}

void CustomContentSizeFitter::ForceRebuild() {
  // Width is settled before height, since the height of content such as wrapped text can depend on
  // the width.
  SetLayoutHorizontal();
  SetLayoutVertical();
}

void CustomContentSizeFitter::SetLayoutHorizontal() {
  ContentSizeFitter::SetLayoutHorizontal();
  // Clamping has to follow the base pass, which would otherwise overwrite the limited size. It
  // also means the vertical pass starts from a width already within its limit.
  ClampToLimits();
}

void CustomContentSizeFitter::SetLayoutVertical() {
  ContentSizeFitter::SetLayoutVertical();
  ClampToLimits();
}

void CustomContentSizeFitter::ClampToLimits() {
  Engine::RectTransform* rect = GetComponent<Engine::RectTransform>();
  if (rect == nullptr) return;
  // Limits only shrink: with a maximum of 500, a width of 620 becomes 500 and one of 300 stays.
  if (_limitWidth && rect->Size(Engine::Axis::Horizontal) > _maxWidth)
    rect->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, _maxWidth);
  if (_limitHeight && rect->Size(Engine::Axis::Vertical) > _maxHeight)
    rect->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, _maxHeight);
}

void CustomContentSizeFitter::Serialize(Engine::JsonArchive& archive) {
  ContentSizeFitter::Serialize(archive);
  archive.Field("limitWidth", _limitWidth);
  archive.Field("maxWidth", _maxWidth);
  archive.Field("limitHeight", _limitHeight);
  archive.Field("maxHeight", _maxHeight);
}

}  // namespace Implementations::UIHelpers
