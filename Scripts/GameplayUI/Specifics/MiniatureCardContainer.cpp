/*
 * Shows held skills in a row of slots. Fill empties the whole row, then switches on one slot per
 * held skill and writes its labels. The set flag and the content object's active state change
 * together, but the labels are written separately, so an emptied slot keeps its old texts.
 */
#include "GameplayUI/Specifics/MiniatureCardContainer.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Skills/Basics/UpgradeGameplayData.h"

namespace Implementations::GameplayUI {

void MiniatureCardContainer::SetEmpty() {
  if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
  _isSet = false;
}

void MiniatureCardContainer::SetInSlot() {
  if (Engine::GameObject* content = _content.Get()) content->SetActive(true);
  _isSet = true;
}

void MiniatureCardContainer::Initialize(const std::shared_ptr<Skills::UpgradeGameplayData>& data) {
  // Null data blanks both labels but leaves the set flag and the content's visibility as they are.
  if (Engine::Text* title = _titleText.Get()) title->SetText(data ? data->SkillId() : std::string());
  if (Engine::Text* level = _levelText.Get()) level->SetText(data ? "LVL " + std::to_string(data->Level()) : "");
}

void MiniatureCardContainer::Fill(const std::vector<Engine::ComponentHandle<MiniatureCardContainer>>& slots,
                                  const std::vector<std::shared_ptr<Skills::UpgradeGameplayData>>& held) {
  // Clearing first matters when the list shrinks: going from three skills to two must not leave
  // the third slot showing its old skill.
  for (const auto& slot : slots)
    if (MiniatureCardContainer* container = slot.Get()) container->SetEmpty();
  for (std::size_t i = 0; i < held.size() && i < slots.size(); ++i) {
    MiniatureCardContainer* container = slots[i].Get();
    // A null slot still uses up its index, so held[i] is skipped and not moved to the next slot.
    if (container == nullptr) continue;
    container->SetInSlot();
    container->Initialize(held[i]);
  }
}

void MiniatureCardContainer::SetParts(Engine::GameObject* content, Engine::Text* title, Engine::Text* level) {
  _content = content != nullptr ? content->Handle() : Engine::ObjectHandle();
  _titleText = Engine::ComponentHandle<Engine::Text>(title);
  _levelText = Engine::ComponentHandle<Engine::Text>(level);
}

void MiniatureCardContainer::Serialize(Engine::JsonArchive& archive) {
  UiElement::Serialize(archive);
  archive.Field("_content", _content);
  archive.Field("_titleText", _titleText);
  archive.Field("_levelText", _levelText);
}

}  // namespace Implementations::GameplayUI
