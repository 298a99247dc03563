#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UiRect.h"

namespace Engine {

/// What a content size fitter sizes an axis to.
enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

/// Sizes its element to its content: the minimum or preferred size that the
/// element's layout group, text or layout element asks for, per axis. The
/// layout pass calls `SetLayoutHorizontal`, then `SetLayoutVertical`; derived
/// fitters may adjust the result. Content: "_horizontalFit", "_verticalFit".
class ContentSizeFitter : public Engine::Registered<ContentSizeFitter, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.ContentSizeFitter, Engine";

  FitMode HorizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode mode) { UiRevision::Assign(_horizontalFit, mode); }
  FitMode VerticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode mode) { UiRevision::Assign(_verticalFit, mode); }

  /// Sizes the width as configured.
  virtual void SetLayoutHorizontal() { Fit(Axis::Horizontal); }
  /// Sizes the height as configured.
  virtual void SetLayoutVertical() { Fit(Axis::Vertical); }

  void Serialize(JsonArchive& archive) override;

 protected:
  void Fit(Axis axis);

 private:
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
