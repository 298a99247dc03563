#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Customizations/Basics/CustomizationOptionData.h"
#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/AttributableAssetData.h"

namespace Implementations::Customizations {

/// One customisable place of the menu room: its `StaticsTag` `IdAttribute` is the place's
/// id, "_options" what it can show. The options are a list of their own because a tag holds
/// one attribute per class, and every option is of one class.
class CustomizationData : public Engine::Registered<CustomizationData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Customizations.CustomizationData, Game";

  /// The place's id, "" when it has none.
  std::string Id() const;
  /// The options in authored order.
  const std::vector<std::shared_ptr<CustomizationOptionData>>& Options() const { return _options; }
  void SetOptions(std::vector<std::shared_ptr<CustomizationOptionData>> options) { _options = std::move(options); }

  /// Reads the attributes and "_options"; a null option fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<CustomizationOptionData>> _options;
};

}  // namespace Implementations::Customizations
