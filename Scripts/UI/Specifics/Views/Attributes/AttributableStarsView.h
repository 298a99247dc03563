#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Image;
}

namespace Implementations::UI {

class TwinklEffect;

/// Shows a level (under the statics tag) as stars: the first `level` stars,
/// the last of them twinkling, on the common background; a level above the
/// number of stars shows the ultimate container and background and twinkles
/// the ultimate star instead. Without a level every star and both containers
/// are hidden. Content: the element's fields, "_stars", "_twinklEffects",
/// "_ultimateTwinklEffects", "_starsContainer", "_ultimateStarsContainer",
/// "_bg", "_commonBG", "_ultimateBG" (sprite keys).
class AttributableStarsView : public Engine::Registered<AttributableStarsView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableStarsView, Game";

  struct Parts {
    std::vector<Engine::ObjectHandle> stars;
    std::vector<Engine::ComponentHandle<TwinklEffect>> twinkles;
    Engine::ComponentHandle<TwinklEffect> ultimateTwinkle;
    Engine::ObjectHandle starsContainer;
    Engine::ObjectHandle ultimateStarsContainer;
    Engine::ComponentHandle<Engine::Image> background;
    std::string commonBackground;
    std::string ultimateBackground;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Parts _parts;
};

}  // namespace Implementations::UI
