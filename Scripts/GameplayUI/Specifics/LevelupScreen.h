#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "GameplayUI/Specifics/MiniatureCardContainer.h"
#include "GameplayUI/Specifics/SkillCard.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Text;
}

namespace Implementations::GameplayUI {

/// The in-run level-up choice (layer 10): the level reached ("LVL 2") and one card per
/// drawn skill. The cards are the screen's own card slots, dealt in order; slots beyond the
/// deal are hidden. Below them, the row of skills held in this run. Content: the screen's
/// fields, "_cards" (the `SkillCard` slots, left to right), "_miniatureSkills" (the row's
/// `MiniatureCardContainer` slots) and "_levelText" (a label, optional).
class LevelupScreen : public Engine::Registered<LevelupScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.LevelupScreen, Game";

  /// One offered skill and the level a pick gives it.
  struct Offer {
    std::shared_ptr<Skills::SkillInfo> skill;
    int nextLevel = 1;
  };

  /// Shows "LVL {level}" and deals one card per offer (as many as there are slots).
  void Deal(int level, const std::vector<Offer>& offers);
  /// The dealt card at `index`, or null.
  SkillCard* Card(std::size_t index) const;
  /// Shows the current level of each skill held in this run in the row, in order.
  void ShowHeld(const std::vector<std::shared_ptr<Skills::UpgradeGameplayData>>& held) {
    MiniatureCardContainer::Fill(_miniatureSkills, held);
  }
  std::size_t DealtCount() const { return _dealt; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Engine::ComponentHandle<SkillCard>> _cards;
  std::vector<Engine::ComponentHandle<MiniatureCardContainer>> _miniatureSkills;
  Engine::ComponentHandle<Engine::Text> _levelText;
  std::size_t _dealt = 0;
};

}  // namespace Implementations::GameplayUI
