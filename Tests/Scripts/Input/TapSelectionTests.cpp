/*
 * Taps enemies through the real pointer path and checks what a selection changes: the mark on the
 * enemy, its priority, its collider, the player's combat target and the screen marker. A tap
 * travels from the pointer source to the SelectInteraction on the enemy and on to the selection
 * controller, which the other parts follow. TapWorld builds two enemies around one shared
 * selection controller and one marker controller, while a later test builds its own scene where
 * the parts meet through a data manager. Changes caused by a death or a moved enemy show only
 * after another frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Player/PlayerCombatController.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Units/Basics/UnitsManager.h"
#include "Input/Specifics/CustomMarkerController.h"
#include "Input/Specifics/EnemySelectionController.h"
#include "Input/Specifics/MarkerTarget.h"
#include "Input/Specifics/SelectInteraction.h"
#include "Input/Specifics/SelectedAttributeHandler.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "PointerWorld.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/UnitMarkers.h"

using namespace Engine;
using namespace Implementations::Input;
using Implementations::Combat::CombatTarget;
using Implementations::Combat::CombatTargetAttribute;
using Implementations::Combat::CombatTargetController;
using Implementations::Combat::DeathAttribute;
using Implementations::Combat::OwnCombatTargetAttribute;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::ParametersTag;
using Implementations::Gameplay::VariablesTag;
using Implementations::Units::SelectedEffectAttribute;

namespace {

class Container : public Implementations::Fundamentals::AttributableComponent {};

struct Enemy {
  GameObject* object = nullptr;
  Container* container = nullptr;
  CombatTarget* target = nullptr;
  // Stays 0 until CountMarks is called for this enemy, however often it is marked.
  int markAdds = 0;

  // The mark is the presence of the attribute, not a value in it, so removing the attribute is
  // what clears it.
  bool Marked() const { return container->GetAttribute<EffectsTag, SelectedEffectAttribute>() != nullptr; }
};

// Two enemies with tap targets and marker targets, the player's target controller,
// the selection controller and the screen marker.
struct TapWorld {
  InputTests::PointerWorld world;
  std::shared_ptr<CombatTargetAttribute> playerTarget = std::make_shared<CombatTargetAttribute>();
  EnemySelectionController* selection = nullptr;
  CustomMarkerController* markers = nullptr;
  RectTransform* marker = nullptr;
  Enemy a, b;

  TapWorld() {
    Implementations::Units::RegisterUnitsTypes(TypeRegistry::Instance());
    GameObject& player = world.Make("Player", {0, 0, -5}, 0, nullptr, false);
    auto& unit = player.AddComponent<Container>();
    unit.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, playerTarget);
    auto& controller = player.AddComponent<CombatTargetController>();
    controller.SetAttributable(&unit);
    controller.SetKeepTargetOutRange(true);
    // With scanning off the controller looks for no target of its own, so a target that Held()
    // returns was put there by a selection.
    controller.SetScan(false);
    player.SetActive(true);

    GameObject& markerObject = world.MakeImage("Marker", {0, 0}, {50, 50});
    // The marker is drawn over the enemy it points at. As a raycast target it would catch the next
    // tap before the enemy's collider could.
    markerObject.GetComponent<Image>()->SetRaycastTarget(false);
    marker = markerObject.GetComponent<RectTransform>();
    markers = &world.Make("Markers").AddComponent<CustomMarkerController>();
    markers->SetMarker(world.canvas->GetComponent<Canvas>(), marker);
    markers->HandleCameraReceiving(world.camera);
    selection = &world.Make("Selection").AddComponent<EnemySelectionController>();
    selection->SetPlayerTargetController(&controller);
    selection->HandleMarkersReceiving(markers);

    // The enemies come last because MakeEnemy hands the selection and marker controllers to their
    // components, and both pointers are null until the lines above have run.
    a = MakeEnemy("A", {0, 0, 0});
    // Both colliders have radius 1 and the centres are 2 apart, so the spheres only touch at x =
    // 1. A tap on one centre cannot hit the other enemy.
    b = MakeEnemy("B", {2, 0, 0});
    world.Step();
  }

  Enemy MakeEnemy(const std::string& name, glm::vec3 position) {
    Enemy enemy;
    // Dressed while inactive, as content is, so the targets find their enemy when enabled.
    enemy.object = &world.Make(name, position, 0, nullptr, false);
    auto& collider = enemy.object->AddComponent<SphereCollider>();
    collider.SetRadius(1.0f);
    enemy.container = &enemy.object->AddComponent<Container>();
    enemy.target = &enemy.object->AddComponent<CombatTarget>();
    enemy.target->SetAttributable(enemy.container);
    enemy.target->SetTransform(&enemy.object->GetTransform());
    // This attribute names the enemy's combat target on its container. The walker in the later
    // test goes without it, which covers the other way to find the target.
    enemy.container->AddAttribute<ParametersTag, OwnCombatTargetAttribute>(
        nullptr, std::make_shared<OwnCombatTargetAttribute>(ComponentHandle<Component>(enemy.target)));
    // The id is the name with "-id" added, such as "A-id". It gives each enemy an identity of its
    // own, and "nobody" in the marker test matches neither.
    auto id = std::make_shared<Implementations::Items::UniqueIdAttribute>();
    id->SetValue(name + "-id");
    enemy.container->AddAttribute<ParametersTag, Implementations::Items::UniqueIdAttribute>(nullptr, id);
    auto& tap = enemy.object->AddComponent<SelectInteraction>();
    tap.SetAttributable(enemy.container);
    tap.SetSelectionController(selection);
    auto& markerTarget = enemy.object->AddComponent<MarkerTarget>();
    markerTarget.SetAttributable(enemy.container);
    markerTarget.SetMarkersController(markers);
    // The handler ties the collider to the mark on the container, which is why a selected enemy
    // cannot be hit by a second tap.
    auto& handler = enemy.object->AddComponent<SelectedAttributeHandler>();
    handler.SetAttributable(enemy.container);
    handler.SetCollider(&collider);
    enemy.object->SetActive(true);
    return enemy;
  }
  void CountMarks(Enemy& enemy) {
    // The callback keeps a reference to the enemy, so pass the world's own a or b and not a copy.
    // The cast filters out other attributes, such as the death one, that are added to the same
    // container.
    enemy.container->OnAttributeAdded.Subscribe([&enemy](const auto&, const auto& attribute) {
      if (dynamic_cast<const SelectedEffectAttribute*>(attribute.get())) ++enemy.markAdds;
    });
  }
  // Computed from the current position at each call, so it stays right after an enemy has moved.
  // The depth in the third component is dropped.
  glm::vec2 OnScreen(const Enemy& enemy) const {
    return glm::vec2(world.camera->WorldToScreenPoint(enemy.object->GetTransform().Position()));
  }
  // Press and release happen at the same spot in two separate frames, so the effects of a
  // selection can be read straight after the call.
  void Tap(const Enemy& enemy) {
    world.Report(0, PointerPhase::Down, OnScreen(enemy));
    world.Report(0, PointerPhase::Up, OnScreen(enemy));
  }
  // Gives the target as a plain component pointer, or null when the player holds none, so it can
  // be compared directly with an enemy's target.
  Component* Held() const { return playerTarget->Value().Get(); }
};

}  // namespace

TEST(TapSelection, ATappedEnemyBecomesThePlayersTargetWithTheTopPriority) {
  TapWorld w;
  // Counting starts before B is first marked, so the tap and the later Select call are both
  // included.
  w.CountMarks(w.b);
  w.Tap(w.a);
  EXPECT_TRUE(w.a.Marked());
  // This is the largest 32-bit signed integer, so no other int priority can rank above it. An
  // enemy that is not selected goes back to 0.
  EXPECT_EQ(w.a.target->Priority(), 2147483647);
  EXPECT_EQ(w.Held(), w.a.target);
  EXPECT_EQ(w.markers->CurrentTarget(), w.a.object->GetComponent<MarkerTarget>());
  EXPECT_TRUE(w.marker->GetGameObject().ActiveSelf());
  EXPECT_NEAR(w.marker->AnchoredPosition().x, 0.0f, 1e-3f);  // A sits at the screen centre

  // Selecting B also has to undo A completely: the mark, the priority and the disabled collider
  // are each checked on both enemies.
  w.Tap(w.b);
  EXPECT_FALSE(w.a.Marked());
  EXPECT_EQ(w.a.target->Priority(), 0);
  EXPECT_TRUE(w.b.Marked());
  EXPECT_EQ(w.b.target->Priority(), 2147483647);
  EXPECT_EQ(w.Held(), w.b.target);
  EXPECT_EQ(w.markers->CurrentTarget(), w.b.object->GetComponent<MarkerTarget>());
  // The marker is anchored at the centre of the canvas while screen points count from the left
  // edge, so half the width, 540, is taken off.
  EXPECT_NEAR(w.marker->AnchoredPosition().x, w.OnScreen(w.b).x - 540.0f, 1e-3f);

  // The selected enemy's collider is off while it is selected, on again after.
  EXPECT_FALSE(w.b.object->GetComponent<SphereCollider>()->Enabled());
  EXPECT_TRUE(w.a.object->GetComponent<SphereCollider>()->Enabled());
  // Select is called directly because B's collider is off, so a tap would not reach it. Selecting
  // the same enemy again removes and adds the mark, which makes two additions with the one from
  // the tap.
  w.selection->Select(w.b.container);  // again: the mark is added anew
  EXPECT_EQ(w.b.markAdds, 2);
  EXPECT_TRUE(w.b.Marked());
}

TEST(TapSelection, TheSelectionEndsOneFrameAfterTheEnemysDeath) {
  TapWorld w;
  w.Tap(w.b);
  w.b.container->AddAttribute<EffectsTag, DeathAttribute>();
  // The death attribute is there already, but the selection still holds; it is dropped in the next
  // frame.
  EXPECT_EQ(w.selection->SelectedTarget(), w.b.container);
  w.world.Step();
  EXPECT_EQ(w.selection->SelectedTarget(), nullptr);
  EXPECT_FALSE(w.b.Marked());
  EXPECT_EQ(w.b.target->Priority(), 0);
  EXPECT_TRUE(w.marker->GetGameObject().ActiveSelf()) << "clearing the selection does not move the marker";
  w.b.object->SetActive(false);  // pooled: its marker target withdraws
  w.world.Step();
  EXPECT_FALSE(w.marker->GetGameObject().ActiveSelf());
}

TEST(TapSelection, TheMarkerHidesBehindTheCameraAndForAnUnknownId) {
  TapWorld w;
  w.Tap(w.a);
  ASSERT_TRUE(w.marker->GetGameObject().ActiveSelf());
  // The camera stands at z = -10 and looks along +z, so z = -20 is 10 behind it. The enemy stays
  // the marker's target meanwhile: once it is back at the origin the marker shows again without a
  // new tap.
  w.a.object->GetTransform().SetPosition({0, 0, -20});
  w.world.Step();
  EXPECT_FALSE(w.marker->GetGameObject().ActiveSelf());
  w.a.object->GetTransform().SetPosition({0, 0, 0});
  w.world.Step();
  EXPECT_TRUE(w.marker->GetGameObject().ActiveSelf());
  // An id that belongs to no marker target hides the marker in the next frame, although A is still
  // in plain view.
  w.markers->ActivateMarker("nobody");
  w.world.Step();
  EXPECT_FALSE(w.marker->GetGameObject().ActiveSelf());
}

// The level's form: the controller is injected before the player is spawned, and a walker
// names no own-target attribute, only the combat target on its object.
TEST(TapSelection, TheLevelsControllerTakesAPlayerPublishedLaterAndAimsAtTheTargetOnTheEnemysObject) {
  InputTests::PointerWorld world;
  Implementations::Units::RegisterUnitsTypes(TypeRegistry::Instance());
  auto registry = std::make_shared<Implementations::Data::DataManager>();
  auto& selection = world.Make("Selection").AddComponent<EnemySelectionController>();
  // The registry holds no player yet. The controller has to notice the one that is published
  // further down, after the enemy is already in the scene.
  selection.Construct(registry);

  GameObject& enemy = world.Make("Walker", {0, 0, 0}, 0, nullptr, false);
  enemy.AddComponent<SphereCollider>().SetRadius(1.0f);
  auto& container = enemy.AddComponent<Container>();
  auto& target = enemy.AddComponent<CombatTarget>();
  target.SetAttributable(&container);
  target.SetTransform(&enemy.GetTransform());
  auto& tap = enemy.AddComponent<SelectInteraction>();
  tap.SetAttributable(&container);
  // The tap gets the registry and not the selection controller itself, so the two have to find
  // each other through it.
  tap.Construct(registry);
  enemy.SetActive(true);

  GameObject& playerObject = world.Make("Player", {0, 0, -5}, 0, nullptr, false);
  auto& player = playerObject.AddComponent<Implementations::Units::Unit>();
  player.AddAttribute<ParametersTag, Implementations::Items::UniqueIdAttribute>();
  auto held = std::make_shared<CombatTargetAttribute>();
  player.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, held);
  auto& controller = playerObject.AddComponent<CombatTargetController>();
  controller.SetAttributable(&player);
  controller.SetKeepTargetOutRange(true);
  controller.SetScan(false);
  playerObject.SetActive(true);
  // Published only when the player is wired and active, since from here on the selection
  // controller can use it and its target controller.
  registry->SetData<Implementations::Units::Unit>("Player", &player);
  world.Step();

  const glm::vec2 onScreen(world.camera->WorldToScreenPoint(enemy.GetTransform().Position()));
  world.Report(0, PointerPhase::Down, onScreen);
  world.Report(0, PointerPhase::Up, onScreen);
  EXPECT_EQ(selection.SelectedTarget(), &container);
  EXPECT_EQ(target.Priority(), 2147483647);
  // The walker has no own-target attribute, so this pointer can only have come from the
  // CombatTarget component on its object.
  EXPECT_EQ(held->Value().Get(), &target);
}

// The player's combat controller hears every selection and clearing: the player carries the
// tap mark while a tapped enemy is its target, and loses it when that enemy dies.
TEST(TapSelection, ThePlayerCarriesTheTapMarkWhileATappedEnemyIsItsTarget) {
  TapWorld w;
  GameObject& hero = w.world.Make("Hero", {0, 0, -5}, 0, nullptr, false);
  auto& unit = hero.AddComponent<Implementations::Units::Unit>();
  auto& combat = hero.AddComponent<Implementations::Gameplay::PlayerCombatController>();
  combat.SetUnit(&unit);
  hero.SetActive(true);
  // Hands the hero to the selection controller directly. The "Player" object made by TapWorld is a
  // separate one, and it keeps serving as the holder of the combat target.
  w.selection->HandlePlayerReceiving(&unit);
  // Looks the attribute up anew at each call, so the same check works before the tap, after it and
  // after the death.
  const auto marked = [&unit] {
    return unit.GetAttribute<EffectsTag, Implementations::Combat::TargetSelectedAttribute>() != nullptr;
  };
  EXPECT_FALSE(marked());
  w.Tap(w.a);
  EXPECT_TRUE(marked());
  w.a.container->AddAttribute<EffectsTag, DeathAttribute>();
  // A death ends the selection one frame later, and the hero's mark goes with it.
  w.world.Step();
  EXPECT_EQ(w.selection->SelectedTarget(), nullptr);
  EXPECT_FALSE(marked()) << "the tapped enemy's death clears the mark";
}
