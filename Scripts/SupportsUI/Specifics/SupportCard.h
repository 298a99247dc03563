#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Implementations::Gear {
class SupportsUpgradeManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::SupportsUI {

/// One support's card on the main menu: the owned support item (its views), its spare copies
/// against the shards the next level needs ("2/5", or "MAX" at the highest level) with a fill
/// of the same fraction, coloured and marked with the arrow while an upgrade is possible now.
/// A click opens the support upgrade popup (layer 10) for the card's item, once per tap. Every
/// support upgrade refreshes a filled card. Content: the container's fields, "_supportItemId"
/// (the support item's data id), "_button" (engine button), "_content" (the filled look), "_emptyBG" (the empty look), "_upgradeArrow",
/// "_shardsText", "_progressImage" (a filled image), "_canUpgrdeColor", "_canNotUpgrdeColor".
class SupportCard : public Engine::Injectable<SupportCard, Engine::Registered<SupportCard, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.SupportsUI.SupportCard, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, Inventories::InventoriesManager& inventoriesManager,
                 std::shared_ptr<Gear::SupportsUpgradeManager> supportsUpgradeManager);

  /// Shows the owned support item, the filled look and its shards.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  /// The filled look (true) or the empty one.
  void SwitchContent(bool filled);
  /// Writes the shards, the fill, its colour and the arrow.
  Engine::Task<> UpdateShards();
  void ClickHandler();

  /// The support item's data id, "" without an item.
  std::string DataId() const;
  /// The support item the card is for (content).
  const std::string& SupportItemId() const { return _supportItemId; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> OpenPopup();

  std::string _supportItemId;
  Engine::ComponentHandle<Engine::Button> _button;
  Engine::ObjectHandle _content, _emptyBG, _upgradeArrow;
  Engine::ComponentHandle<Engine::Text> _shardsText;
  Engine::ComponentHandle<Engine::Image> _progressImage;
  glm::vec4 _canUpgrdeColor{0.3f, 0.8f, 0.2f, 1.0f};
  glm::vec4 _canNotUpgrdeColor{0.25f, 0.55f, 0.95f, 1.0f};
  std::shared_ptr<UI::UiManager> _uiManager;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;  // the run's, kept without owning it
  std::shared_ptr<Gear::SupportsUpgradeManager> _supportsUpgradeManager;
  Engine::SubscriptionToken _clickToken, _upgradeToken;
  int _shardsGeneration = 0;  // a refresh of an older state leaves the views to the newer one
  bool _isOpening = false;
};

}  // namespace Implementations::SupportsUI
