#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "UI/Specifics/Views/AbstractDataView.h"
#include "UnitViews/Specifics/TextInstance.h"

namespace Implementations::Assets {
class AssetsManager;
}  // namespace Implementations::Assets

namespace Implementations::Items {
class ItemsManager;
}  // namespace Implementations::Items

namespace Implementations::UnitViews {

/// The floating text of an item the player picked up. Bound to an `ItemReward`
/// (other data is ignored), it takes a `TextInstance` from "_contract" under
/// "_spawnPoint", at the spawn point's x and z and the view's own height, and
/// writes "+ NAME" for one piece or "+N NAME" for more, in the colour of the
/// item's rarity ("_colors", white when the item has none or its rarity has no
/// colour; an item the registry does not know shows its id). The text rises
/// "_moveY" metres over 0.8 of "_objectLifetime" (quadratic ease-out), starts
/// fading at 0.35 of it for the remaining 0.65 (quadratic ease-in) and then goes
/// back to its pool. Content: the element's fields, "_contract", "_spawnPoint",
/// "_moveY" (5), "_objectLifetime" (5), "_colors" (rarity type name to colour).
class PlayerItemReceiveView
    : public Engine::Injectable<PlayerItemReceiveView,
                                Engine::Registered<PlayerItemReceiveView, UI::AbstractDataView>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.PlayerItemReceiveView, Game";
  using Contract = ::Services::Assets::ReferenceInstantiateContract<TextInstance>;

  void Construct(Assets::AssetsManager& assetsManager, Items::ItemsManager& itemsManager) {
    _assetsManager = &assetsManager;
    _itemsManager = &itemsManager;
  }

  /// The text for `amount` pieces of an item named `name`: "+ name" below 2, else "+amount name".
  static std::string PickUpText(const std::string& name, int amount);

  void SetContract(std::shared_ptr<Contract> contract) { _contract = std::move(contract); }

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct RarityColor {
    std::string rarity;  // the registered type name of a rarity attribute
    glm::vec4 color{1.0f};
    void Serialize(Engine::JsonArchive& archive);
  };

  Engine::Task<> ShowText(std::string text, glm::vec4 color);

  std::shared_ptr<Contract> _contract;
  Engine::ComponentHandle<Engine::Transform> _spawnPoint;
  float _moveY = 5.0f;
  float _objectLifetime = 5.0f;
  std::vector<RarityColor> _colors;
  std::shared_ptr<Fundamentals::IData> _lastData;
  Assets::AssetsManager* _assetsManager = nullptr;
  Items::ItemsManager* _itemsManager = nullptr;
};

}  // namespace Implementations::UnitViews
