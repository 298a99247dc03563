#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttributeTestKit.h"
#include "ContainerForms.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshFilterAttribute.h"
#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkinnedMeshRendererAttribute.h"
#include "Fundamentals/Specifics/Handlers/MaterialAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/MeshAttributeHandler.h"
#include "Fundamentals/Specifics/Handlers/SkinnedMeshAttributeHandler.h"
#include "Fundamentals/Specifics/Parts/IMeshFilter.h"
#include "Fundamentals/Specifics/Parts/ISkinnedMeshRenderer.h"
#include "Characters/Specifics/Tags/CharactersTag.h"
#include "Support/SceneBuilders.h"

using namespace AttributeTestKit;
using Implementations::Characters::CharactersTag;

namespace {

/// Stand-ins for the renderer, mesh holder and skinned renderer: they keep what they are given.
class RecordingRenderer : public Engine::Component, public ISkinnedMeshRenderer {
 public:
  // Handed out by value, so a handler cannot alter a slot in place. A change becomes visible here
  // once the whole list is given back through SetMaterials.
  std::vector<AssetReference<Material>> materials;
  std::vector<std::string> meshes;
  std::vector<AssetReference<Material>> GetMaterials() const override { return materials; }
  void SetMaterials(std::vector<AssetReference<Material>> m) override { materials = std::move(m); }
  // Appends instead of overwriting, so a test sees how many meshes arrived and in which order.
  void SetSharedMesh(AssetReference<Mesh> mesh) override { meshes.push_back(mesh.lock() ? mesh.lock()->Name() : "none"); }
};

class RecordingMeshFilter : public Engine::Component, public IMeshFilter {
 public:
  std::vector<std::string> meshes;
  void SetSharedMesh(AssetReference<Mesh> mesh) override { meshes.push_back(mesh.lock()->Name()); }
};

// Turns references into names so that failures print readably; a reference that no longer locks
// becomes "none".
std::vector<std::string> Names(const std::vector<AssetReference<Material>>& materials) {
  std::vector<std::string> names;
  for (const auto& m : materials) names.push_back(m.lock() ? m.lock()->Name() : "none");
  return names;
}

// The world comes first because the initialisers below use it, and so it is also destroyed last.
// All components share one object, as the handlers under test do.
struct BinderWorld {
  TestSupport::SceneWorld world;
  Engine::GameObject& unit = world.Make("Unit");
  TestContainerComponent& container = unit.AddComponent<TestContainerComponent>();
  RecordingRenderer& renderer = unit.AddComponent<RecordingRenderer>();
  RecordingMeshFilter& filter = unit.AddComponent<RecordingMeshFilter>();

  template <class H>
  H& AddBinder() {
    H& binder = unit.AddComponent<H>();
    // Disabled straight away, so that the container and tag are in place before the test enables
    // the handler and it looks up its attributes.
    binder.SetEnabled(false);
    binder.SetAttributable(&container);
    binder.SetTag(std::make_shared<CharactersTag>());
    return binder;
  }
};

}  // namespace

TEST(MaterialAttributeHandler, ChangesOnlyItsSlotAndOnlyAfterEnable) {
  BinderWorld w;
  auto body = std::make_shared<const Material>("body");
  auto eyes = std::make_shared<const Material>("eyes");
  auto glow = std::make_shared<const Material>("glow");
  auto plain = std::make_shared<const Material>("plain");
  w.renderer.materials = {body, eyes};
  // Starts with a material that is in neither slot. If the handler applied the current value on
  // enabling, "plain" would appear in the list.
  auto material = std::make_shared<MaterialAttribute>(plain);
  w.container.AddAttribute<CharactersTag, RendererAttribute>(nullptr, std::make_shared<RendererAttribute>(Engine::ComponentHandle<Engine::Component>(&w.renderer)));
  w.container.AddAttribute<CharactersTag, MaterialAttribute>(nullptr, material);
  auto& binder = w.AddBinder<MaterialAttributeHandler>();
  binder.SetMaterialIndex(1);

  binder.SetEnabled(true);
  EXPECT_EQ(Names(w.renderer.materials), (std::vector<std::string>{"body", "eyes"})) << "nothing is applied at enable";
  // The temporary attribute lives until the end of the statement, long enough for its content to
  // be taken over; the material itself is held by the local variable. Slot 1 changes from "eyes"
  // to "glow" and slot 0 keeps "body".
  material->SetInstance(std::make_shared<MaterialAttribute>(glow).get());
  EXPECT_EQ(Names(w.renderer.materials), (std::vector<std::string>{"body", "glow"}));

  // The index may change while the handler is enabled and counts from the next change on. With two
  // materials, slot 5 does not exist: the list stays as it is and one warning is logged.
  binder.SetMaterialIndex(5);
  Engine::LogCapture log;
  material->SetInstance(std::make_shared<MaterialAttribute>(plain).get());
  EXPECT_EQ(Names(w.renderer.materials), (std::vector<std::string>{"body", "glow"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "material slot 5"));

  // A destroyed renderer is skipped.
  binder.SetMaterialIndex(0);
  w.renderer.GetGameObject().DestroyComponent(w.renderer);
  material->SetInstance(std::make_shared<MaterialAttribute>(glow).get());
  // The one warning is still that of slot 5, so the change after the renderer was destroyed passed
  // silently.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST(MeshAttributeHandlers, PutEachNewMeshIntoTheirPart) {
  BinderWorld w;
  auto hat = std::make_shared<const Mesh>("hat");
  auto cap = std::make_shared<const Mesh>("cap");
  auto mesh = std::make_shared<MeshAttribute>(hat);
  w.container.AddAttribute<CharactersTag, MeshFilterAttribute>(nullptr, std::make_shared<MeshFilterAttribute>(Engine::ComponentHandle<Engine::Component>(&w.filter)));
  w.container.AddAttribute<CharactersTag, SkinnedMeshRendererAttribute>(nullptr, std::make_shared<SkinnedMeshRendererAttribute>(Engine::ComponentHandle<Engine::Component>(&w.renderer)));
  w.container.AddAttribute<CharactersTag, MeshAttribute>(nullptr, mesh);
  auto& meshBinder = w.AddBinder<MeshAttributeHandler>();
  // Both handlers follow the same mesh attribute, but each writes to the part named by its own
  // attribute, the mesh filter or the skinned renderer.
  auto& skinnedBinder = w.AddBinder<SkinnedMeshAttributeHandler>();
  meshBinder.SetEnabled(true);
  skinnedBinder.SetEnabled(true);
  mesh->SetInstance(std::make_shared<MeshAttribute>(cap).get());
  // Disabling one handler must end its own subscription and leave the other working. "cap"
  // therefore reaches both parts and "hat" just the filter.
  skinnedBinder.SetEnabled(false);
  mesh->SetInstance(std::make_shared<MeshAttribute>(hat).get());
  EXPECT_EQ(w.filter.meshes, (std::vector<std::string>{"cap", "hat"}));
  EXPECT_EQ(w.renderer.meshes, (std::vector<std::string>{"cap"}));
}

TEST(MeshAttributeHandlers, DoNothingWithoutTheirAttributes) {
  BinderWorld w;
  auto& binder = w.AddBinder<MeshAttributeHandler>();
  binder.SetEnabled(true);
  auto mesh = std::make_shared<MeshAttribute>();
  // Added after enabling, and with no mesh filter attribute beside it. The handler does not pick
  // it up later, so the change below goes nowhere and the attribute has no subscriber.
  w.container.AddAttribute<CharactersTag, MeshAttribute>(nullptr, mesh);
  mesh->SetInstance(std::make_shared<MeshAttribute>(std::make_shared<const Mesh>("late")).get());
  EXPECT_TRUE(w.filter.meshes.empty());
  EXPECT_FALSE(mesh->OnValueChanged.HasSubscribers());
}
