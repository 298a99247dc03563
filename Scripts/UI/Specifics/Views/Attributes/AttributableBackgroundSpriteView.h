#pragma once

#include <string_view>

#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"

#include "Engine/Core/Registered.h"

namespace Implementations::UI {

/// Shows the `BackgroundSpriteAttribute` under the statics tag (no sprite without one).
class AttributableBackgroundSpriteView
    : public Engine::Registered<AttributableBackgroundSpriteView, AttributableSpriteView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableBackgroundSpriteView, Game";

 protected:
  std::string ReadSprite(const Fundamentals::IAttributable& attributable) const override;
};

}  // namespace Implementations::UI
