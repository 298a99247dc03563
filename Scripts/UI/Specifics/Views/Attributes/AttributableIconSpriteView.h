#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"

namespace Implementations::UI {

/// Shows the `IconSpriteAttribute` under the statics tag (no sprite without one).
class AttributableIconSpriteView : public AttributableSpriteView {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableIconSpriteView, Game";
  using RegisteredBases = Engine::BasesOf<AttributableIconSpriteView, AttributableSpriteView>;

 protected:
  std::string ReadSprite(const Fundamentals::IAttributable& attributable) const override;
};

}  // namespace Implementations::UI
