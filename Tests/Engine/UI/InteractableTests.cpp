/*
 * Feeds pointer calls straight into an interactable and compares the events it raises, word for
 * word and in order, with an expected log. A recorder subscribes before the first call, touches
 * are built with a chosen travel distance, and world steps let the press time run. Together the
 * tests pin down when a press becomes a click or a hold, which clock it uses, and what happens to
 * a press while the target is not interactable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Time/Time.h"
#include "Engine/UI/Interactable.h"
#include "Support/SceneBuilders.h"

using namespace Engine;

namespace {

// Records every event of a target as a word, in order.
struct Recorder {
  std::vector<std::string> log;

  // The handlers capture this, so a recorder must stay at its address and no event may reach it
  // after its lifetime.
  explicit Recorder(Interactable& target) {
    const std::pair<Event<>*, const char*> events[] = {
        {&target.OnPointerEnter, "enter"}, {&target.OnPointerMove, "move"},  {&target.OnPointerExit, "exit"},
        {&target.OnPointerDown, "down"},   {&target.OnPointerDrag, "drag"},  {&target.OnPointerHold, "hold"},
        {&target.OnPointerUp, "up"},       {&target.OnPointerClick, "click"}};
    for (const auto& [event, word] : events) event->Subscribe([this, w = std::string(word)] { log.push_back(w); });
    // Subscribed apart from the table above because this event carries a bool, while the others
    // have no argument.
    target.OnInteractionAvailabilityChanged.Subscribe(
        [this](bool value) { log.push_back(value ? "available" : "unavailable"); });
  }
};

// A touch that began at the origin and is now `offset` pixels away.
InputData TouchAt(glm::vec2 offset) {
  auto touch = std::make_shared<Touch>();
  // Two updates are needed: the first sets where the contact begins, the second moves it, so the
  // travelled distance is the length of the offset.
  touch->Update({.contact = true, .position = {0, 0}});
  touch->Update({.contact = true, .position = offset});
  return InputData{.pointer = {.contact = true, .position = offset}, .touch = touch, .interactable = {}};
}

}  // namespace

TEST(Interactable, PressReleaseSequencesFollowTheTimeAndDistanceThresholds) {
  struct Case {
    const char* name;
    int pressFrames;  // of 1/60 s
    glm::vec2 offset;
    bool slideOff;  // the finger leaves the target instead of a release
    bool overlapped;
    std::vector<std::string> expected;
  };
  // Over the target, 24 frames (0.4 s) still click and 36 (0.6 s) do not; 66 frames pass one
  // second and raise the hold. A slide off counts distance: (3, 4) is exactly 5 px and clicks, (4,
  // 4) is about 5.7 px and does not. An overlapped release clicks even 300 px away, so distance
  // matters only without overlap.
  const Case cases[] = {
      {"quick release over it", 24, {0, 0}, false, true, {"enter", "down", "up", "click"}},
      {"slow release over it", 36, {0, 0}, false, true, {"enter", "down", "up"}},
      {"held a second", 66, {0, 0}, false, true, {"enter", "down", "hold", "up"}},
      {"quick slide off within 5 px", 10, {3, 4}, true, false, {"enter", "down", "exit", "up", "click"}},
      {"quick slide off beyond 5 px", 10, {4, 4}, true, false, {"enter", "down", "exit", "up"}},
      {"overlapped release far away", 10, {300, 0}, false, true, {"enter", "down", "up", "click"}},
      {"release elsewhere far away", 10, {20, 0}, false, false, {"enter", "down", "up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps press state and time from carrying over.
    TestSupport::SceneWorld world;
    auto& target = world.Make("Target").AddComponent<Interactable>();
    Recorder recorder(target);
    const InputData start = TouchAt({0, 0});
    target.PointerEnter(start);
    target.PointerDown(start);
    world.Step(c.pressFrames);
    const InputData end = TouchAt(c.offset);
    // Leaving the target while pressed also releases it, so the exit call alone must log "exit",
    // then "up" and perhaps "click".
    if (c.slideOff)
      target.PointerExit(end);
    else
      target.PointerUp(end, c.overlapped);
    EXPECT_EQ(recorder.log, c.expected);
    EXPECT_FALSE(target.IsPressed());
    // After the release the next exit finds nothing to release.
    target.PointerExit(end);
    // Counts the "up" words instead of comparing the whole log, since this extra exit may log an
    // "exit" of its own.
    EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "up"), 1);
  }
}

TEST(Interactable, HoldIsRaisedOnceOnUnscaledTimeWhilePaused) {
  TestSupport::SceneWorld world;
  auto& target = world.Make("Target").AddComponent<Interactable>();
  Recorder recorder(target);
  Time::SetTimeScale(0.0f);
  target.PointerDown(TouchAt({0, 0}));
  world.Step(59);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"down"}));
  // Frame 60 completes one second of press. The 120 frames after it must not raise a second hold,
  // and the late release gives no click.
  world.Step(1);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"down", "hold"}));
  world.Step(120);
  target.PointerUp(TouchAt({0, 0}), true);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"down", "hold", "up"}));
  // A failed EXPECT carries on, so this reset is still reached; an ASSERT above it would return
  // first and leave the clock stopped.
  Time::SetTimeScale(1.0f);
}

TEST(Interactable, NonInteractableTargetRaisesNothingAndFreezesItsPress) {
  TestSupport::SceneWorld world;
  auto& target = world.Make("Target").AddComponent<Interactable>();
  Recorder recorder(target);
  const InputData data = TouchAt({0, 0});

  target.PointerDrag(data);  // a drag before any press
  EXPECT_TRUE(recorder.log.empty());

  target.PointerDown(data);
  world.Step(30);
  target.SetIsInteractable(false);
  world.Step(60);  // the timer stands: no hold
  target.PointerDrag(data);
  target.PointerUp(data, true);  // ignored
  target.PointerEnter(data);
  // The release was ignored, so the press is still open and resumes once the target is
  // interactable again.
  EXPECT_TRUE(target.IsPressed());
  target.SetIsInteractable(true);
  target.SetIsInteractable(true);  // raised again without a change
  // 30 + 29 = 59 counted frames, one short of the hold; the 60 frames spent switched off add
  // nothing.
  world.Step(29);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"down", "unavailable", "available", "available"}));
  world.Step(1);  // 30 + 30 frames of press: the hold
  target.PointerUp(data, true);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"down", "unavailable", "available", "available", "hold", "up"}));
}
