/*
 * Fills a fixed row of card slots from a list of offers and hides the slots left over. Deal
 * records how far the row was filled, and Card checks that mark so a hidden slot is not handed
 * out.
 */
#include "GameplayUI/Specifics/LevelupScreen.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"

namespace Implementations::GameplayUI {

void LevelupScreen::Deal(int level, const std::vector<Offer>& offers) {
  if (Engine::Text* text = _levelText.Get()) text->SetText("LVL " + std::to_string(level));
  _dealt = 0;
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    SkillCard* card = _cards[i].Get();
    if (card == nullptr) continue;
    const bool dealt = i < offers.size();
    card->GetGameObject().SetActive(dealt);
    if (!dealt) continue;
    card->Initialize(offers[i].skill, offers[i].nextLevel);
    // One past the last filled slot, so indices stay in step with the offers: if slot 0 resolves
    // to null and slot 1 is filled, this is 2 and Card(0) returns null.
    _dealt = i + 1;
  }
}

SkillCard* LevelupScreen::Card(std::size_t index) const {
  return index < _dealt && index < _cards.size() ? _cards[index].Get() : nullptr;
}

void LevelupScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_cards", _cards);
  archive.Field("_miniatureSkills", _miniatureSkills);
  archive.Field("_levelText", _levelText);
}

}  // namespace Implementations::GameplayUI
