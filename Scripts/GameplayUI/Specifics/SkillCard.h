#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Skills/Basics/SkillInfo.h"
#include "UI/Specifics/UiElement.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Implementations::GameplayUI {

/// One card of the level-up choice: shows the skill it offers and the level the pick would
/// give it, and raises `OnApplyClick` with that skill when its apply button is clicked (or
/// `Tap` is called, which is the same path). Content: the element's fields, "_applyButton"
/// (an engine button), "_titleText" and "_levelText" (labels, optional).
class SkillCard : public Engine::Registered<SkillCard, UI::UiElement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.SkillCard, Game";

  /// Offers `skill`; `nextLevel` is the level a pick gives it (1 for a skill not held yet,
  /// 0 when the skill has no further level).
  void Initialize(std::shared_ptr<Skills::SkillInfo> skill, int nextLevel);
  const std::shared_ptr<Skills::SkillInfo>& Skill() const { return _skill; }
  /// Raises `OnApplyClick` with the offered skill; nothing without one.
  void Tap();

  Engine::Event<const std::shared_ptr<Skills::SkillInfo>&> OnApplyClick;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Skills::SkillInfo> _skill;
  Engine::ComponentHandle<Engine::Button> _applyButton;
  Engine::ComponentHandle<Engine::Text> _titleText;
  Engine::ComponentHandle<Engine::Text> _levelText;
  Engine::SubscriptionToken _clickToken;
};

}  // namespace Implementations::GameplayUI
