/*
 * Exercises the menu code without a running game: the reward box rules, the preview rotator, the
 * reward screen, the navigation bar, the bundle view and the button looks. The box rules are plain
 * functions fed from a table, while the rest are components put on objects of a small test scene.
 * Fixtures hand the components their parts and dependencies first and activate the objects
 * afterwards, so activation finds everything in place. The tests then call the components or press
 * buttons, step the world where the effect needs frames, and read the result from transforms,
 * texts, colours and active flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Assets/Basics/AssetsManager.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Events/Basics/EventsManager.h"
#include "Input/Specifics/InputManager.h"
#include "Levels/Specifics/ProgressData.h"
#include "Menus/Basics/MenuEvents.h"
#include "Menus/Basics/RewardBoxStates.h"
#include "Menus/Specifics/Controllers/ButtonStateController.h"
#include "Menus/Specifics/Controllers/InteractableRotator.h"
#include "Menus/Specifics/Navigation/NavigationScreen.h"
#include "Menus/Specifics/Offers/ComplexRewardContainer.h"
#include "Menus/Specifics/RewardScreens/OpenRewardScreen.h"
#include "Menus/Specifics/Views/ItemRewardLabel.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/AssetWorld.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/Behaviours/ButtonStateBehaviour.h"
#include "UI/Specifics/Behaviours/SetTargetsBehaviour.h"
#include "UI/Specifics/UiContainer.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UI/Specifics/Views/Button.h"

using namespace Implementations;
using Engine::ComponentHandle;
using Levels::RewardBoxState;
using TestSupport::SceneWorld;

namespace {

// Deduces the component type, so the handle has exactly the static type of the argument. The
// handle is made from the component's address.
template <class T>
ComponentHandle<T> HandleOf(T& component) {
  return ComponentHandle<T>(&component);
}

// The preview's turn about the world up axis, in degrees (-180 to 180).
float Yaw(const Engine::Transform& transform) {
  // For a turn about Y alone the quaternion holds sin(a/2) in y and cos(a/2) in w, so atan2 gives
  // half the angle and the result is doubled. At -3 degrees y is about -0.026 and w about 0.9997,
  // which gives -3 again. With a tilt about another axis this would no longer be the yaw.
  const glm::quat q = transform.Rotation();
  return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

}  // namespace

TEST(RewardBoxStates, ABoxIsReadyOnlyPastItsThresholdAndStaysOpened) {
  // One row holds the saved state number, the box's threshold and the wave counts the progress is
  // computed from. The rows use 1 for closed, 2 for ready and 3 for opened.
  struct Case {
    int saved;
    float threshold;
    int waves, wavesCount;
    RewardBoxState expected;
  };
  const Case cases[] = {
      {1, 0.45f, 2, 4, RewardBoxState::Ready},   // 0.5 is past 0.45
      {1, 0.5f, 2, 4, RewardBoxState::Closed},   // exactly at the threshold: still closed
      {2, 0.95f, 2, 4, RewardBoxState::Closed},  // a ready box that the progress no longer passes closes
      {3, 0.95f, 0, 4, RewardBoxState::Opened},  // opened is final
      {1, 0.0f, 0, 0, RewardBoxState::Closed},   // a level without waves has no progress
      {1, 0.95f, 4, 4, RewardBoxState::Ready},
  };
  for (const Case& c : cases) {
    // The progress goes through the real function, so a row covers both steps: 2 of 4 waves gives
    // 0.5, which passes 0.45 but not 0.5 or 0.95.
    const float progress = Menus::WavesProgress(c.waves, c.wavesCount);
    EXPECT_EQ(Menus::RefreshedBoxState(c.saved, c.threshold, progress), c.expected)
        << "saved " << c.saved << ", threshold " << c.threshold << ", waves " << c.waves << "/" << c.wavesCount;
  }
  EXPECT_FLOAT_EQ(Menus::WavesProgress(4, 10), 0.4f);
  // 12 of 10 waves would be 1.2; the progress is capped at 1.
  EXPECT_FLOAT_EQ(Menus::WavesProgress(12, 10), 1.0f);
  EXPECT_TRUE(Menus::AllBoxesReady({2, 2}));
  // An opened box does not count as ready, so a level with one box already opened is not "all
  // ready".
  EXPECT_FALSE(Menus::AllBoxesReady({3, 2}));
  EXPECT_TRUE(Menus::AllBoxesOpened({3, 3}));
  EXPECT_FALSE(Menus::AllBoxesOpened({3, 1}));
}

TEST(InteractableRotator, ADragTurnsAtMostThreeDegreesAFrameThenCoastsAndReturns) {
  SceneWorld world;
  Engine::GameObject& preview = world.Make("Preview");
  auto& rotator = world.Make("Rotator").AddComponent<Menus::InteractableRotator>();
  // The rotator turns the transform it is given, not its own object, so the checks read the
  // preview.
  rotator.SetPreview(&preview.GetTransform());
  constexpr float frame = 1.0f / 60.0f;

  rotator.SetTouched(true);
  // The drag of 100 times 10 would be 1000 degrees; the limit cuts it to 3 and the sign is
  // reversed, hence -3.
  rotator.Step(100.0f, frame);  // a fast drag to the right: clamped, the negative way
  EXPECT_NEAR(Yaw(preview.GetTransform()), -3.0f, 1e-3f);
  // Shows that the limit leaves small drags alone. The turn adds to the current angle: -3 + 1 =
  // -2, and the next fast drag makes it -5.
  rotator.Step(-0.1f, frame);   // a slow one to the left: 0.1 x 10 = 1 degree
  EXPECT_NEAR(Yaw(preview.GetTransform()), -2.0f, 1e-3f);
  rotator.Step(100.0f, frame);
  EXPECT_NEAR(Yaw(preview.GetTransform()), -5.0f, 1e-3f);

  // Lifted: it keeps turning while the speed is above 0.06, 0.95 of it each frame.
  rotator.SetTouched(false);
  // The loop below repeats the rotator's coasting by hand, starting from the last angle and the
  // last frame's speed of -3 degrees.
  float expected = -5.0f;
  float speed = -3.0f;
  int coasting = 0;
  while (std::abs(speed) > Menus::InteractableRotator::kInertiaThreshold) {
    rotator.Step(0.0f, frame);
    // The turn is added before the speed decays, so the first coasting frame still moves the full
    // 3 degrees. Swapping these two lines would put the expected angle out of step with the
    // rotator.
    expected += speed;
    speed *= 0.95f;
    ++coasting;
  }
  // After 76 frames the speed is 3 x 0.95^76, about 0.061 and still above 0.06; frame 77 brings it
  // to about 0.058 and ends the loop. The preview has then turned to about -64 degrees, far from
  // the point where the measured yaw would wrap.
  EXPECT_EQ(coasting, 77);
  EXPECT_NEAR(Yaw(preview.GetTransform()), expected, 0.01f);
  EXPECT_NEAR(rotator.Velocity(), speed, 1e-4f);

  // It then waits two seconds of game time without moving, and eases back to the start.
  for (int i = 0; i < 119; ++i) rotator.Step(0.0f, frame);
  // 119 frames at 1/60 second are about 1.98 seconds, just short of the wait, so the angle must
  // not have changed yet.
  EXPECT_NEAR(Yaw(preview.GetTransform()), expected, 0.01f);
  // Ten more seconds cover the rest of the wait and the whole way back, which ends near zero
  // rather than exactly on it.
  for (int i = 0; i < 600; ++i) rotator.Step(0.0f, frame);
  EXPECT_NEAR(Yaw(preview.GetTransform()), 0.0f, 0.05f);

  // On its own it turns 2 degrees a frame, whatever the drag.
  rotator.SetAutoRotate(true);
  rotator.SetTouched(true);
  rotator.Step(100.0f, frame);
  // If the drag still counted, this would be near -3. The tolerance leaves room for what remained
  // of the eased return.
  EXPECT_NEAR(Yaw(preview.GetTransform()), 2.0f, 0.05f);
}

namespace {

// The reward screen with three cards, each a container with one label.
struct RewardScreenWorld {
  // Builds the objects, hands the screen its parts and events, and only then activates it again,
  // so the tests can call the screen straight away.
  RewardScreenWorld() {
    Engine::GameObject& root = world.Make("Reward Screen");
    screen = &root.AddComponent<Menus::OpenRewardScreen>();
    open = &world.Make("Open", &root).AddComponent<Engine::Button>();
    close = &world.Make("Close", &root).AddComponent<Engine::Button>();
    // The order of this list is the order in which the screen fills its cards.
    std::vector<ComponentHandle<UI::BaseDataContainer>> views;
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject& card = world.Make("Card " + std::to_string(i), &root);
      auto& container = card.AddComponent<UI::BaseDataContainer>();
      container.SetAutoRelease(false);
      Engine::GameObject& labelObject = world.Make("Label", &card);
      labels.push_back(&labelObject.AddComponent<Engine::Text>());
      auto& label = labelObject.AddComponent<Menus::ItemRewardLabel>();
      label.SetAutoRelease(false);
      label.SetText(HandleOf(*labels.back()));
      // The label is registered as a view of its card, which is how a reward given to the
      // container reaches the text.
      container.Views().push_back(ComponentHandle<UI::AbstractDataView>(&label));
      cards.push_back(&card);
      views.push_back(HandleOf(container));
    }
    screen->SetParts(HandleOf(*open), HandleOf(*close), views);
    screen->SetAutoRelease(false);
    // No object is passed for the first dependency; these tests watch the screen through the
    // events manager.
    screen->Construct(nullptr, events);
    // The root was active while its components were added, so it is switched off and on to run the
    // activation again now that parts and events are set.
    root.SetActive(false);
    root.SetActive(true);
  }
  // Returns the texts of the visible cards from first to last. Hidden cards are left out because
  // their label may still hold the text of an earlier reward.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (cards[i]->ActiveSelf()) shown.push_back(labels[i]->GetText());
    return shown;
  }
  // Returns the interface type so that item rewards and other kinds can stand in one braced list
  // for SetRewards.
  static std::shared_ptr<Services::Rewards::IReward> Item(const std::string& id, int amount) {
    return std::make_shared<Rewards::ItemReward>(id, amount);
  }
  SceneWorld world;
  Events::EventsManager events;
  Menus::OpenRewardScreen* screen = nullptr;
  Engine::Button* open = nullptr;
  Engine::Button* close = nullptr;
  // Filled together with the labels: the same index in both vectors means the same card, which
  // Shown relies on. The pointers do not own what they point to.
  std::vector<Engine::GameObject*> cards;
  std::vector<Engine::Text*> labels;
};

}  // namespace

TEST(OpenRewardScreen, RewardsAreSummedByItemAndFillTheCardsInOrder) {
  RewardScreenWorld w;
  // The two "Bucks" rewards become one card, 50 + 70 = 120, at the place of the first one, ahead
  // of the scroll. The case reward between them gets no card.
  w.screen->SetRewards({w.Item("Bucks", 50), std::make_shared<Rewards::CaseReward>(), w.Item("Weapon Scroll", 3),
                        w.Item("Bucks", 70)});
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Bucks +120", "Weapon Scroll +3"}));

  // Four kinds and three cards: the fourth is not shown; a new set hides the old cards first.
  w.screen->SetRewards({w.Item("A", 1), w.Item("B", 2), w.Item("C", 3), w.Item("D", 4)});
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"A +1", "B +2", "C +3"}));
  w.screen->SetRewards({w.Item("E", 5)});
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"E +5"}));
}

TEST(OpenRewardScreen, TheCaseIsTakenOnceAndOnlyAfterItWasOpened) {
  RewardScreenWorld w;
  int taken = 0;
  // Counting the events, rather than noting that one came, is what lets the test catch a case
  // taken twice.
  w.events.SubscribeWithoutArgument<Menus::TakeCaseEvent>([&taken] { ++taken; });
  // The returned task is not awaited, and the world is not stepped in this test, so what is
  // checked next must have happened during the call itself.
  w.screen->ClosePanel().Forget();  // the close button does nothing while the case is closed
  EXPECT_EQ(taken, 0);
  EXPECT_TRUE(w.open->GetGameObject().ActiveSelf());

  w.screen->TryOpenCase();
  EXPECT_TRUE(w.screen->IsOpened());
  EXPECT_FALSE(w.open->GetGameObject().ActiveSelf());
  w.screen->ClosePanel().Forget();
  // Nothing runs between the two calls, so the second one meets the first close as it was left and
  // must not publish the event again.
  w.screen->ClosePanel().Forget();  // a second press while closing
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(w.close->GetGameObject().ActiveSelf());
}

namespace {

// Empty on purpose: the two screens differ only in their type, which is what the UI config, the
// tabs and Count tell them apart by.
class MenuTabScreen : public UI::UiElement {};
class InventoryTabScreen : public UI::UiElement {};

// The registry is shared by the whole process while a fixture is made per test, so the static
// initialiser limits this registration to the first call. The names given here must be the ones
// written into the fixture's prefabs.
void RegisterTabScreens() {
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    auto& registry = Engine::TypeRegistry::Instance();
    Engine::RegisterComponent<MenuTabScreen>(registry, "Tests.MenuTabScreen, Tests", Engine::Bases<UI::UiElement>{});
    Engine::RegisterComponent<InventoryTabScreen>(registry, "Tests.InventoryTabScreen, Tests",
                                                  Engine::Bases<UI::UiElement>{});
    return true;
  }();
  (void)once;
}

// A UI manager over two tab screens (each show of the inventory one makes a new instance, so a
// second show would be seen), its layer 7 and the navigation bar with one tab per screen.
struct NavigationWorld {
  // Works from the bottom up: types, assets, UI config, manager, layer and finally the bar, since
  // each is built on those before it.
  NavigationWorld() {
    RegisterTabScreens();
    assetsManager->Construct(assets.service);
    // The contract's key must be one of the catalogue keys given to the asset world, or the screen
    // could not be loaded.
    config->SetUiElementParameters(typeid(MenuTabScreen),
                                   {std::make_shared<UI::UiElementParameters::Contract>("Menu"), true});
    config->SetUiElementParameters(typeid(InventoryTabScreen),
                                   {std::make_shared<UI::UiElementParameters::Contract>("Inventory"), false});
    manager->Construct(config, assetsManager);
    // The tab screens are created from prefabs when they are shown, so the fixture cannot
    // construct them by hand; the injector gives their UI elements the data manager instead.
    assets.world.scenes.SetInjector([this](Engine::GameObject& object) {
      for (UI::UiElement* element : object.GetComponents<UI::UiElement>()) element->Construct(data);
    });
    Engine::GameObject& hidden = assets.world.Make("UI Hidden", nullptr, false);
    // Published under this name in the same data manager that the injector hands to the screens.
    data->SetData<Engine::Transform>("UI Hidden", &hidden.GetTransform());
    layer7 = &assets.world.Make("Layer 7").AddComponent<UI::UiContainer>();
    // The test's request to show the menu screen names this same number, and Count looks only at
    // this layer.
    layer7->SetLayerOrder(7);
    layer7->Construct(manager);

    // Created inactive so that the tabs can be added and set before the bar is activated for the
    // first time.
    Engine::GameObject& bar = assets.world.Make("Navigation", nullptr, false);
    navigation = &bar.AddComponent<Menus::NavigationScreen>();
    navigation->SetAutoRelease(false);
    navigation->Construct(manager, *scope);  // no worn items: the upgrade mark stays off
    for (const char* name : {"Menu Tab", "Inventory Tab"}) {
      auto& button = assets.world.Make(name, &bar).AddComponent<UI::Button>();
      button.SetAutoRelease(false);
      tabs.push_back(&button);
    }
    navigation->Tabs().resize(2);
    // Tab i pairs button i with the class it shows; Tap and SelectedTab use the same index.
    navigation->Tabs()[0].Set(HandleOf(*tabs[0]), typeid(MenuTabScreen));
    navigation->Tabs()[1].Set(HandleOf(*tabs[1]), typeid(InventoryTabScreen));
    bar.SetActive(true);
    assets.world.Step();
  }
  // The injector captures this fixture. Members are destroyed in reverse order, so the asset world
  // goes after the data manager the injector uses; clearing it first keeps it from running in
  // between.
  ~NavigationWorld() { assets.world.scenes.SetInjector({}); }
  // A press and a release make one tap. The steps that follow give the showing and hiding of
  // screens frames to finish before the test looks.
  void Tap(int tab) {
    tabs[tab]->PointerDown();
    tabs[tab]->PointerUp();
    assets.world.Step(3);
  }
  std::size_t Count(std::type_index type) const {
    std::size_t n = 0;
    // Compares the dynamic type exactly, so a class derived from the wanted one would not be
    // counted. The comparison adds 0 or 1.
    for (UI::UiElement* element : layer7->Elements()) n += std::type_index(typeid(*element)) == type;
    return n;
  }

  // The first list maps file names to their JSON, the second maps asset keys to those files. A
  // show therefore goes from class to contract key, to file, to prefab.
  TestSupport::AssetWorld assets{
      {{"menu.json", TestSupport::PrefabJson("Menu", {"Tests.MenuTabScreen, Tests"})},
       {"inventory.json", TestSupport::PrefabJson("Inventory", {"Tests.InventoryTabScreen, Tests"})}},
      {{"Menu", "menu.json"}, {"Inventory", "inventory.json"}}};
  std::shared_ptr<Data::DataManager> data = std::make_shared<Data::DataManager>();
  std::shared_ptr<Assets::AssetsManager> assetsManager = std::make_shared<Assets::AssetsManager>();
  std::shared_ptr<UI::UiConfig> config = std::make_shared<UI::UiConfig>();
  std::shared_ptr<UI::UiManager> manager = std::make_shared<UI::UiManager>();
  // An empty container is enough for the bar. It is kept as a member because the bar is given a
  // reference to it.
  std::unique_ptr<Engine::Resolver> scope = Engine::ContainerBuilder().Build();
  UI::UiContainer* layer7 = nullptr;
  Menus::NavigationScreen* navigation = nullptr;
  std::vector<UI::Button*> tabs;
};

}  // namespace

TEST(NavigationScreen, ATabShowsItsScreenOnceAndHidesTheOthers) {
  NavigationWorld w;
  // The first tab counts as selected from the start, without a tap, and the other button already
  // has its inactive state.
  EXPECT_EQ(w.navigation->SelectedTab(), 0);
  EXPECT_EQ(w.tabs[1]->GetButtonState(), UI::ButtonState::Unactive);
  // The test shows the menu screen itself, so that the tap on the other tab has something to hide.
  w.assets.Await(w.manager->ShowUiElement<MenuTabScreen>(7));

  w.Tap(1);
  w.Tap(1);  // the selected tab again: nothing is shown anew
  EXPECT_EQ(w.navigation->SelectedTab(), 1);
  EXPECT_EQ(w.tabs[0]->GetButtonState(), UI::ButtonState::Unactive);
  // Proves that the second tap did nothing: another show would have added a second instance and
  // made this 2.
  EXPECT_EQ(w.Count(typeid(InventoryTabScreen)), 1u);
  EXPECT_EQ(w.Count(typeid(MenuTabScreen)), 0u);

  // Going back must work the same way in reverse, with the menu screen shown again and the
  // inventory removed from the layer.
  w.Tap(0);
  EXPECT_EQ(w.navigation->SelectedTab(), 0);
  EXPECT_EQ(w.Count(typeid(MenuTabScreen)), 1u);
  EXPECT_EQ(w.Count(typeid(InventoryTabScreen)), 0u);
}

TEST(ComplexRewardContainer, EachPartFillsOneViewAndTheRestAreHidden) {
  SceneWorld world;
  Engine::GameObject& root = world.Make("Bundle");
  auto& bundleView = root.AddComponent<Menus::ComplexRewardContainer>();
  bundleView.SetAutoRelease(false);
  std::vector<Engine::Text*> texts;
  for (int i = 0; i < 3; ++i) {
    // Each view sits on its own object, so an unused one can be hidden without touching the
    // others.
    Engine::GameObject& part = world.Make("Item " + std::to_string(i), &root);
    texts.push_back(&part.AddComponent<Engine::Text>());
    auto& label = part.AddComponent<Menus::ItemRewardLabel>();
    label.SetAutoRelease(false);
    label.SetText(HandleOf(*texts.back()));
    bundleView.Views().push_back(ComponentHandle<UI::AbstractDataView>(&label));
  }
  const auto shown = [&] {
    std::vector<std::string> result;
    for (Engine::Text* text : texts)
      if (text->GetGameObject().ActiveSelf()) result.push_back(text->GetText());
    return result;
  };
  using Parts = Rewards::ComplexReward::RewardList;
  // Two parts for three views: the parts fill the views in order and the third object is switched
  // off.
  bundleView.Initialize(std::make_shared<Rewards::ComplexReward>(
      Parts{std::make_shared<Rewards::ItemReward>("Leather Armor", 1), std::make_shared<Rewards::ItemReward>("Armor Scroll", 5)}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"Leather Armor +1", "Armor Scroll +5"}));

  Parts four;
  for (const char* id : {"A", "B", "C", "D"}) four.push_back(std::make_shared<Rewards::ItemReward>(id, 1));
  // The third view, hidden by the smaller bundle, has to come back. With four parts the last one,
  // "D", finds no view and is dropped.
  bundleView.Initialize(std::make_shared<Rewards::ComplexReward>(four));
  EXPECT_EQ(shown(), (std::vector<std::string>{"A +1", "B +1", "C +1"}));

  bundleView.Initialize(std::make_shared<Rewards::ItemReward>("E", 1));  // not a bundle: unchanged
  EXPECT_EQ(shown(), (std::vector<std::string>{"A +1", "B +1", "C +1"}));
  // The ignored reward must not replace the stored data either, so the last data is still the
  // bundle.
  EXPECT_NE(std::dynamic_pointer_cast<Rewards::ComplexReward>(bundleView.LastData()), nullptr);
}

TEST(ButtonStateController, TheButtonShowsTheLookOfEachStateItTakes) {
  SceneWorld world;
  // Inactive until the looks are set, because the controller has to show the button's first state
  // on activation.
  Engine::GameObject& object = world.Make("Tab", nullptr, false);
  auto& image = object.AddComponent<Engine::Image>();
  auto& button = object.AddComponent<UI::Button>();
  button.SetAutoRelease(false);
  auto& controller = object.AddComponent<Menus::ButtonStateController>();
  // Builds the look of one state as a single behaviour that paints the image. The looks differ
  // only in colour, so the image's colour tells which one ran last.
  const auto look = [&](glm::vec4 colour) {
    auto paint = std::make_shared<UI::SetTargetsBehaviour<UI::ImagesColorKind>>();
    paint->Values().push_back({HandleOf(image), colour});
    auto state = std::make_shared<UI::ButtonStateBehaviour>();
    state->DefaultStateBehaviours().push_back(paint);
    return state;
  };
  const glm::vec4 bright(1.0f), dim(0.5f, 0.5f, 0.5f, 1.0f);
  controller.SetLooks(HandleOf(button), {{UI::ButtonState::Active, look(bright)}, {UI::ButtonState::Unactive, look(dim)}});
  object.SetActive(true);
  world.Step();
  // No state was set yet: the button starts as active and its look is applied without a change of
  // state.
  EXPECT_EQ(image.Color(), bright);
  button.SetState(UI::ButtonState::Unactive);
  world.Step();
  EXPECT_EQ(image.Color(), dim);
  // Going back shows that a look is applied on each change and not just the first time.
  button.SetState(UI::ButtonState::Active);
  world.Step();
  EXPECT_EQ(image.Color(), bright);
}
