/*
 * Fills one unlock row from its upgrade data and the support's level, or hides the whole row when
 * there is no data. The popup calls Initialize again after a level-up, so each call with data sets
 * the texts and the lock afresh.
 */
#include "SupportsUI/Specifics/UpgradeSupportSlot.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/UpgradeData.h"
#include "Items/Specifics/Attributes/DescriptionAttribute.h"

namespace Implementations::SupportsUI {

void UpgradeSupportSlot::Initialize(const std::shared_ptr<Gear::UpgradeData>& upgradeData, int level) {
  // A slot beyond the configured unlocks is a content fault; it stays hidden rather than failing.
  GetGameObject().SetActive(upgradeData != nullptr);
  if (!upgradeData) return;
  // Without a level attribute the unlock level is 0, so the row reads "LVL 0" and is open from
  // level 0 up.
  const auto unlock = upgradeData->GetAttribute<Fundamentals::StaticsTag, Fundamentals::LevelAttribute>();
  const int unlockLevel = unlock ? unlock->Value() : 0;
  if (Engine::Text* text = _levelText.Get()) text->SetText("LVL " + std::to_string(unlockLevel));
  // Reaching the unlock level is enough: a row for level 5 is locked at level 4 and open at level
  // 5.
  const bool locked = level < unlockLevel;
  if (Engine::GameObject* icon = _lockIcon.Get()) icon->SetActive(locked);
  if (Engine::GameObject* overlay = _lockedOverlay.Get()) overlay->SetActive(locked);
  const auto description = upgradeData->GetAttribute<Fundamentals::StaticsTag, Items::DescriptionAttribute>();
  // A missing description writes an empty text, which clears what an earlier call left.
  if (Engine::Text* text = _descriptionText.Get()) text->SetText(description ? description->Value() : std::string());
}

void UpgradeSupportSlot::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_descriptionText", _descriptionText);
  archive.Field("_levelText", _levelText);
  archive.Field("_lockIcon", _lockIcon);
  archive.Field("_lockedOverlay", _lockedOverlay);
}

}  // namespace Implementations::SupportsUI
