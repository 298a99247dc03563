/*
 * Checks a text script of pointer and key events, both its exact parse errors and its playback.
 * Parse turns the text into events, and a ScriptedInput built from them feeds the key and pointer
 * sources as the frame loop runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Input/KeyStateSource.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Time/Time.h"

using namespace Engine;

TEST(ScriptedInput, AMalformedLineNamesTheFileAndTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"0 down 0 1 2\n\n# fine so far\nx down 0 1 2", "steer.txt:4: expected a frame number, found \"x\""},
      {"3 tap 0 1 2", "steer.txt:1: expected down, move, up, hover, press or release, found \"tap\""},
      {"3 down 0 1", "steer.txt:1: expected a y position in pixels, found \"\""},
      {"3 move -1 1 2", "steer.txt:1: a pointer id is 0 or more"},
      {"3 up 0 1 2 3", "steer.txt:1: unexpected \"3\" after the position"},
      {"5 press W\n4 release W", "steer.txt:2: frame 4 comes after frame 5; frames never decrease"},
      {"5 press Hyper", "steer.txt:1: unknown key \"Hyper\""},
      {"5 down 0 1.5x 2", "steer.txt:1: expected an x position in pixels, found \"1.5x\""},
      {"5 down 0 nan 2", "steer.txt:1: expected an x position in pixels, found \"nan\""},
      {"5 move 0 1 -inf", "steer.txt:1: expected a y position in pixels, found \"-inf\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ScriptedInput::Parse(c.text, "steer.txt");
      ADD_FAILURE() << "no error";
    } catch (const ScriptedInputError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // A path that is missing and one that is a directory both give the same error type as bad text.
  EXPECT_THROW(ScriptedInput::ReadFile("/nonexistent/steer.txt"), ScriptedInputError);
  EXPECT_THROW(ScriptedInput::ReadFile(testing::TempDir()), ScriptedInputError);
}

TEST(ScriptedInput, EventsShowInTheirFrames) {
  FrameLoop loop;
  KeyStateSource keys(loop);
  PointerSource pointers(loop);
  // Also covers a line ending in \r\n and a key name with a space in it.
  ScriptedInput script(ScriptedInput::Parse("# steer\n1 down 1 10 20\r\n1 press Left Shift\n3 move 1 30.5 20\n"
                                            "3 release Left Shift\n4 up 1 30.5 20\n",
                                            "steer.txt"),
                       loop, keys, pointers);
  struct Frame {
    std::size_t reports;
    bool shiftDown;
  };
  // The index is the script's frame number, and frame 0 has no events. Frame 3 holds one pointer
  // move and the shift release, hence one report and shift up; frame 5 lies past the last event.
  const Frame frames[] = {{0, false}, {1, true}, {0, true}, {1, false}, {1, false}, {0, false}};
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    loop.RunVirtualFrames(1);
    EXPECT_EQ(pointers.Reports().size(), frames[i].reports);
    EXPECT_EQ(keys.IsDown(Key::LeftShift), frames[i].shiftDown);
    if (i == 3) {
      EXPECT_EQ(pointers.Reports()[0].positionPixels, glm::vec2(30.5f, 20));
    }
  }
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(pointers.Pressed().empty());
}
