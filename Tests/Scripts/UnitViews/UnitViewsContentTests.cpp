/*
 * Spawns the game's own prefabs by content key and checks that their health displays are wired
 * together. No hit is dealt: the tests follow links from the spawned object to its bar, container,
 * views and text template. A broken link fails here with a message naming the part. Pointers are
 * asserted before they are followed, so a missing part ends the test instead of crashing it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Support/ContentWorld.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UnitViews/Specifics/PlayerHealthView.h"
#include "UnitViews/Specifics/RotateToCamera.h"
#include "UnitViews/Specifics/TextInstance.h"
#include "UnitViews/Specifics/UnitDamageReceiveView.h"
#include "UnitViews/Specifics/UnitHealthBar.h"
#include "UnitViews/Specifics/UnitHealthView.h"

using namespace Implementations;

namespace {

// Spawns content by key into a world that lives as long as the test, so the returned objects stay
// usable until its end.
struct ShippedContent {
  Engine::GameObject* Make(const std::string& key) {
    auto spawn = world.Content().InstantiateAsync(key);
    // Spawning is asynchronous. The single virtual frame has to be enough to finish it, or the
    // check below reports the key as failed.
    world.Loop().RunVirtualFrames(1);
    // ASSERT macros return without a value and so cannot be used in a function that returns a
    // pointer. The failure is recorded here and null is returned, which the callers assert on.
    EXPECT_TRUE(spawn.Succeeded()) << key << ": " << spawn.Error();
    return spawn.Succeeded() ? spawn.Result().Get() : nullptr;
  }
  TestSupport::ContentWorld world;
};

}  // namespace

// Every shipped enemy hangs a camera-facing world-space bar over itself, joined to its own
// health handler, whose container shows the health and the damage numbers of a text template.
TEST(UnitViewsContent, EveryEnemyCarriesAHealthBarWithDamageNumbers) {
  ShippedContent shipped;
  for (const char* enemy : {"MeleeEnemy", "RangedEnemy", "FootballEnemy", "BalloonEnemy", "BomberEnemy", "BossEnemy"}) {
    SCOPED_TRACE(enemy);
    Engine::GameObject* object = shipped.Make(enemy);
    ASSERT_NE(object, nullptr);
    auto* bar = object->GetComponentInChildren<UnitViews::UnitHealthBar>(true);
    ASSERT_NE(bar, nullptr) << "no health bar";
    // The handler is looked up on the enemy's root object itself, so a bar linked to a handler on
    // some child fails.
    EXPECT_EQ(bar->HealthHandler(), object->GetComponent<Combat::HealthAttributeHandler>())
        << "the bar hears another health handler";
    const auto* canvas = bar->GetGameObject().GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << "the bar has no canvas";
    EXPECT_EQ(canvas->RenderMode(), Engine::CanvasRenderMode::WorldSpace);
    EXPECT_NE(bar->GetGameObject().GetComponent<UnitViews::RotateToCamera>(), nullptr) << "the bar does not face the camera";
    UI::BaseDataContainer* container = bar->Container();
    ASSERT_NE(container, nullptr) << "the bar has no data container";
    const UnitViews::UnitHealthView* health = nullptr;
    const UnitViews::UnitDamageReceiveView* numbers = nullptr;
    // Views are told apart by their type, so their order in the container does not matter. If two
    // have the same type, the later one is checked. An empty handle among them ends the test.
    for (const auto& view : container->Views()) {
      ASSERT_NE(view.Get(), nullptr) << "a view of the container is missing";
      if (auto* found = dynamic_cast<UnitViews::UnitHealthView*>(view.Get())) health = found;
      if (auto* found = dynamic_cast<UnitViews::UnitDamageReceiveView*>(view.Get())) numbers = found;
    }
    ASSERT_NE(health, nullptr) << "no health view";
    ASSERT_NE(health->ProgressImage(), nullptr) << "the health view has no fill";
    // The health view shows the share of health through the image's fill amount, hence the check
    // of the image type.
    EXPECT_EQ(health->ProgressImage()->Type(), Engine::ImageType::Filled);
    ASSERT_NE(numbers, nullptr) << "no damage-number view";
    ASSERT_TRUE(numbers->NumberContract()) << "the damage numbers have no text";
    // The key comes from the enemy's own content and is spawned like the enemy was, so a key that
    // leads nowhere is found here and not at the first hit in play.
    const std::string key = numbers->NumberContract()->AssetReference().Key();
    Engine::GameObject* text = shipped.Make(key);
    ASSERT_NE(text, nullptr) << key;
    // The text component has to sit on the root of the template; one on a child would not be
    // found.
    auto* instance = text->GetComponent<UnitViews::TextInstance>();
    ASSERT_NE(instance, nullptr) << key << " is no pooled text";
    EXPECT_NE(instance->Label(), nullptr) << key << " has no label";
  }
}

TEST(UnitViewsContent, ThePlayerCarriesItsHiddenHealthBar) {
  ShippedContent shipped;
  Engine::GameObject* player = shipped.Make("Player");
  ASSERT_NE(player, nullptr);
  // The player needs no data container: this view holds its fill image and its bar object
  // directly, so both links are checked on the view.
  auto* view = player->GetComponentInChildren<UnitViews::PlayerHealthView>(true);
  ASSERT_NE(view, nullptr) << "no player health view";
  ASSERT_NE(view->FillImage(), nullptr) << "the player's bar has no fill";
  ASSERT_NE(view->HpBar(), nullptr) << "the player's bar is missing";
  EXPECT_NE(view->HpBar()->GetComponent<Engine::Canvas>(), nullptr) << "the player's bar has no canvas";
}
