#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Items/Basics/ItemsManager.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Levels {

/// The pickup of an item dropped in the level (pooled). Its authored `ParametersTag` holds
/// the item it shows (`ItemAttribute`), the amount (`AmountAttribute`) and a
/// `UniqueIdAttribute`. The item is shown by the label "_label": the item's name and
/// amount, as the renderer draws no item icons.
class GameplayDrop : public Engine::Registered<GameplayDrop, Fundamentals::AttributableSceneObject>,
                     public Engine::Injectable<GameplayDrop> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.GameplayDrop, Game";

  void Construct(Items::ItemsManager& itemsManager) { _itemsManager = &itemsManager; }

  /// Shows the reward: sets the item id and the amount (unforced, within the attribute's
  /// bounds; each attribute is added when the pickup lacks it), and the label's text.
  void SetReward(const Rewards::ItemReward& itemReward);
  /// The item id shown, "" when none.
  std::string ItemId() const;
  /// The amount shown, 0 when none.
  int Amount() const;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::TextLabel> _label;
  Items::ItemsManager* _itemsManager = nullptr;
};

}  // namespace Implementations::Levels
