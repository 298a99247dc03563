/*
 * Checks that a camera's conversions between screen and world agree with each other, that a
 * renderer's material list is handed out by value, and that the list of enabled cameras follows
 * their state. The camera test takes one camera through several poses, converting screen points to
 * the world and back, and comparing them with the rays through the same pixels.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "Engine/Core/EulerAngles.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {
// Compares each component on its own against an absolute tolerance, so large coordinates need a
// wider one.
bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) { return glm::all(glm::epsilonEqual(a, b, tolerance)); }
}  // namespace

TEST(Camera, ScreenPointsAndRaysMatchTheProjection) {
  struct Case {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
  };
  const Case cases[] = {
      {"perspective at the origin", false, {0, 0, 0}, {0, 0, 0}},
      {"perspective above, tilted down", false, {0, 12, -10}, {50, 0, 0}},
      {"orthographic, turned", true, {3, 4, 5}, {20, 135, 0}},
  };
  SceneWorld world;
  Camera& camera = world.Make("Camera").AddComponent<Camera>();
  // The pixel size fixes what the screen coordinates below mean: (400, 300) is the centre and
  // (800, 600) the top right corner.
  camera.SetPixelSize(800, 600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera.SetOrthographic(c.orthographic);
    camera.GetTransform().SetPosition(c.position);
    camera.GetTransform().SetEulerAngles(c.euler);

    const Ray centre = camera.ScreenPointToRay({400, 300, 0});
    EXPECT_TRUE(Near(centre.direction, camera.GetTransform().Forward()));
    // The ray starts on the near plane and not at the camera's position.
    EXPECT_TRUE(Near(centre.origin, c.position + camera.GetTransform().Forward() * camera.NearClipPlane()));

    for (glm::vec3 screen : {glm::vec3(0, 0, 5), glm::vec3(800, 600, 20), glm::vec3(123, 456, 1)}) {
      const glm::vec3 world = camera.ScreenToWorldPoint(screen);
      // The third coordinate is the depth and must survive the round trip as well. The tolerance
      // is wider because pixel values run into the hundreds, where rounding weighs more.
      EXPECT_TRUE(Near(camera.WorldToScreenPoint(world), screen, 2e-2f));
      // The ray through a screen point passes through the world point it names.
      const Ray ray = camera.ScreenPointToRay(screen);
      // The ray's own origin is used, since in an orthographic view each pixel has a different
      // one.
      const glm::vec3 toPoint = world - ray.origin;
      EXPECT_TRUE(Near(glm::normalize(toPoint), ray.direction)) << screen.x << "," << screen.y;
    }
  }
  // Perspective: the top edge of the screen is half the field of view above the axis.
  camera.SetOrthographic(false);
  camera.GetTransform().SetPosition({0, 0, 0});
  camera.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  const glm::vec3 top = camera.ScreenPointToRay({400, 600, 0}).direction;
  // With no rotation, y is the camera's up and z its forward, so this is the angle above the axis.
  // Row 600 being the top means that screen y grows upwards.
  EXPECT_NEAR(glm::degrees(std::atan2(top.y, top.z)), camera.FieldOfView() / 2, 1e-3f);
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 400.0f) << "+X is to the right";
}

TEST(Renderer, MaterialListIsReadAsACopyAndWrittenBack) {
  SceneWorld world;
  Renderer& renderer = world.Make("R").AddComponent<Renderer>();
  auto a = std::make_shared<Material>();
  auto b = std::make_shared<Material>();
  // Both slots hold the same material, so replacing only the second shows that the slots are
  // independent.
  renderer.SetMaterials({a, a});
  std::vector<std::shared_ptr<Material>> list = renderer.Materials();
  list[1] = b;
  EXPECT_EQ(renderer.Materials()[1], a) << "editing the copy changes nothing";
  renderer.SetMaterials(list);
  EXPECT_EQ(renderer.Materials()[1], b);
  EXPECT_EQ(renderer.SharedMaterial(), a);
  b->EnableKeyword("USE_GLOW");
  b->EnableKeyword("USE_GLOW");
  // Enabling is not counted: after two calls there is one entry, and a single disable removes it.
  EXPECT_EQ(b->Keywords().size(), 1u);
  b->DisableKeyword("USE_GLOW");
  EXPECT_FALSE(b->IsKeywordEnabled("USE_GLOW"));
}

TEST(Camera, TheEnabledCamerasAreThoseEnabledNow) {
  SceneWorld world;
  GameObject& first = world.Make("First");
  Camera& a = first.AddComponent<Camera>();
  GameObject& second = world.Make("Second");
  Camera& b = second.AddComponent<Camera>();
  // The list is static and not tied to a world, so a camera left enabled elsewhere would appear in
  // it too.
  EXPECT_EQ(Camera::EnabledCameras(), (std::vector<Camera*>{&a, &b}));
  first.SetActive(false);
  EXPECT_EQ(Camera::EnabledCameras(), (std::vector<Camera*>{&b}));
  first.SetActive(true);
  // Disabling the component alone has the same effect as deactivating its whole object did above.
  b.SetEnabled(false);
  EXPECT_EQ(Camera::EnabledCameras(), (std::vector<Camera*>{&a}));
  first.Destroy();
  world.Step();
  EXPECT_TRUE(Camera::EnabledCameras().empty()) << "a destroyed camera leaves";
}
