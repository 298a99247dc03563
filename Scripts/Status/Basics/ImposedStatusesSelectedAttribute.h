#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Status/Basics/Detail/ImposedStatusesKind.h"

namespace Implementations::Status {

/// Ids imposed only by shots at the player's selected target; a class of its own.
class ImposedStatusesSelectedAttribute : public Detail::ImposedStatusesKind<ImposedStatusesSelectedAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ImposedStatusesSelectedAttribute, Game";
  using RegisteredBases =
      Engine::BasesOf<ImposedStatusesSelectedAttribute, Fundamentals::IAttribute, IImposedStatusesAttribute>;
};

}  // namespace Implementations::Status
