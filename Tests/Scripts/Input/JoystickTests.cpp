/*
 * Drives a joystick with touches, keys and scripted input, and checks its output where it shows:
 * the direction, the position of the stick and the world-space axis of the player. StickWorld
 * wires a joystick, a player and a camera together, and the tests then feed pointers or keys and
 * let frames run. Nothing moves without a frame: reporting a pointer runs one by itself, while key
 * changes need an explicit step. The radius is 100 canvas units throughout, so on a 1080 x 1920
 * screen 50 px is half a deflection.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/KeyStateSource.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Input/Specifics/InputAxisController.h"
#include "Input/Specifics/Joystick.h"
#include "PointerWorld.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Engine;
using Implementations::Combat::InputAxisAttribute;
using Implementations::Gameplay::VariablesTag;
using Implementations::Input::InputAxisController;
using Implementations::Input::Joystick;

namespace {

class PlayerUnit : public Implementations::Fundamentals::AttributableComponent {};

// A full-screen joystick with its base and stick, and a player whose input axis it steers.
struct StickWorld {
  InputTests::PointerWorld world;
  // These point at components that live in the world's scene, so they are valid only as long as
  // the world declared above them.
  Joystick* joystick = nullptr;
  RectTransform* stick = nullptr;
  GameObject* base = nullptr;
  std::shared_ptr<InputAxisAttribute> axis = std::make_shared<InputAxisAttribute>();

  // The default curve runs from (0, 1) to (1, 1). It is a factor of 1 everywhere, so the output
  // equals the plain deflection.
  explicit StickWorld(KeyframeCurve curve = KeyframeCurve::Linear(0, 1, 1, 1)) {
    // The area is created inactive and switched on only after its transforms, radius and curve are
    // set. It covers the whole canvas, so a press anywhere on the screen lands on it.
    GameObject& area = world.MakeImage("Joystick", {0, 0}, {1080, 1920}, nullptr, false);
    joystick = &area.AddComponent<Joystick>();
    base = &world.Make("Base", {}, 0, &area);
    base->AddComponent<RectTransform>();
    stick = &world.Make("Stick", {}, 0, base).AddComponent<RectTransform>();
    joystick->SetTransforms(base->GetComponent<RectTransform>(), stick);
    joystick->SetRadius(100.0f);
    joystick->SetSmoothingCurve(std::move(curve));
    area.SetActive(true);

    GameObject& player = world.Make("Player", {}, 0, nullptr, false);
    auto& unit = player.AddComponent<PlayerUnit>();
    unit.AddAttribute<VariablesTag, InputAxisAttribute>(nullptr, axis);
    auto& controller = player.AddComponent<InputAxisController>();
    controller.SetAttributable(&unit);
    player.SetActive(true);
    // The receiving handlers are called directly, so no data manager is needed here. The
    // controller needs both: the joystick gives the direction and the camera decides which way
    // that points in the world.
    controller.HandleJoystickReceiving(joystick);
    controller.HandleCameraReceiving(world.camera);
  }

  // Takes two frames, one for the press and one for the move, and leaves the finger down. A test
  // that wants the stick released has to report the Up itself.
  void Drag(glm::vec2 from, glm::vec2 offset) {
    world.Report(0, PointerPhase::Down, from);
    world.Report(0, PointerPhase::Move, from + offset);
  }
};

// The screen size is global state, so the destructor puts 1080 x 1920 back even when a case leaves
// its scope early. Otherwise a later test would run at the size of the last case.
struct ScreenSize {
  explicit ScreenSize(glm::vec2 size) { ScreenMetrics::SetSize(size.x, size.y); }
  ~ScreenSize() { ScreenMetrics::SetSize(1080.0f, 1920.0f); }
};

}  // namespace

TEST(Joystick, OutputStickAndAxisFollowTheWorkedExamples) {
  struct Case {
    const char* name;
    glm::vec2 screen;
    bool linearCurve;  // y = x, else 1 everywhere
    glm::vec2 finger;  // screen pixels from where the touch began
    glm::vec2 output;
    // This can exceed the length of the output: an output of 0.5 gives an axis of 0.5, but 0.6
    // already gives the full 1.
    float axisLength;
  };
  // The deflection is the distance over the radius, at most 1, multiplied by the curve at that
  // deflection. So 50 px gives 0.5 with the flat curve and 0.5 * 0.5 = 0.25 with y = x, and 300 px
  // is cut to 1. At twice the pixels the canvas is scaled by 2, so 100 px counts as 50 units and
  // gives 0.5 again.
  const Case cases[] = {
      {"half deflection", {1080, 1920}, false, {50, 0}, {0.5f, 0}, 0.5f},
      {"half deflection through y = x", {1080, 1920}, true, {50, 0}, {0.25f, 0}, 0.25f},
      {"beyond the radius is clamped", {1080, 1920}, false, {300, 0}, {1, 0}, 1.0f},
      {"a screen of twice the pixels", {2160, 3840}, false, {100, 0}, {0.5f, 0}, 0.5f},
      {"0.6 moves at full speed", {1080, 1920}, false, {0, -60}, {0, -0.6f}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the world, so the joystick is built at this size and the size is restored
    // only after the world is gone.
    ScreenSize screen(c.screen);
    StickWorld w(c.linearCurve ? KeyframeCurve::Linear(0, 0, 1, 1) : KeyframeCurve::Linear(0, 1, 1, 1));
    // PointerWorld sets its camera to 1080 x 1920, so the camera has to be told about the larger
    // screen as well.
    w.world.camera->SetPixelSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    w.Drag(c.screen / 2.0f, c.finger);
    EXPECT_NEAR(w.joystick->Direction().x, c.output.x, 1e-5f);
    EXPECT_NEAR(w.joystick->Direction().y, c.output.y, 1e-5f);
    // The stick is drawn at output times radius, not under the finger. With y = x and a finger 50
    // px out, it sits at 0.25 * 100 = 25 units.
    EXPECT_NEAR(w.stick->AnchoredPosition().x, c.output.x * 100.0f, 1e-3f);
    EXPECT_NEAR(w.stick->AnchoredPosition().y, c.output.y * 100.0f, 1e-3f);
    EXPECT_TRUE(w.base->ActiveSelf());
    w.world.Step();
    EXPECT_NEAR(glm::length(w.axis->Value()), c.axisLength, 1e-5f);

    w.world.Report(0, PointerPhase::Up, c.screen / 2.0f + c.finger);
    // Exact comparison is right from here on: a release resets the values to zero instead of
    // computing them.
    EXPECT_EQ(w.joystick->Direction(), glm::vec2(0.0f));
    EXPECT_EQ(w.stick->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_FALSE(w.base->ActiveSelf());
    w.world.Step();
    EXPECT_EQ(w.axis->Value(), glm::vec3(0.0f));
  }
}

TEST(Joystick, ANonInteractableStickStopsTheCharacterAndRaisesNothing) {
  StickWorld w;
  int changes = 0;
  w.joystick->OnDirectionChanged.Subscribe([&](glm::vec2) { ++changes; });
  w.Drag(InputTests::kCentre, {50, 0});
  w.world.Step(2);
  // Drag runs two frames and Step two more, and three notifications come out of those four. A
  // finger at rest therefore still raises the event in each frame.
  EXPECT_EQ(changes, 3);  // every frame until the next drag or release
  w.joystick->SetIsInteractable(false);
  // This move would give 0.8 on a working stick. The direction drops to zero instead, and the
  // count stays at 3, so even that drop is silent.
  w.world.Report(0, PointerPhase::Move, InputTests::kCentre + glm::vec2{80, 0});
  w.world.Step();
  EXPECT_EQ(w.joystick->Direction(), glm::vec2(0.0f));
  EXPECT_EQ(w.axis->Value(), glm::vec3(0.0f));
  EXPECT_EQ(changes, 3);
}

TEST(InputAxisController, TheStickMapsOntoTheCameraHorizontalAxes) {
  struct Case {
    const char* name;
    glm::vec3 cameraForward;
    glm::vec2 stick;
    glm::vec3 axis;
  };
  // The downward part must not leak into the result: flattened onto the ground, this direction is
  // plain +z.
  const glm::vec3 tiltedAlongZ = glm::normalize(glm::vec3(0, -1, 1.5f));
  // Stick up follows the flattened camera forward and stick right follows the camera's right,
  // which is -z when it looks along +x. The push (0.3, 0.4) has length 0.5 and keeps it, so the
  // mapping only turns the vector.
  const Case cases[] = {
      {"tilted along +z, up", tiltedAlongZ, {0, 1}, {0, 0, 1}},
      {"tilted along +z, right", tiltedAlongZ, {1, 0}, {1, 0, 0}},
      {"tilted along +z, a small push keeps its length", tiltedAlongZ, {0.3f, 0.4f}, {0.3f, 0, 0.4f}},
      {"along +x, up", {1, 0, 0}, {0, 1}, {1, 0, 0}},
      {"along +x, right", {1, 0, 0}, {1, 0}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 axis = InputAxisController::WorldAxis(c.stick, c.cameraForward);
    EXPECT_NEAR(glm::distance(axis, c.axis), 0.0f, 1e-5f);
  }
  // Through the component: a camera looking down at the field along +z.
  StickWorld w;
  w.world.camera->GetGameObject().GetTransform().SetRotation(glm::quatLookAtLH(tiltedAlongZ, glm::vec3(0, 1, 0)));
  // 100 px is the whole radius, so the axis comes out with length 1.
  w.Drag(InputTests::kCentre, {0, 100});
  w.world.Step();
  EXPECT_NEAR(glm::distance(w.axis->Value(), glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

TEST(Joystick, AScriptedDragSteersThePlayer) {
  StickWorld w;
  // The frame numbers in the script count from the start of the loop. Building StickWorld runs no
  // frame, so the first step below is frame 0.
  KeyStateSource keys(w.world.loop);
  // Press at the centre, drag 50 px up over two frames, hold, release.
  ScriptedInput script(
      ScriptedInput::Parse("2 down 0 540 960\n3 move 0 540 985\n4 move 0 540 1010\n9 up 0 540 1010\n", "drag.txt"),
      w.world.loop, keys, w.world.pointers);
  w.world.Step(5);  // frames 0 to 4
  // The finger is 1010 - 960 = 50 px above the press by frame 4, which is 0.5 of the radius. The
  // camera looks along +z, so up on the stick becomes z on the axis.
  EXPECT_NEAR(w.joystick->Direction().y, 0.5f, 1e-5f);
  EXPECT_NEAR(glm::distance(w.axis->Value(), glm::vec3(0, 0, 0.5f)), 0.0f, 1e-5f);
  w.world.Step(5);  // up to frame 9: released
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(w.axis->Value(), glm::vec3(0.0f));
}

TEST(Joystick, TheKeysSteerAndTheFingerOrTheKeysTouchedLastWin) {
  // Each step is one frame: a key pressed (+) or released (-), the finger put down with a
  // drag of 50 px right ("drag") or lifted ("lift"); then the stick's output.
  struct Step {
    const char* input;
    glm::vec2 output;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // W and D together add up to (1, 1), which is longer than 1. Scaled back to length 1, each part
  // is about 0.7071.
  const float diagonal = 1.0f / std::sqrt(2.0f);
  // The source touched last wins while it has something to say, and the other takes over when it
  // goes idle. In the fifth case S overrides the held finger, letting go of S gives the finger
  // back its 0.5, A overrides it again, and lifting the finger changes nothing because A is still
  // held.
  const Case cases[] = {
      {"W walks up, W and D go up-right at length 1, a release stops",
       {{"+W", {0, 1}}, {"+D", {diagonal, diagonal}}, {"-W", {1, 0}}, {"-D", {0, 0}}}},
      {"the arrows are the same stick; opposite keys cancel", {{"+Left", {-1, 0}}, {"+Right", {0, 0}}}},
      {"a drag over held keys wins", {{"+Up", {0, 1}}, {"drag", {0.5f, 0}}}},
      {"a key pressed during a drag wins", {{"drag", {0.5f, 0}}, {"+S", {0, -1}}}},
      {"the winner idle, the other steers",
       {{"drag", {0.5f, 0}}, {"+S", {0, -1}}, {"-S", {0.5f, 0}}, {"+A", {-1, 0}}, {"lift", {-1, 0}}}},
      {"the finger lifted over held keys hands back to them", {{"+W", {0, 1}}, {"drag", {0.5f, 0}}, {"lift", {0, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new world, so no key or finger held at the end of one case carries over
    // into the next.
    StickWorld w;
    auto keys = std::make_shared<KeyStateSource>(w.world.loop);
    w.joystick->SetKeys(keys);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.input);
      const std::string input = step.input;
      if (input == "drag") {
        w.Drag(InputTests::kCentre, {50, 0});
      } else if (input == "lift") {
        w.world.Report(0, PointerPhase::Up, InputTests::kCentre + glm::vec2{50, 0});
      } else {
        // The sign is cut off before the lookup, so "+Left" asks for "Left". The result is
        // dereferenced at once, so a name in the table has to be one that KeyFromName knows.
        const Key key = *KeyFromName(input.substr(1));
        if (input[0] == '+') keys->Press(key);
        else keys->Release(key);
        // Only the key branch steps here, because the two pointer branches already run their
        // frames inside Report.
        w.world.Step();
      }
      EXPECT_NEAR(w.joystick->Direction().x, step.output.x, 1e-5f);
      EXPECT_NEAR(w.joystick->Direction().y, step.output.y, 1e-5f);
    }
  }
  // Without a key state the keys do nothing.
  StickWorld w;
  KeyStateSource keys(w.world.loop);
  // W is held in a working source on the same loop, but the joystick was never given that source
  // through SetKeys, so its output stays zero.
  keys.Press(Key::W);
  w.world.Step();
  EXPECT_EQ(w.joystick->Direction(), glm::vec2(0.0f));
}
