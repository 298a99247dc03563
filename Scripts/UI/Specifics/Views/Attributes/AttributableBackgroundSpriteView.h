#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"

namespace Implementations::UI {

/// Shows the `BackgroundSpriteAttribute` under the statics tag (no sprite without one).
class AttributableBackgroundSpriteView : public AttributableSpriteView {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableBackgroundSpriteView, Game";
  using RegisteredBases = Engine::BasesOf<AttributableBackgroundSpriteView, AttributableSpriteView>;

 protected:
  std::string ReadSprite(const Fundamentals::IAttributable& attributable) const override;
};

}  // namespace Implementations::UI
