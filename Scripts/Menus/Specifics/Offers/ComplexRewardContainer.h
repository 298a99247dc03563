#pragma once

#include <memory>
#include <string_view>

#include "UI/Specifics/Views/BaseDataContainer.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Menus {

/// Shows the parts of a bundle of rewards: child view i is shown and bound to part i, the views
/// beyond the parts are hidden (parts beyond the views are not shown). Anything other than a
/// bundle leaves it unchanged. Content: the container's fields ("_views", one per part shown).
class ComplexRewardContainer : public Engine::Registered<ComplexRewardContainer, UI::BaseDataContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.ComplexRewardContainer, Game";

  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
};

}  // namespace Implementations::Menus
