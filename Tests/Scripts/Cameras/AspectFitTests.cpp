#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Cameras/Basics/AspectFit.h"
#include "Cameras/Specifics/SecondaryCameraScaleAdjuster.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using Implementations::Cameras::AspectFit;
using Implementations::Cameras::SecondaryCameraScaleAdjuster;

namespace {

float HalfAngleRadians(float degrees) { return degrees * 3.14159265f / 360.0f; }

struct ScreenSize {
  ScreenSize(int w, int h) { Engine::Screen::SetSize(w, h); }
  ~ScreenSize() { Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight); }
};

TEST(AspectFitTest, WidensOnlyScreensNarrowerThanTheTarget) {
  struct Case {
    std::string name;
    int width, height;
    float expected;
  };
  const std::vector<Case> cases = {
      {"9:20 is narrower than 9:16", 900, 2000, 1.25f},
      {"9:16 itself", 540, 960, 1.0f},
      {"1080 x 1920 is 9:16 too", 1080, 1920, 1.0f},
      {"3:4 is wider", 768, 1024, 1.0f},
      {"1080 x 2340", 1080, 2340, 0.5625f / (1080.0f / 2340.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_NEAR(AspectFit::Factor(0.5625f, aspect), c.expected, 1e-5f);
  }
  EXPECT_EQ(AspectFit::Factor(0.5625f, 0.0f), 1.0f);
}

// An orthographic camera shows k times the height; a perspective one widens its field
// of view to the same effect; disabling the adjuster restores both.
TEST(SecondaryCameraScaleAdjusterTest, FitsTheCameraWhileEnabledAndRestoresIt) {
  for (const bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    TestSupport::SceneWorld world;
    Engine::GameObject& rig = world.Make("Camera", nullptr, false);
    Engine::Camera& camera = rig.AddComponent<Engine::Camera>();
    camera.SetOrthographic(orthographic);
    camera.SetOrthographicSize(8.0f);
    camera.SetFieldOfView(40.0f);
    auto& adjuster = rig.AddComponent<SecondaryCameraScaleAdjuster>();
    adjuster.SetCamera(&camera);

    {
      ScreenSize narrow(900, 2000);
      rig.SetActive(true);
      EXPECT_FLOAT_EQ(adjuster.Factor(), 1.25f);
      EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
      // tan(fov' / 2) = 1.25 tan(20 degrees)
      EXPECT_NEAR(std::tan(HalfAngleRadians(camera.FieldOfView())), 1.25f * std::tan(0.349066f), 1e-4f);
      adjuster.SetEnabled(false);
      EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8.0f);
      EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.0f);
    }
    {
      ScreenSize wide(768, 1024);
      adjuster.SetEnabled(true);
      EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8.0f);
      EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.0f);
      // A screen made narrower later is fitted from the remembered size.
      Engine::Screen::SetSize(900, 2000);
      world.Step();
      EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
    }
  }
}

}  // namespace

