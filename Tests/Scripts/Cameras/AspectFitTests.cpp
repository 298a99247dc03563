/*
 * Checks that cameras laid out for a 9:16 portrait screen still show what they should on other
 * sizes. The first test covers the widening factor as plain arithmetic, and the second applies it
 * to a live camera through the adjuster while the screen changes. The third reads the level scene
 * files and projects the corners of the player and the barricade through the level's camera. The
 * screen size is static state shared by the tests in the process, so ScreenSize puts the default
 * back when a block ends.
 */
#include <gtest/gtest.h>

#include <cmath>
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
#include "Support/TestContent.h"

using Implementations::Cameras::AspectFit;
using Implementations::Cameras::SecondaryCameraScaleAdjuster;

namespace {

// Converts to radians and halves in one step, hence 360 and not 180: 40 degrees gives about 0.349.
float HalfAngleRadians(float degrees) { return degrees * 3.14159265f / 360.0f; }

// The destructor sets the default size, not the size found at construction, so these objects are
// not meant to be nested.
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
  // The factor is target over actual aspect when the screen is narrower, else 1. 900 / 2000 is
  // 0.45 and 0.5625 / 0.45 is 1.25; 768 / 1024 is 0.75, already wider than 0.5625, so it stays 1.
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
  // An aspect of 0 would otherwise be a divisor; the neutral factor 1 is expected instead.
  EXPECT_EQ(AspectFit::Factor(0.5625f, 0.0f), 1.0f);
}

// An orthographic camera shows k times the height; a perspective one widens its field
// of view to the same effect; disabling the adjuster restores both.
TEST(SecondaryCameraScaleAdjusterTest, FitsTheCameraWhileEnabledAndRestoresIt) {
  for (const bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    TestSupport::SceneWorld world;
    // The rig starts inactive, so that the camera's values and the adjuster's camera are in place
    // before SetActive brings the adjuster to life.
    Engine::GameObject& rig = world.Make("Camera", nullptr, false);
    Engine::Camera& camera = rig.AddComponent<Engine::Camera>();
    camera.SetOrthographic(orthographic);
    // Both the size and the field of view are set in either mode, because the checks below expect
    // the adjuster to change and restore both whatever the projection.
    camera.SetOrthographicSize(8.0f);
    camera.SetFieldOfView(40.0f);
    auto& adjuster = rig.AddComponent<SecondaryCameraScaleAdjuster>();
    adjuster.SetCamera(&camera);

    {
      ScreenSize narrow(900, 2000);
      rig.SetActive(true);
      EXPECT_FLOAT_EQ(adjuster.Factor(), 1.25f);
      // 8 times the factor 1.25.
      EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
      // tan(fov' / 2) = 1.25 tan(20 degrees)
      EXPECT_NEAR(std::tan(HalfAngleRadians(camera.FieldOfView())), 1.25f * std::tan(0.349066f), 1e-4f);
      // Left disabled until the next block, so the return to the default screen size in between
      // does not alter the camera.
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
      // One frame is enough for the adjuster to notice the new size, without being disabled and
      // enabled again. The result is 8 x 1.25 = 10.
      world.Step();
      EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
    }
  }
}

}  // namespace

namespace {

/// World position of the first object named `name` in a scene file's tree (the levels
/// place objects by position only), or nothing.
std::optional<glm::vec3> FindPosition(const nlohmann::json& node, const std::string& name, glm::vec3 parent,
                                      nlohmann::json* found = nullptr) {
  // Positions add up on the way down: a child at (0, 2, 0) under a parent at (1, 0, 0) is found at
  // (1, 2, 0). Rotation and scale of the parents are not applied.
  glm::vec3 here = parent;
  if (node.contains("position")) here += glm::vec3(node["position"][0], node["position"][1], node["position"][2]);
  // A node is tested before its children, so in a nest of equal names the outermost wins. A node
  // without a name reads as the empty string.
  if (node.value("name", "") == name) {
    if (found) *found = node;
    return here;
  }
  if (node.contains("children"))
    for (const auto& child : node["children"]["$values"])
      if (auto p = FindPosition(child, name, here, found)) return p;
  return std::nullopt;
}

// In the default portrait window and in 1080 x 1920, each level's camera shows the
// player (a 0.8 m wide, 2.4 m tall figure at its spawn point) and the whole barricade.
TEST(LevelCameraTest, FramesThePlayerAndTheBarricadeWhole) {
  for (const char* scene : {"Level1", "Level2"}) {
    const nlohmann::json json = TestSupport::ReadContentJson(std::string("Scenes/") + scene + ".scene.json");
    nlohmann::json cameraNode, barricadeBody;
    std::optional<glm::vec3> camera, player, barricade;
    for (const auto& root : json["objects"]["$values"]) {
      // The first root that contains the camera or the spawn point settles it. The barricade below
      // has no such guard, so a later root that holds one replaces an earlier one.
      if (!camera) camera = FindPosition(root, "Main Camera", glm::vec3(0.0f), &cameraNode);
      if (!player) player = FindPosition(root, "Player Spawn", glm::vec3(0.0f));
      if (auto b = FindPosition(root, "Barricade", glm::vec3(0.0f))) {
        barricade = b;
        nlohmann::json barricadeNode;
        FindPosition(root, "Barricade", glm::vec3(0.0f), &barricadeNode);
        for (const auto& child : barricadeNode["children"]["$values"])
          if (child.value("name", "") == "Body") barricadeBody = child;
      }
    }
    // barricadeBody stays a null JSON value if no "Body" child was met, and contains is false for
    // that, so this one check covers a missing body too.
    ASSERT_TRUE(camera && player && barricade && barricadeBody.contains("scale")) << scene;
    const glm::vec3 bodyPosition = *barricade + glm::vec3(barricadeBody["position"][0], barricadeBody["position"][1],
                                                          barricadeBody["position"][2]);
    // The scale is taken as the full size of the box, so half of it reaches from the centre to a
    // face.
    const glm::vec3 half = 0.5f * glm::vec3(barricadeBody["scale"][0], barricadeBody["scale"][1], barricadeBody["scale"][2]);

    // 60 degrees applies both when the node has no camera component and when the component leaves
    // out its field of view.
    float fieldOfView = 60.0f;
    for (const auto& component : cameraNode["components"]["$values"])
      if (component.value("$type", "") == "Engine.Camera, Engine") fieldOfView = component.value("_fieldOfView", 60.0f);

    // Both sizes have the aspect 0.5625; the second has twice the pixels each way, so the bounds
    // are checked at two scales of the same picture.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{540, 960}, {1080, 1920}}) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(width) + " x " + std::to_string(height));
      TestSupport::SceneWorld world;
      Engine::GameObject& rig = world.Make("Camera");
      rig.GetTransform().SetPosition(*camera);
      rig.GetTransform().SetEulerAngles(
          glm::vec3(cameraNode["rotation"][0], cameraNode["rotation"][1], cameraNode["rotation"][2]));
      Engine::Camera& view = rig.AddComponent<Engine::Camera>();
      view.SetFieldOfView(fieldOfView);
      // The size is given to this camera directly, so the test does not touch the shared screen
      // size.
      view.SetPixelSize(width, height);
      std::vector<std::pair<std::string, glm::vec3>> points;
      // The figure is a flat upright rectangle standing on the spawn point: four corners, 0.4 to
      // either side, at heights 0 and 2.4.
      for (const float x : {-0.4f, 0.4f})
        for (const float y : {0.0f, 2.4f}) points.push_back({"the player", *player + glm::vec3(x, y, 0.0f)});
      // The signs pick the eight corners of the box around its centre.
      for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
          for (const float z : {-1.0f, 1.0f}) points.push_back({"the barricade", bodyPosition + half * glm::vec3(x, y, z)});
      // Corners are enough: if all of them are in front of the camera and inside the screen
      // rectangle, everything between them is too.
      for (const auto& [what, point] : points) {
        const glm::vec3 screen = view.WorldToScreenPoint(point);
        // A point behind the camera can still project to coordinates within the screen, so the
        // depth is checked on its own.
        EXPECT_GT(screen.z, 0.0f) << what;
        EXPECT_TRUE(screen.x >= 0.0f && screen.x <= static_cast<float>(width) && screen.y >= 0.0f &&
                    screen.y <= static_cast<float>(height))
            << what << " at (" << point.x << ", " << point.y << ", " << point.z << ") is off the screen, at ("
            << screen.x << ", " << screen.y << ")";
      }
    }
  }
}

}  // namespace
