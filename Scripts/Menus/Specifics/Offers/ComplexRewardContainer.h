#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::Menus {

/// Shows the parts of a bundle of rewards: child view i is shown and bound to part i, the views
/// beyond the parts are hidden (parts beyond the views are not shown). Anything other than a
/// bundle leaves it unchanged. Content: the container's fields ("_views", one per part shown).
class ComplexRewardContainer : public UI::BaseDataContainer {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.ComplexRewardContainer, Game";
  using RegisteredBases = Engine::BasesOf<ComplexRewardContainer, UI::BaseDataContainer>;

  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
};

}  // namespace Implementations::Menus
