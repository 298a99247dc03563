#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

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
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "Tutorial/Specifics/TutorialStepTriggerAnchor.h"

using namespace Implementations;

namespace {

std::string PathOf(const Engine::GameObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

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
  std::set<std::string> steps;
  for (const auto& sequence : content.Assets().Load<Tutorial::TutorialConfig>("TutorialConfig")->TutorialSequences())
    for (const std::string& step : sequence->TutorialSteps()) steps.insert(step);

  // Read only: the level's objects stay inactive, so nothing of it runs without its services.
  scenes.SetInjector([](Engine::GameObject& object) {
    if (object.Parent() == nullptr) object.SetActive(false);
  });
  auto load = scenes.LoadSceneAsync("TutorialLevel");
  for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) loop.RunVirtualFrames(1);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  int triggerAnchors = 0;
  int spaces = 0;
  for (Engine::GameObject* root : scenes.ActiveScene().Roots()) {
    Walk(*root, [&](Engine::GameObject& object) {
      for (auto* anchor : object.GetComponents<Tutorial::TutorialStepAnchor>())
        EXPECT_TRUE(steps.contains(anchor->Id())) << PathOf(object) << " serves the unknown step " << anchor->Id();
      if (object.GetComponent<Tutorial::TutorialStepTriggerAnchor>()) {
        ++triggerAnchors;
        auto* volume = object.GetComponent<Engine::Collider>();
        EXPECT_TRUE(volume && volume->IsTrigger()) << PathOf(object) << " has no trigger volume";
      }
      if (auto* space = object.GetComponent<Interplay::DiscoverySpace>()) {
        ++spaces;
        EXPECT_NE(space->CollectionPoint(), nullptr) << PathOf(object) << " has no collection point";
        EXPECT_NE(space->ItemsReceiver(), nullptr) << PathOf(object) << " has no receiver";
        auto* volume = object.GetComponent<Engine::Collider>();
        EXPECT_TRUE(volume && volume->IsTrigger()) << PathOf(object) << " has no trigger volume";
      }
    });
  }
  EXPECT_GE(triggerAnchors, 1);
  EXPECT_EQ(spaces, 1);

  // The player pays from a pouch; each item in it flies as an object the catalogue holds.
  auto player = content.Assets().Load<Engine::Prefab>("Player");
  Engine::GameObject& instance = player->Instantiate();
  ASSERT_NE(instance.GetComponentInChildren<Interplay::DiscoverySpaceBehaviour>(true), nullptr);
  auto* pouch = instance.GetComponentInChildren<Items::MonoItemsContainer>(true);
  ASSERT_NE(pouch, nullptr);
  auto items = content.Assets().Load<Items::ItemsConfig>("ItemsConfig");
  ASSERT_FALSE(pouch->GetItems().empty());
  for (const auto& item : pouch->GetItems()) {
    std::shared_ptr<Items::ItemData> data;
    for (const auto& candidate : items->ItemsDatas())
      if (auto id = candidate->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
          id && id->Value() == item->DataId())
        data = candidate;
    ASSERT_NE(data, nullptr) << "the pouch holds " << item->DataId() << ", which no item data describes";
    auto object = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>();
    ASSERT_TRUE(object && object->Value()) << item->DataId() << " has no object to fly as";
    const std::string key = object->Value()->AssetReference().Key();
    EXPECT_TRUE(content.Assets().Contains(key)) << item->DataId() << " flies as " << key << ", not in the catalogue";
    EXPECT_NE(content.Assets().Load<Engine::Prefab>(key), nullptr) << key;
  }
}
