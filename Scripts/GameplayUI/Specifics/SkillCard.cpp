/*
 * Holds one offered skill, writes its name and level to the labels, and raises an event with it on
 * a button click or a call to Tap. The button is subscribed from OnEnable to OnDisable, and the
 * skill is read at the moment of the tap, so Initialize can swap it without subscribing again.
 */
#include "GameplayUI/Specifics/SkillCard.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Implementations::GameplayUI {

void SkillCard::Initialize(std::shared_ptr<Skills::SkillInfo> skill, int nextLevel) {
  _skill = std::move(skill);
  if (Engine::Text* title = _titleText.Get()) title->SetText(_skill ? _skill->Id() : std::string());
  // The level picks the wording: 0 or less reads "MAX", 1 reads "NEW", and 3 reads "LVL 3".
  if (Engine::Text* level = _levelText.Get())
    level->SetText(nextLevel <= 0 ? std::string("MAX") : nextLevel == 1 ? std::string("NEW")
                                                                        : "LVL " + std::to_string(nextLevel));
}

void SkillCard::Tap() {
  if (!_skill) return;
  // A copy: a handler may deal new cards, replacing this card's skill.
  const std::shared_ptr<Skills::SkillInfo> skill = _skill;
  OnApplyClick.Raise(skill);
}

void SkillCard::OnEnable() {
  UiElement::OnEnable();
  if (Engine::Button* button = _applyButton.Get(); button != nullptr && _clickToken.value == 0)
    _clickToken = button->OnClick.Subscribe([this] { Tap(); });
}

void SkillCard::OnDisable() {
  if (Engine::Button* button = _applyButton.Get(); button != nullptr && _clickToken.value != 0)
    button->OnClick.Unsubscribe(_clickToken);
  // Cleared even without a button, since OnEnable subscribes only when the value is 0.
  _clickToken = {};
  UiElement::OnDisable();
}

void SkillCard::Serialize(Engine::JsonArchive& archive) {
  UiElement::Serialize(archive);
  archive.Field("_applyButton", _applyButton);
  archive.Field("_titleText", _titleText);
  archive.Field("_levelText", _levelText);
}

}  // namespace Implementations::GameplayUI
