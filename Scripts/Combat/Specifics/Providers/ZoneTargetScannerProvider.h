#pragma once

#include <string_view>

#include "Combat/Specifics/Controllers/ZoneTargetScanner.h"
#include "Data/Specifics/DataProvider.h"

namespace Implementations::Combat {

/// Publishes a zone scanner of the scene ("Skills Zone Scanner", "Global Zone Scanner").
class ZoneTargetScannerProvider : public Data::DataProvider<ZoneTargetScanner> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ZoneTargetScannerProvider, Game";
  using RegisteredBases = Engine::BasesOf<ZoneTargetScannerProvider, Engine::Component>;
};

}  // namespace Implementations::Combat
