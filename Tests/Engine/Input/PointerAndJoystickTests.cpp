// The pointer reports a window feeds in, and the keyboard as a virtual joystick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Input/KeyStateSource.h"
#include "Engine/Input/KeyboardJoystick.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Time/FrameLoop.h"

using namespace Engine;

// Events queue up until a frame starts; then Reports() holds that frame's accepted events and
// Pressed() the pointers still down, which carry over between frames.
TEST(PointerSource, ReportsShowFromTheNextFrameAndUnmatchedOnesAreDropped) {
  FrameLoop loop;
  PointerSource pointers(loop);
  pointers.Report({0, PointerPhase::Down, {10, 20}});
  pointers.Report({3, PointerPhase::Move, {1, 1}});  // touch 3 is not down: dropped
  EXPECT_TRUE(pointers.Reports().empty()) << "nothing shows before the next frame";
  loop.RunVirtualFrame();
  // The dropped move of touch 3 leaves nothing behind, so the mouse's down is the single report.
  ASSERT_EQ(pointers.Reports().size(), 1u);
  ASSERT_EQ(pointers.Pressed().size(), 1u);

  // Accepted this time, because pointer 0 went down in the frame before.
  pointers.Report({0, PointerPhase::Move, {15, 25}});
  pointers.Report({1, PointerPhase::Down, {100, 200}});
  loop.RunVirtualFrame();
  ASSERT_EQ(pointers.Reports().size(), 2u);
  ASSERT_EQ(pointers.Pressed().size(), 2u);
  EXPECT_EQ(pointers.Pressed()[0].positionPixels, glm::vec2(15, 25)) << "the held mouse follows its moves";

  // The first up removes pointer 0, and the second finds it no longer down. One report is left,
  // and touch 1 remains although it sent nothing in this frame.
  pointers.Report({0, PointerPhase::Up, {15, 25}});
  pointers.Report({0, PointerPhase::Up, {15, 25}});  // a second up of the mouse: dropped
  loop.RunVirtualFrame();
  ASSERT_EQ(pointers.Reports().size(), 1u);
  ASSERT_EQ(pointers.Pressed().size(), 1u);
  EXPECT_EQ(pointers.Pressed()[0].pointerId, 1);

  loop.RunVirtualFrame();
  EXPECT_TRUE(pointers.Reports().empty()) << "a frame's reports last one frame";
  EXPECT_EQ(pointers.Pressed().size(), 1u) << "a held touch stays down";
}

TEST(KeyboardJoystick, ArrowsAndWasdSteerOneNormalisedStick) {
  struct Case {
    std::vector<Key> held;
    glm::vec2 axis;
  };
  // Each component of a unit diagonal: about 0.7071, as 0.5 + 0.5 makes a squared length of 1.
  const float d = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {{}, {0, 0}},
      {{Key::W}, {0, 1}},
      {{Key::Up}, {0, 1}},
      {{Key::S}, {0, -1}},
      {{Key::Down}, {0, -1}},
      {{Key::A}, {-1, 0}},
      {{Key::Left}, {-1, 0}},
      {{Key::D}, {1, 0}},
      {{Key::Right}, {1, 0}},
      {{Key::W, Key::D}, {d, d}},             // a diagonal has length 1, not 1.41
      {{Key::Down, Key::Left}, {-d, -d}},
      {{Key::W, Key::Up}, {0, 1}},            // the two keys of one direction do not add up
      {{Key::A, Key::Right}, {0, 0}},         // opposite directions cancel
      {{Key::W, Key::S, Key::D}, {1, 0}},
      {{Key::Space, Key::LeftShift}, {0, 0}},  // other keys do not steer
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    // A new loop and key source per case, so keys held in one case, which are not released here,
    // do not steer in the next.
    FrameLoop loop;
    KeyStateSource keys(loop);
    for (Key key : cases[i].held) keys.Press(key);
    // Presses take effect when a frame starts; read before this, the axis would not yet reflect
    // the held keys.
    loop.RunVirtualFrame();
    const glm::vec2 axis = KeyboardJoystick(keys).Axis();
    EXPECT_NEAR(axis.x, cases[i].axis.x, 1e-6f);
    EXPECT_NEAR(axis.y, cases[i].axis.y, 1e-6f);
  }
}
