#pragma once

#include <string_view>

#include "Cases/Specifics/CaseInstance.h"
#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::Cases {

/// Publishes the case model of a scene under its authored id ("Case Preview"), where the
/// case-opening step finds it.
class CaseInstanceProvider : public Data::DataProvider<CaseInstance> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Cases.CaseInstanceProvider, Game";
  using RegisteredBases = Engine::BasesOf<CaseInstanceProvider, Engine::Component>;
};

}  // namespace Implementations::Cases
