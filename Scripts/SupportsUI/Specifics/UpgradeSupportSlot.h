#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Engine {
class Text;
}
namespace Implementations::Gear {
class UpgradeData;
}

namespace Implementations::SupportsUI {

/// One unlock row of the support upgrade popup: "LVL {L}" of the level that unlocks it, its
/// description, and the lock while the support is below that level. Content: "_descriptionText",
/// "_levelText", "_lockIcon", "_lockedOverlay".
class UpgradeSupportSlot : public Engine::Registered<UpgradeSupportSlot, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.SupportsUI.UpgradeSupportSlot, Game";

  /// Shows `upgradeData` for a support at `level`; null data shows nothing and hides the row.
  void Initialize(const std::shared_ptr<Gear::UpgradeData>& upgradeData, int level);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _descriptionText, _levelText;
  Engine::ObjectHandle _lockIcon, _lockedOverlay;
};

}  // namespace Implementations::SupportsUI
