#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Implementations::UnitViews {

/// A unit's health bar: bound to a unit (other data is ignored), it fills its
/// image to health / maximum health and writes the health in its label in the
/// general number form (37.5 as "37.5", 40 as "40"). Either part may be left out.
/// Content: the element's fields, "_taskCounterLabel" (text), "_progressImage"
/// (a filled image).
class UnitHealthView : public Engine::Registered<UnitHealthView, UI::AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.UnitHealthView, Game";

  /// The general number form of a health value: up to six significant digits, no trailing zeros.
  static std::string HealthText(float health);

  /// Sets the label and the fill (either may be null), as content does.
  void SetLinks(Engine::Text* label, Engine::Image* fill);
  Engine::Image* ProgressImage() const;

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _taskCounterLabel;
  Engine::ComponentHandle<Engine::Image> _progressImage;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::UnitViews
