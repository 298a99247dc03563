/*
 * Checks the timed visual effects by stepping frames of 1/60 s and reading scale, position, alpha
 * or colour at chosen moments, mostly at the end of a phase or one frame before it. Setting the
 * time scale to zero while frames go on separates effects that run on real time from those that
 * would stop with the game. Effects that can be stopped are also cut off midway, to see that they
 * restore the state they started from. The time scale is global, so it is set back to 1 within
 * each test that changes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Content/Prefab.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Interactable.h"
#include "Support/AssetWorld.h"
#include "Support/UiBuilders.h"
#include "UI/Basics/CurrencyFlight.h"
#include "UI/Basics/OscillationClock.h"
#include "UI/Specifics/Effects/CurrencyAnimation.h"
#include "UI/Specifics/Effects/CurrencyImage.h"
#include "UI/Specifics/Effects/FadeInEffect.h"
#include "UI/Specifics/Effects/PointingEffect.h"
#include "UI/Specifics/Effects/PulsatingEffect.h"
#include "UI/Specifics/Effects/TwinklEffect.h"

using namespace Implementations::UI;
using Engine::ComponentHandle;
using TestSupport::SceneWorld;

TEST(OscillationValue, RisesAndFallsTwiceThenRestsForTheInterval) {
  struct Case {
    double seconds;
    float value;
  };
  // With a peak of 1, a period of 2 s and a rest of 1 s, the full cycle lasts 3 s. Peaks fall at
  // 0.5 and 1.5, 2.5 lies in the rest, and 3.5 is 0.5 s into the next cycle, so it peaks again.
  const Case cases[] = {{0.0, 0.0f}, {0.5, 1.0f}, {1.0, 0.0f}, {1.5, 1.0f}, {2.5, 0.0f}, {3.5, 1.0f}, {4.0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_NEAR(OscillationValue(c.seconds, 1.0f, 2.0f, 1.0f), c.value, 1e-5f);
  }
  // The second argument is the height of the peak: the same moment that gave 1 now gives 3.
  EXPECT_NEAR(OscillationValue(0.5, 3.0f, 2.0f, 1.0f), 3.0f, 1e-5f);
  EXPECT_EQ(OscillationValue(0.5, 1.0f, 0.0f, 1.0f), 0.0f);  // no period: no oscillation, no division by zero
}

TEST(CurrencyAnimation, FliesAtMostTenCoinsAndReleasesItselfWhenTheyArrive) {
  TestSupport::AssetWorld assets(
      {{"coin.json", TestSupport::PrefabJson("Coin", {"Engine.RectTransform, Engine", "Engine.Image, Engine",
                                                      "Implementations.UI.CurrencyImage, Game"})}},
      {{"Coin", "coin.json"}});
  SceneWorld& world = assets.world;
  Engine::Canvas& canvas = TestSupport::MakeCanvas(world, "Canvas");
  Engine::RectTransform& rect = TestSupport::MakeRect(world, "Flight", canvas.GetGameObject());
  rect.Stretch();
  auto& group = rect.GetGameObject().AddComponent<Engine::CanvasGroup>();
  auto& flight = rect.GetGameObject().AddComponent<CurrencyAnimation>();
  flight.SetTemplate(world.content.Assets().Load<Engine::Prefab>("Coin"));
  (void)group;
  struct Case {
    int amount;
    std::size_t icons;
  };
  // 25 is capped at ten icons and 1 gives one. Zero and negative amounts give none, yet the flight
  // must still finish and release itself exactly once.
  for (const Case c : {Case{25, 10}, Case{1, 1}, Case{0, 0}, Case{-3, 0}}) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(CurrencyIconCount(c.amount), static_cast<int>(c.icons));
    // A finished flight deactivates its object, and the same object is reused, so each round has
    // to activate it first.
    rect.GetGameObject().SetActive(true);
    int released = 0;
    flight.OnReleased().Subscribe([&](auto&) { ++released; });
    flight.Initialize("Coin", c.amount, {100, 100}, {900, 1800});
    EXPECT_EQ(flight.Icons().size(), c.icons);
    Engine::Time::SetTimeScale(0.0f);  // the flight runs on real time, also while the game is paused
    // 70 frames in all: 30 for the pop-up and 40, about 0.67 s, for a flight of at most 0.6 s,
    // which leaves a few frames to spare.
    world.Step(30 + 40);                // the 0.5 s pop-up, then at most 0.6 s of flight
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(flight.Icons().empty());
    // The handler refers to released, which lives only for this round. Without dropping it, the
    // next round's release would call a handler whose variable is gone.
    flight.OnReleased() = {};
  }
}

TEST(FadeInEffect, OpenKillsACloseAndFadesInOnRealTime) {
  SceneWorld world;
  auto& object = world.Make("Screen");
  auto& group = object.AddComponent<Engine::CanvasGroup>();
  auto& fade = object.AddComponent<FadeInEffect>();
  fade.SetGroup(ComponentHandle<Engine::CanvasGroup>(&group));
  Engine::Task<> close = fade.CloseEffect();
  world.Step(3);
  Engine::Time::SetTimeScale(0.0f);
  Engine::Task<> open = fade.OpenEffect();
  // Opening sets the alpha to 0 at once, before any frame, so the fade starts from fully
  // transparent whatever the unfinished close had left.
  EXPECT_EQ(group.Alpha(), 0.0f);
  world.Step(1);
  EXPECT_TRUE(close.IsCompleted());  // killed: its awaiter is released
  EXPECT_GT(group.Alpha(), 0.0f);    // fading in, though the game is paused
  // With the frame above this makes 29, one short of the 30 frames of a 0.5 s fade; the next step
  // completes it.
  world.Step(28);
  EXPECT_FALSE(open.IsCompleted());
  world.Step(1);
  EXPECT_TRUE(open.IsCompleted());
  EXPECT_EQ(group.Alpha(), 1.0f);
  Engine::Time::SetTimeScale(1.0f);
  // Deactivating the object takes the alpha back to 0, so a screen shown again does not start
  // fully visible.
  object.SetActive(false);
  EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST(PulsatingEffect, StopsAtRestOnPressAndRestartsWithItsWaitOnRelease) {
  SceneWorld world;
  auto& object = world.Make("Button");
  auto& interactable = object.AddComponent<Engine::Interactable>();
  auto& pulse = object.AddComponent<PulsatingEffect>();
  pulse.SetTargets(ComponentHandle<Engine::Interactable>(&interactable),
                   ComponentHandle<Engine::Transform>(&object.GetTransform()));
  // The targets are set after the component was added, so it is switched off and on to begin its
  // cycle with them in place.
  pulse.SetEnabled(false);
  pulse.SetEnabled(true);
  world.Step(120 + 30);  // the 2 s wait, then the whole grow
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.2f, 1e-3f);
  // The press takes effect inside Raise: the pulse is stopped and the scale is exactly 1 again
  // with no frame in between.
  interactable.OnPointerDown.Raise();
  EXPECT_FALSE(pulse.IsPulsing());
  EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);
  interactable.OnPointerUp.Raise();
  world.Step(119);
  EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);  // waiting again
  // 119 + 15 = 134 frames since the release: the 2 s wait is over and the grow is 14 frames in, so
  // the scale is above 1 but not yet at its peak.
  world.Step(15);
  EXPECT_GT(object.GetTransform().LocalScale().x, 1.0f);
}

TEST(PointingEffect, WaitsSlidesLeftAndBackAndAgain) {
  SceneWorld world;
  Engine::Canvas& canvas = TestSupport::MakeCanvas(world, "Canvas");
  Engine::RectTransform& rect = TestSupport::MakeRect(world, "Finger", canvas.GetGameObject(), {.position = {10, 20}});
  auto& pointing = rect.GetGameObject().AddComponent<PointingEffect>();
  pointing.SetTargets({}, ComponentHandle<Engine::RectTransform>(&rect));
  pointing.SetEnabled(false);
  pointing.SetEnabled(true);
  // One cycle is 360 frames: 2 s of waiting, 2 s out and 2 s back. These first 120 are the wait,
  // so x is still 10.
  world.Step(120);
  EXPECT_NEAR(rect.AnchoredPosition().x, 10.0f, 1e-3f);
  world.Step(120);
  EXPECT_NEAR(rect.AnchoredPosition().x, -15.0f, 1e-3f);  // 25 to the left
  world.Step(120);
  EXPECT_NEAR(rect.AnchoredPosition().x, 10.0f, 1e-3f);
  world.Step(120 + 60);  // the next cycle: waited, half way out
  // Half of the 25 units out gives 10 - 12.5 = -2.5. The wider tolerance allows for the finger
  // being in motion here, where one frame already changes x.
  EXPECT_NEAR(rect.AnchoredPosition().x, -2.5f, 0.5f);
  // Disabled in mid-slide, it must return to the exact starting position, not stay where it was.
  pointing.SetEnabled(false);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
}

TEST(TwinklEffect, BlinksOnRealTimeAndGivesTheColourBack) {
  SceneWorld world;
  auto& object = world.Make("Star");
  auto& image = object.AddComponent<Engine::Image>();
  image.SetColor({1, 0.8f, 0, 1});
  auto& twinkle = object.AddComponent<TwinklEffect>();
  twinkle.SetImage(ComponentHandle<Engine::Image>(&image));
  twinkle.StartEffect();
  Engine::Time::SetTimeScale(0.0f);
  // One second takes the alpha from 1 to 0 and the next one brings it back, all with the game
  // paused.
  world.Step(60);
  EXPECT_NEAR(image.Color().a, 0.0f, 1e-3f);
  world.Step(60);
  EXPECT_NEAR(image.Color().a, 1.0f, 1e-3f);
  Engine::Time::SetTimeScale(1.0f);
  // 20 more frames leave the blink partway, so the exact colour after StopEffect has to come from
  // the effect restoring it.
  world.Step(20);
  twinkle.StopEffect();
  EXPECT_EQ(image.Color(), glm::vec4(1, 0.8f, 0, 1));
}
