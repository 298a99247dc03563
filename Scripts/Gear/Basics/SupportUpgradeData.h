#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IData.h"
#include "Gear/Basics/UpgradeData.h"
#include "Status/Basics/ImposedStatusesAttribute.h"

namespace Implementations::Gear {

/// The levels of one support: entry k of "_upgradeDatas" is level k + 1 (its soft price, its
/// `ShardsPriceAttribute` and its `UpgradeStatsModifierAttribute`), and "_imposedStatuses"
/// names, per level, the statuses a support of at least that level imposes.
class SupportUpgradeData : public Engine::Registered<SupportUpgradeData, Engine::ISerializable, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.SupportUpgradeData, Game";
  using ImposedStatuses = std::vector<std::pair<int, std::shared_ptr<Status::ImposedStatusesAttribute>>>;

  const std::vector<std::shared_ptr<UpgradeData>>& UpgradeDatas() const { return _upgradeDatas; }
  const ImposedStatuses& GetImposedStatuses() const { return _imposedStatuses; }
  void SetUpgradeDatas(std::vector<std::shared_ptr<UpgradeData>> datas) { _upgradeDatas = std::move(datas); }
  void SetImposedStatuses(ImposedStatuses statuses) { _imposedStatuses = std::move(statuses); }

  /// Reads or writes "_upgradeDatas" and "_imposedStatuses" (Key/Value pairs of level and statuses).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<UpgradeData>> _upgradeDatas;
  ImposedStatuses _imposedStatuses;
};

}  // namespace Implementations::Gear
