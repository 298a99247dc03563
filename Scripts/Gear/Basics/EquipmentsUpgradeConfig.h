#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Gear/Basics/UpgradeData.h"

namespace Implementations::Gear {

/// The upgrade record of every equipment kind and, per weapon type, the item kind whose
/// `DamagePerSecondAttribute` is that type's reference damage per second.
class EquipmentsUpgradeConfig : public Engine::Registered<EquipmentsUpgradeConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.EquipmentsUpgradeConfig, Game";
  /// Weapon type class name (as registered, "Implementations.Items.PistolTypeAttribute, Game") -> item data id.
  using BaseDpsItems = std::vector<std::pair<std::string, std::string>>;

  const std::string& UpgradeDatabaseKey() const { return _upgradeDatabaseKey; }
  const std::vector<std::shared_ptr<UpgradeData>>& UpgradeDatas() const { return _upgradeDatas; }
  const BaseDpsItems& GetBaseDpsItems() const { return _baseDpsItems; }

  void SetUpgradeDatas(std::vector<std::shared_ptr<UpgradeData>> datas) { _upgradeDatas = std::move(datas); }
  void SetBaseDpsItems(BaseDpsItems items) { _baseDpsItems = std::move(items); }

  /// Reads or writes "_upgradeDatabaseKey", "_upgradeDatas" and "_baseDpsItems" (Key/Value
  /// pairs of weapon type name and item data id); a null record fails the read with its path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _upgradeDatabaseKey;
  std::vector<std::shared_ptr<UpgradeData>> _upgradeDatas;
  BaseDpsItems _baseDpsItems;
};

}  // namespace Implementations::Gear
