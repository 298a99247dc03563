/*
 * Loads the shipped tutorial level, player and configs and checks that the names and references
 * between them lead somewhere. The configured steps are gathered first, then the level is loaded
 * with its objects switched off and walked once, each object being checked for the component types
 * of interest and counted. The counts are compared after the walk, since a missing component would
 * otherwise go unnoticed. Last, the player's pouch is followed from item to item data to the
 * prefab that stands for the item.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Interplay/Specifics/DiscoverySpace.h"
#include "Interplay/Specifics/DiscoverySpaceBehaviour.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"
#include "Support/ContentWorld.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "Tutorial/Basics/TutorialSequence.h"
#include "Tutorial/Specifics/Gameplay/GameplayDropTutorialController.h"
#include "Tutorial/Specifics/Gameplay/HighlightedDropPickup.h"
#include "Tutorial/Specifics/Gameplay/TutorialDropCarrier.h"
#include "Tutorial/Specifics/Gameplay/TutorialGameplayDropChecker.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "Tutorial/Specifics/TutorialStepTriggerAnchor.h"

using namespace Implementations;

namespace {

// Climbs to the root and builds the path on the way back, such as "A/B/C", so that a failure
// message names the exact object.
std::string PathOf(const Engine::GameObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// Visits the object before its children and does not ask whether they are active, which matters
// here because the level is loaded inactive.
void Walk(Engine::GameObject& object, const std::function<void(Engine::GameObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), visit);
}

}  // namespace

// Every step anchor of the tutorial level serves a configured step, a trigger anchor has a
// trigger volume, the level's discovery space has its links, and what the player carries to
// it can fly there as an object of the catalogue.
TEST(TutorialContent, TheTutorialLevelsAnchorsAndDiscoverySpaceFollowTheirLinks) {
  TestSupport::ContentWorld world;
  auto& loop = world.Loop();
  auto& scenes = world.Scenes();
  auto& content = world.Content();
  // The steps of all sequences together: an anchor may serve any of them. The map below keeps them
  // apart and in order for the drop lesson.
  std::set<std::string> steps;
  std::map<std::string, std::vector<std::string>> sequences;  // id -> steps
  for (const auto& sequence : content.Assets().Load<Tutorial::TutorialConfig>("TutorialConfig")->TutorialSequences()) {
    sequences[sequence->Id()] = sequence->TutorialSteps();
    for (const std::string& step : sequence->TutorialSteps()) steps.insert(step);
  }

  // Read only: the level's objects stay inactive, so nothing of it runs without its services.
  scenes.SetInjector([](Engine::GameObject& object) {
    // Switching off the roots is enough, since an object under an inactive parent is not active in
    // the scene.
    if (object.Parent() == nullptr) object.SetActive(false);
  });
  auto load = scenes.LoadSceneAsync("TutorialLevel");
  // At most ten frames, so a load that never finishes ends in the failed assertion below instead
  // of an endless loop.
  for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) loop.RunVirtualFrames(1);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  int triggerAnchors = 0;
  int spaces = 0;
  int dropLessons = 0;
  int dropCarriers = 0;
  int dropPickups = 0;
  std::string dropSequence;
  for (Engine::GameObject* root : scenes.ActiveScene().Roots()) {
    Walk(*root, [&](Engine::GameObject& object) {
      // An object may hold several anchors, and each is checked by its own id.
      for (auto* anchor : object.GetComponents<Tutorial::TutorialStepAnchor>())
        EXPECT_TRUE(steps.contains(anchor->Id())) << PathOf(object) << " serves the unknown step " << anchor->Id();
      if (object.GetComponent<Tutorial::TutorialStepTriggerAnchor>()) {
        ++triggerAnchors;
        auto* volume = object.GetComponent<Engine::Collider>();
        // Both parts are needed: a collider must exist and be a trigger. The null check comes
        // first, so a missing collider is reported and not dereferenced.
        EXPECT_TRUE(volume && volume->IsTrigger()) << PathOf(object) << " has no trigger volume";
      }
      // The drop lesson: its two steps are, in order, steps of its own sequence, and its
      // highlight and reminder are there.
      if (auto* lesson = object.GetComponent<Tutorial::GameplayDropTutorialController>()) {
        ++dropLessons;
        dropSequence = lesson->Sequence();
        const auto sequence = sequences.find(lesson->Sequence());
        // A failed ASSERT returns from this lambda and not from the test: the remaining checks of
        // this object are skipped and the walk goes on with the next one.
        ASSERT_NE(sequence, sequences.end()) << PathOf(object) << " teaches the unknown sequence " << lesson->Sequence();
        const std::vector<std::string>& ids = sequence->second;
        const Tutorial::TutorialStepAnchor* wait = lesson->WaitStep();
        const Tutorial::TutorialStepAnchor* selected = lesson->DropSelectedStep();
        ASSERT_NE(wait, nullptr) << PathOf(object) << ": \"_waitStep\" names no anchor";
        ASSERT_NE(selected, nullptr) << PathOf(object) << ": \"_dropSelectedStep\" names no anchor";
        // Find returns the end of the list for an id that is not there, so the two expectations
        // below come before the comparison of positions.
        const auto waitAt = std::find(ids.begin(), ids.end(), wait->Id());
        const auto selectedAt = std::find(ids.begin(), ids.end(), selected->Id());
        EXPECT_NE(waitAt, ids.end()) << PathOf(object) << ": \"_waitStep\" " << wait->Id() << " is no step of " << lesson->Sequence();
        EXPECT_NE(selectedAt, ids.end()) << PathOf(object) << ": \"_dropSelectedStep\" " << selected->Id() << " is no step of "
                                         << lesson->Sequence();
        // With the steps {"Drop Wait", "Drop Select"} the positions are 0 and 1, which passes. A
        // missing selected step would sit at the end and pass too, so this check alone is not
        // enough.
        EXPECT_TRUE(waitAt < selectedAt) << PathOf(object) << ": the drop is selected before it is waited for";
        EXPECT_NE(lesson->Highlight(), nullptr) << PathOf(object) << ": \"_highlightController\" names no highlight";
        // An assertion because the next line goes through the pointer. The reminder has its own
        // highlight reference, separate from the lesson's.
        ASSERT_NE(lesson->DropChecker(), nullptr) << PathOf(object) << ": \"_dropChecker\" names no drop reminder";
        EXPECT_NE(lesson->DropChecker()->Highlight(), nullptr) << PathOf(object) << "'s reminder names no highlight";
      }
      if (auto* carrier = object.GetComponent<Tutorial::TutorialDropCarrier>()) {
        ++dropCarriers;
        // The carrier looks to its sequence to learn whether the lesson is passed, so an unknown
        // id would leave it without an answer.
        EXPECT_TRUE(sequences.contains(carrier->Sequence())) << PathOf(object) << " names the unknown sequence " << carrier->Sequence();
        EXPECT_NE(carrier->Spawner(), nullptr) << PathOf(object) << ": \"_enemiesSpawnController\" names no spawner";
      }
      if (object.GetComponent<Tutorial::HighlightedDropPickup>()) ++dropPickups;
      if (auto* space = object.GetComponent<Interplay::DiscoverySpace>()) {
        ++spaces;
        EXPECT_NE(space->CollectionPoint(), nullptr) << PathOf(object) << " has no collection point";
        EXPECT_NE(space->ItemsReceiver(), nullptr) << PathOf(object) << " has no receiver";
        auto* volume = object.GetComponent<Engine::Collider>();
        EXPECT_TRUE(volume && volume->IsTrigger()) << PathOf(object) << " has no trigger volume";
      }
    });
  }
  // Trigger anchors may be added freely as long as one remains, while the level must have exactly
  // one discovery space, drop lesson, carrier and pickup.
  EXPECT_GE(triggerAnchors, 1);
  EXPECT_EQ(spaces, 1);
  // The level teaches the drop, has one to teach and lets the highlighted drop be picked up.
  EXPECT_EQ(dropLessons, 1);
  EXPECT_EQ(dropCarriers, 1);
  EXPECT_EQ(dropPickups, 1);

  // The player pays from a pouch; each item in it flies as an object the catalogue holds.
  auto player = content.Assets().Load<Engine::Prefab>("Player");
  Engine::GameObject& instance = player->Instantiate();
  ASSERT_NE(instance.GetComponentInChildren<Interplay::DiscoverySpaceBehaviour>(true), nullptr);
  auto* pouch = instance.GetComponentInChildren<Items::MonoItemsContainer>(true);
  ASSERT_NE(pouch, nullptr);
  auto items = content.Assets().Load<Items::ItemsConfig>("ItemsConfig");
  // An empty pouch would let the loop below pass without checking a single item.
  ASSERT_FALSE(pouch->GetItems().empty());
  for (const auto& item : pouch->GetItems()) {
    std::shared_ptr<Items::ItemData> data;
    // Item data is matched by the value of its IdAttribute, and data without that attribute is
    // skipped. The search does not stop at a match, so with a duplicate id the last one is used.
    for (const auto& candidate : items->ItemsDatas())
      if (auto id = candidate->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
          id && id->Value() == item->DataId())
        data = candidate;
    // Stops the test, because the lines below read the data.
    ASSERT_NE(data, nullptr) << "the pouch holds " << item->DataId() << ", which no item data describes";
    auto object = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>();
    // The attribute may be present and still name no object, so both are checked before its
    // reference is followed.
    ASSERT_TRUE(object && object->Value()) << item->DataId() << " has no object to fly as";
    const std::string key = object->Value()->AssetReference().Key();
    EXPECT_TRUE(content.Assets().Contains(key)) << item->DataId() << " flies as " << key << ", not in the catalogue";
    // Being listed is not enough: the key must also load as a prefab.
    EXPECT_NE(content.Assets().Load<Engine::Prefab>(key), nullptr) << key;
  }
}
