// The widget prefabs the screens are built from: each loads from the shipped
// content, every sprite and font it names can be read, and the button shows
// its pressed and disabled looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Rendering/PixelImage.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SpriteSwap.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTypes.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Each name is also the key that `Make` passes to `InstantiateAsync`, so the sample catalogue
// needs an entry for it.
const std::vector<std::string> kWidgets{"UiPanel", "UiButton", "UiCard", "UiRow", "UiProgressBar", "UiCurrencyCounter"};

// The constructor body runs after `world` is built, and it registers the types before it loads the
// index, so both are in place before `Make` can ask for a prefab.
struct Widgets {
  Widgets() {
    TestSupport::RegisterEngineTypes();
    // The static initialiser runs once per process, so a second `Widgets` does not register the UI
    // types again.
    static const bool ui = [] {
      RegisterUiTypes(TypeRegistry::Instance());
      return true;
    }();
    (void)ui;
    world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  }
  GameObject& Make(const std::string& key) {
    auto made = world.content.InstantiateAsync(key);
    // The result is read after a single step, so a load that is not finished by then counts as
    // failed and throws with the key in the message.
    world.Step();
    if (!made.Succeeded()) throw std::runtime_error(key + ": " + made.Error());
    // The object lives in `world`, so the reference must not be used after this `Widgets` is gone.
    return *made.Result().Get();
  }
  TestSupport::SceneWorld world;
};

// Walks up the parents and puts each name in front, so a "Label" under "Row" under "UiCard" gives
// "UiCard/Row/Label".
std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent())
    path = parent->Name() + "/" + path;
  return path;
}

// Visits the object itself first, then its children in index order, each with its whole subtree.
void ForEachObject(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachObject(object.Child(i), visit);
}

}  // namespace

TEST(WidgetPrefabs, EverySpriteAndFontTheWidgetsNameCanBeRead) {
  Widgets widgets;
  const fs::path content = TestSupport::SampleContentDir();
  for (const std::string& key : kWidgets) {
    GameObject* root = nullptr;
    // A throw from `Make` ends the test here, so `root` is not null below.
    ASSERT_NO_THROW(root = &widgets.Make(key)) << key;
    int drawn = 0;
    ForEachObject(*root, [&](GameObject& object) {
      const std::string where = key + " " + PathOf(object);
      std::vector<std::string> sprites;
      if (const Image* image = object.GetComponent<Image>()) {
        ++drawn;
        if (!image->Sprite().empty()) sprites.push_back(image->Sprite());
        // A sliced border takes x and z from the width and y and w from the height. The comparison
        // is strict: 8 + 8 on a 16 pixel wide image fails, as no column is left between the edges.
        if (image->Type() == ImageType::Sliced && !image->Sprite().empty()) {
          const PixelImage pixels = PixelImage::ReadFile(content / image->Sprite());
          const glm::vec4 border = image->Border();
          EXPECT_LT(border.x + border.z, pixels.Width()) << where << ": the border leaves no middle to stretch";
          EXPECT_LT(border.y + border.w, pixels.Height()) << where << ": the border leaves no middle to stretch";
        }
      }
      if (const auto* swap = object.GetComponent<SpriteSwap>()) {
        (void)swap;
        for (const char* look : {"Button.png", "ButtonPressed.png", "ButtonDisabled.png"})
          sprites.push_back(std::string("Sprites/UI/") + look);
      }
      for (const std::string& sprite : sprites)
        EXPECT_NO_THROW(PixelImage::ReadFile(content / sprite)) << where << ": sprite '" << sprite << "'";
      if (const Text* text = object.GetComponent<Text>()) {
        ++drawn;
        if (!text->Font().empty()) {
          EXPECT_TRUE(fs::is_regular_file(content / text->Font())) << where << ": font '" << text->Font() << "'";
        }
      }
    });
    // Components are counted, not objects, so an object with both an image and a text counts
    // twice, and an image without a sprite counts too.
    EXPECT_GE(drawn, 2) << key << " draws an image and a text or a second image";
  }
}

TEST(WidgetPrefabs, TheButtonShowsItsPressedAndDisabledLooks) {
  Widgets widgets;
  GameObject& button = widgets.Make("UiButton");
  auto* control = button.GetComponent<Engine::Button>();
  auto* image = button.GetComponent<Image>();
  ASSERT_NE(control, nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Sprite(), "Sprites/UI/Button.png");
  control->PointerDown();
  EXPECT_EQ(image->Sprite(), "Sprites/UI/ButtonPressed.png") << "held";
  control->PointerUp();
  EXPECT_EQ(image->Sprite(), "Sprites/UI/Button.png") << "released";
  control->SetIsInteractable(false);
  EXPECT_EQ(image->Sprite(), "Sprites/UI/ButtonDisabled.png") << "not interactable";
  control->PointerDown();
  EXPECT_EQ(image->Sprite(), "Sprites/UI/ButtonDisabled.png") << "a disabled button does not look pressed";
  // No `PointerUp` followed the press on the disabled button, so the plain look here shows that
  // this press was not remembered.
  control->SetIsInteractable(true);
  EXPECT_EQ(image->Sprite(), "Sprites/UI/Button.png");
}
