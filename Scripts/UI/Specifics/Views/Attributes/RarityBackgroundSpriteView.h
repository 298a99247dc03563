#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"

namespace Implementations::UI {

/// Shows the sprite that `_sprites` gives the item kind's rarity (under the statics
/// tag); no sprite without a rarity or for a rarity not in the map. The map is keyed by
/// rarity class. Content: the sprite view's fields, "_sprites" (Key/Value pairs of a
/// rarity and a sprite key).
class RarityBackgroundSpriteView : public Engine::Registered<RarityBackgroundSpriteView, AttributableSpriteView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.RarityBackgroundSpriteView, Game";

  using Sprites = std::vector<std::pair<std::shared_ptr<Items::RarityAttribute>, std::string>>;
  void SetSprites(Sprites sprites) { _sprites = std::move(sprites); }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  std::string ReadSprite(const Fundamentals::IAttributable& attributable) const override;

 private:
  Sprites _sprites;
};

}  // namespace Implementations::UI
