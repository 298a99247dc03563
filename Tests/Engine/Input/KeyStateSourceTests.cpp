/*
 * Checks how key events become per-frame state and how keys map to names. Press and Release just
 * record; the frame loop applies the recorded events as a frame starts, and the queries then
 * answer for that whole frame. So events are recorded first, a virtual frame is run, and the state
 * is read after it. The name test needs no loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Key.h"
#include "Engine/Input/KeyStateSource.h"
#include "Engine/Time/FrameLoop.h"

using Engine::FrameLoop;
using Engine::Key;
using Engine::KeyStateSource;

TEST(KeyStateSource, PressesAndReleasesShowFromTheNextFrameForOneFrameAndHoldingLastsUntilRelease) {
  struct Frame {
    std::string events;  // recorded before the frame: 'p' press, 'r' release
    bool down, pressed, released;
  };
  const std::vector<Frame> frames = {
      {"", false, false, false}, {"p", true, true, false},   // pressed this frame
      {"", true, false, false},                              // held, no longer pressed this frame
      {"p", true, false, false},                             // a repeat of a held key is no new press
      {"", true, false, false},  {"r", false, false, true},  // released this frame
      {"", false, false, false}, {"pr", false, true, true},  // a tap between two frames: pressed and released, not held
      {"rp", true, true, false},                             // a release of a key that is up is nothing
  };
  // One loop and one source serve all rows, so each row starts from the key state the previous one
  // left. After the tap "pr" the key is up, so in "rp" the release is ignored and the press
  // counts.
  FrameLoop loop;
  KeyStateSource keys(loop);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    for (char event : frames[i].events) event == 'p' ? keys.Press(Key::Space) : keys.Release(Key::Space);
    loop.RunVirtualFrame();
    EXPECT_EQ(keys.IsDown(Key::Space), frames[i].down);
    EXPECT_EQ(keys.WasPressedThisFrame(Key::Space), frames[i].pressed);
    EXPECT_EQ(keys.WasReleasedThisFrame(Key::Space), frames[i].released);
    EXPECT_FALSE(keys.IsDown(Key::A)) << "other keys are untouched";
  }
}

TEST(KeyStateSource, TasksAndComponentsOfTheFrameSeeItsNewState) {
  FrameLoop loop;
  KeyStateSource keys(loop);
  std::vector<bool> seen;
  // Two phases times two orders give four handlers. All four must see the press, so the events
  // have to be applied before the Initialization handlers run.
  for (Engine::FramePhase phase : {Engine::FramePhase::Initialization, Engine::FramePhase::Update})
    for (int order : {Engine::PhaseOrder::Components, Engine::PhaseOrder::Tasks})
      loop.AddHandler(phase, order, [&] { seen.push_back(keys.WasPressedThisFrame(Key::Return)); });
  keys.Press(Key::Return);
  loop.RunVirtualFrame();
  EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST(KeyStateSource, NoEventBeforeItsRecordingShowsAndNoneIsNoKey) {
  FrameLoop loop;
  KeyStateSource keys(loop);
  keys.Press(Key::A);
  EXPECT_FALSE(keys.IsDown(Key::A)) << "not before the next frame starts";
  // None is accepted as an argument but does not become a held key.
  keys.Press(Key::None);
  loop.RunVirtualFrame();
  EXPECT_TRUE(keys.IsDown(Key::A));
  EXPECT_FALSE(keys.IsDown(Key::None));
}

TEST(KeyNames, EveryKeyReadsBackFromItsNameAndUnknownNamesReadAsNothing) {
  for (int i = 0; i < Engine::kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    const std::string name(Engine::KeyName(key));
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_EQ(Engine::KeyFromName(name), key) << name;
  }
  const std::vector<std::pair<std::string, Key>> known = {
      {"A", Key::A}, {"7", Key::Digit7}, {"Space", Key::Space}, {"Left Shift", Key::LeftShift}, {"F12", Key::F12}};
  for (const auto& [name, key] : known) EXPECT_EQ(Engine::KeyFromName(name), key) << name;
  // Matching is exact: case counts, and "LeftShift" fails because the name is written with a
  // space.
  for (const char* unknown : {"", "a", "space", "LeftShift", "F13"})
    EXPECT_FALSE(Engine::KeyFromName(unknown)) << unknown;
}
