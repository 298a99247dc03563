/*
 * Checks that the barricade's binder links the barricade to the player, whichever of the two
 * appears first. The player is published through the data manager under the key "Player"; the
 * binder then makes it the owner of the barricade's combat target, and damage received by the
 * barricade comes off the player's health.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Data/Basics/DataManager.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Gameplay/Specifics/Player/BarricadeOwnerBinder.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;

namespace {

// The barricade stands for the player whether the player is published before the barricade
// is enabled or after it: a hit on the barricade lowers the player's health, and the
// barricade's combat target belongs to the player.
TEST(BarricadeOwnerBinder, AHitOnTheBarricadeHurtsThePlayerPublishedBeforeOrAfter) {
  for (const bool publishedFirst : {true, false}) {
    SCOPED_TRACE(publishedFirst ? "player published first" : "player published later");
    TestSupport::SceneWorld world;
    Data::DataManager data;
    DpsManager::DpsManager dps;
    Engine::GameObject& playerObject = world.Make("Player");
    auto& player = playerObject.AddComponent<Units::Unit>();
    auto health = std::make_shared<Equipments::HealthAttribute>();
    // The maximum goes in first, so that it already admits the starting value of 100.
    health->SetMaxValue(100);
    health->SetValue(100);
    player.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(nullptr, health);

    // Created inactive, so every component is wired up before the binder is enabled.
    Engine::GameObject& barricade = world.Make("Barricade", nullptr, false);
    auto& target = barricade.AddComponent<Combat::CombatTarget>();
    auto& receiver = barricade.AddComponent<Combat::SimpleDamageReceiver>();
    receiver.Construct(dps);
    auto& binder = barricade.AddComponent<Gameplay::BarricadeOwnerBinder>();
    binder.Construct(data);
    binder.SetCombatTarget(&target);
    binder.SetDamageReceiver(&receiver);

    // The same call stands on both sides of enabling; only one of them runs in each pass.
    if (publishedFirst) data.SetData<Units::Unit>("Player", &player);
    barricade.SetActive(true);
    if (!publishedFirst) data.SetData<Units::Unit>("Player", &player);

    EXPECT_EQ(target.Attributable(), &player);
    receiver.ReceiveDamage(5);
    // 100 less the 5 dealt to the barricade. The test's own pointer sees it because the player
    // shares this attribute.
    EXPECT_EQ(health->Value(), 95.0f);
    // data and dps are declared after world and so are destroyed before it. Switching off here
    // lets the barricade's components be disabled while both still exist.
    barricade.SetActive(false);
  }
}

}  // namespace
