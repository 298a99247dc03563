/*
 * Places overlapping images on canvases and checks which ones a raycast at a screen point reports
 * and in what order. Names of the hit objects stand in for the hits, so a test reads as a list
 * from the topmost down. No frame is stepped, so the raycaster has to work from the current state
 * of the tree.
 */
#include <gtest/gtest.h>

#include <array>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/UiRaycaster.h"
#include "Support/UiBuilders.h"

using namespace Engine;
using TestSupport::MakeCanvas;
using TestSupport::MakeRect;
using TestSupport::RectDef;

namespace {

// Everything is centred on the screen of 1080 x 1920, so (540, 960) hits all.
constexpr glm::vec2 kCentre{540.0f, 960.0f};

Image& MakeImage(TestSupport::SceneWorld& world, const std::string& name, GameObject& parent,
                 glm::vec2 size = {200, 200}) {
  return MakeRect(world, name, parent, RectDef{.size = size}).GetGameObject().AddComponent<Image>();
}

std::vector<std::string> HitNames(glm::vec2 point) {
  // Room for eight hits; just the first count entries are read, since the rest were not filled by
  // the call.
  std::array<UiRaycastHit, 8> hits;
  std::vector<std::string> names;
  const std::size_t count = UiRaycaster::Raycast(point, hits);
  for (std::size_t i = 0; i < count; ++i) names.push_back(hits[i].graphic.Get()->GetGameObject().Name());
  return names;
}

}  // namespace

TEST(UiRaycast, HitsTopMostFirstByCanvasOrderThenTreeOrder) {
  TestSupport::SceneWorld world;
  Canvas& high = MakeCanvas(world, "High", 10);
  Canvas& low = MakeCanvas(world, "Low", 5);
  Image& back = MakeImage(world, "Back", low.GetGameObject());
  MakeImage(world, "Front", low.GetGameObject());
  MakeImage(world, "Child", back.GetGameObject(), {50, 50});
  MakeImage(world, "Popup", high.GetGameObject());
  // Made after Popup on the higher canvas, so it would come first if it were a raycast target.
  MakeImage(world, "Passive", high.GetGameObject()).SetRaycastTarget(false);

  // A child lies above its parent but below the parent's next sibling, hence Front, Child, Back.
  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Popup", "Front", "Child", "Back"}));
  // Outside the child but inside the others.
  EXPECT_EQ(HitNames(kCentre + glm::vec2{80, 0}), (std::vector<std::string>{"Popup", "Front", "Back"}));
  // 500 to the right is far outside the images, which reach 100 from the centre; a miss gives an
  // empty handle.
  EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre + glm::vec2{500, 0}).Get(), nullptr);
  // A buffer that is too small must keep the topmost hits: Popup and Front.
  std::array<UiRaycastHit, 2> two;
  EXPECT_EQ(UiRaycaster::Raycast(kCentre, two), 2u);
  EXPECT_EQ(two[1].graphic.Get()->GetGameObject().Name(), "Front");
}

TEST(UiRaycast, SkipsWhatCannotBeHit) {
  TestSupport::SceneWorld world;
  Canvas& canvas = MakeCanvas(world, "Canvas");
  Image& bottom = MakeImage(world, "Bottom", canvas.GetGameObject());
  Image& grouped = MakeImage(world, "Grouped", canvas.GetGameObject());
  MakeImage(world, "InGroup", grouped.GetGameObject());
  Image& inactive = MakeImage(world, "Inactive", canvas.GetGameObject());
  Image& masked = MakeImage(world, "Mask", canvas.GetGameObject(), {20, 20});
  masked.GetGameObject().AddComponent<RectMask>();
  masked.SetRaycastTarget(false);
  // Spans 40 to 80 right of the centre, while the mask reaches just 10, so the image lies wholly
  // outside it.
  MakeRect(world, "Clipped", masked.GetGameObject(), RectDef{.position = {60, 0}, .size = {40, 40}})
      .GetGameObject()
      .AddComponent<Image>();
  MakeImage(world, "Disabled", canvas.GetGameObject()).SetEnabled(false);

  // The group sits on Grouped and governs that image as well as its child InGroup, so both drop
  // out and come back together.
  auto& group = grouped.GetGameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  inactive.GetGameObject().SetActive(false);

  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Bottom"}));
  EXPECT_EQ(HitNames(kCentre + glm::vec2{60, 0}), (std::vector<std::string>{"Bottom"}));  // clipped by the mask
  group.SetBlocksRaycasts(true);
  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"InGroup", "Grouped", "Bottom"}));
  (void)bottom;
}
