/*
 * Checks how successive pointer readings become press, hold and release events, and how the
 * pointer source treats a hover. In the first test one Touch takes a sequence of readings through
 * Update, which raises an event and updates what the getters return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/PointerSource.h"
#include "Engine/Input/Touch.h"

using namespace Engine;

TEST(Touch, ReadingsBecomePressHoldAndReleaseWithDeltasFromTheStart) {
  struct Step {
    Pointer reading;
    const char* event;
    // init stays at the press point, and absolute is the position minus init: the release at {50,
    // 20} after a press at {10, 20} gives {40, 0}. final holds the press point until the release
    // moves it.
    glm::vec2 init, final, absolute;
  };
  // A mouse moved with its button up, then a drag and its release.
  const Step steps[] = {
      {{.contact = false, .position = {5, 5}}, "release", {0, 0}, {5, 5}, {5, 5}},
      {{.contact = true, .position = {10, 20}, .delta = {1, 1}}, "press", {10, 20}, {10, 20}, {0, 0}},
      {{.contact = true, .position = {40, 60}, .delta = {30, 40}}, "hold", {10, 20}, {10, 20}, {30, 40}},
      {{.contact = false, .position = {50, 20}, .delta = {10, -40}}, "release", {10, 20}, {50, 20}, {40, 0}},
      {{.contact = true, .position = {0, 0}, .pressure = 0.5f}, "press", {0, 0}, {0, 0}, {0, 0}},
  };
  // Shared by all steps, since results depend on earlier readings. With no press yet, the first
  // reading counts as a release measured from {0, 0}.
  Touch touch;
  std::vector<std::string> log;
  touch.Press.Subscribe([&](const Touch&) { log.push_back("press"); });
  touch.Hold.Subscribe([&](const Touch&) { log.push_back("hold"); });
  touch.Release.Subscribe([&](const Touch&) { log.push_back("release"); });
  for (const Step& step : steps) {
    SCOPED_TRACE(step.event);
    touch.Update(step.reading);
    EXPECT_EQ(log.back(), step.event);
    EXPECT_EQ(touch.Contact(), step.reading.contact);
    EXPECT_EQ(touch.CurrentPosition(), step.reading.position);
    EXPECT_EQ(touch.Delta(), step.reading.delta);
    EXPECT_EQ(touch.InitPosition(), step.init);
    EXPECT_EQ(touch.FinalPosition(), step.final);
    EXPECT_EQ(touch.AbsoluteDelta(), step.absolute);
    EXPECT_EQ(touch.Pressure(), step.reading.pressure);
  }
}

TEST(PointerSource, HoverPassesForAPointerUpAndIsAMoveForOneDown) {
  FrameLoop loop;
  PointerSource pointers(loop);
  pointers.Report({0, PointerPhase::Hover, {1, 2}});
  pointers.Report({1, PointerPhase::Down, {10, 10}});
  pointers.Report({1, PointerPhase::Hover, {12, 10}});
  loop.RunVirtualFrames(1);
  // The hover of pointer 0, which is up, is reported without putting it in Pressed(); that of
  // pointer 1 becomes a move from x 10 to 12.
  ASSERT_EQ(pointers.Reports().size(), 3u);
  EXPECT_EQ(pointers.Reports()[0].phase, PointerPhase::Hover);
  EXPECT_EQ(pointers.Reports()[2].phase, PointerPhase::Move);
  ASSERT_EQ(pointers.Pressed().size(), 1u);
  EXPECT_EQ(pointers.Pressed()[0].positionPixels, glm::vec2(12, 10));
}
