#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Status/Basics/Detail/ImposedStatusesKind.h"

namespace Implementations::Status {

/// The ids a weapon, projectile or hit imposes on what it damages (under `StatusesTag`).
class ImposedStatusesAttribute : public Detail::ImposedStatusesKind<ImposedStatusesAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ImposedStatusesAttribute, Game";
  using RegisteredBases =
      Engine::BasesOf<ImposedStatusesAttribute, Fundamentals::IAttribute, IImposedStatusesAttribute>;
};

}  // namespace Implementations::Status
