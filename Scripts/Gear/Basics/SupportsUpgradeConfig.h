#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Gear/Basics/SupportUpgradeData.h"

namespace Implementations::Gear {

/// The levels of each support, by the data id of its support item.
class SupportsUpgradeConfig : public Engine::Registered<SupportsUpgradeConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.SupportsUpgradeConfig, Game";
  using Datas = std::vector<std::pair<std::string, std::shared_ptr<SupportUpgradeData>>>;

  const Datas& SupportsUpgradesData() const { return _supportsUpgradesData; }
  void SetSupportsUpgradesData(Datas datas) { _supportsUpgradesData = std::move(datas); }
  /// The support's levels, or null.
  std::shared_ptr<SupportUpgradeData> Find(const std::string& itemId) const;

  /// Reads or writes "_supportsUpgradesData" (Key/Value pairs); a null entry fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Datas _supportsUpgradesData;
};

}  // namespace Implementations::Gear
