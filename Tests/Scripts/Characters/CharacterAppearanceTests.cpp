/*
 * Checks how a unit's look follows the character it names. AppearanceWorld wires a registry of
 * character records, a unit with its attributes and a recording renderer; a test adds the handler
 * and then switches the object on. From there an id set on the character attribute is looked up in
 * the registry, and the mesh and material of the record found reach the renderer, whose log the
 * tests compare in order. The remaining tests cover the attribute's events, the registry's lookups
 * and refusals, and its installation from content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Characters/Basics/CharactersManager.h"
#include "Characters/Installers/CharactersManagerInstaller.h"
#include "Characters/Installers/CharactersTypes.h"
#include "Characters/Specifics/Attributes/CharacterAttribute.h"
#include "Characters/Specifics/Handlers/CharacterAttributeHandler.h"
#include "Characters/Specifics/Tags/CharactersTag.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Parts/ISkinnedMeshRenderer.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Support/TestContent.h"

using namespace Implementations;
using namespace Implementations::Characters;
using Fundamentals::AssetReference;
using Fundamentals::IdAttribute;
using Fundamentals::Material;
using Fundamentals::MaterialAttribute;
using Fundamentals::Mesh;
using Fundamentals::MeshAttribute;
using Fundamentals::StaticsTag;

namespace {

class TestUnit : public Fundamentals::AttributableComponent {};

/// A skinned renderer that records every mesh and material it is given.
class RecordingRenderer : public Engine::Component, public Fundamentals::ISkinnedMeshRenderer {
 public:
  // Seeded directly by AppearanceWorld, so that the starting material leaves no entry in the log.
  std::vector<AssetReference<Material>> materials;
  std::vector<std::string> log;
  std::vector<AssetReference<Material>> GetMaterials() const override { return materials; }
  // Needs at least one material, since the log entry is built from front().
  void SetMaterials(std::vector<AssetReference<Material>> m) override {
    materials = std::move(m);
    log.push_back("material:" + (materials.front().lock() ? materials.front().lock()->Name() : "none"));
  }
  void SetSharedMesh(AssetReference<Mesh> mesh) override { log.push_back("mesh:" + (mesh.lock() ? mesh.lock()->Name() : "none")); }
};

// An empty id or a null asset leaves its attribute out altogether, so Character("gilded", nullptr,
// goldMaterial) yields a record with an id and a material but no mesh.
std::shared_ptr<CharacterData> Character(const std::string& id, std::shared_ptr<const Mesh> mesh,
                                         std::shared_ptr<const Material> material) {
  auto data = std::make_shared<CharacterData>();
  if (!id.empty()) data->AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(id));
  if (mesh) data->AddAttribute<CharactersTag, MeshAttribute>(nullptr, std::make_shared<MeshAttribute>(mesh));
  if (material) data->AddAttribute<CharactersTag, MaterialAttribute>(nullptr, std::make_shared<MaterialAttribute>(material));
  return data;
}

/// A unit wearing "plain" with its arms renderer, and a registry of three characters.
struct AppearanceWorld {
  // The world owns the assets for as long as it lives, so the references that are locked later
  // still find them.
  std::shared_ptr<const Mesh> plainMesh = std::make_shared<const Mesh>("plain");
  std::shared_ptr<const Mesh> knightMesh = std::make_shared<const Mesh>("knight");
  std::shared_ptr<const Material> plainMaterial = std::make_shared<const Material>("plain");
  std::shared_ptr<const Material> knightMaterial = std::make_shared<const Material>("knight");
  std::shared_ptr<const Material> goldMaterial = std::make_shared<const Material>("gold");

  std::shared_ptr<CharactersConfig> config = std::make_shared<CharactersConfig>();
  CharactersManager manager;
  TestSupport::SceneWorld world;
  // Stays inactive until a test activates it, which gives AddHandler time to wire the handler.
  // Members initialize in declaration order: the world has to exist before Make, and the object
  // before its components.
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  TestUnit& unit = object.AddComponent<TestUnit>();
  RecordingRenderer& renderer = object.AddComponent<RecordingRenderer>();
  std::shared_ptr<CharacterAttribute> character = std::make_shared<CharacterAttribute>("plain");

  AppearanceWorld() {
    // The order counts: a test reads the knight record as index 1. The closing null entry has to
    // be tolerated by Construct.
    config->CharactersData() = {Character("plain", plainMesh, plainMaterial), Character("knight", knightMesh, knightMaterial),
                                Character("gilded", nullptr, goldMaterial), nullptr};
    manager.Construct(config);
    renderer.materials = {plainMaterial};
    unit.AddAttribute<CharactersTag, CharacterAttribute>(nullptr, character);
    unit.AddAttribute<CharactersTag, MeshAttribute>(nullptr, std::make_shared<MeshAttribute>(plainMesh));
    unit.AddAttribute<CharactersTag, MaterialAttribute>(nullptr, std::make_shared<MaterialAttribute>(plainMaterial));
  }

  // Call it while the object is inactive: activation applies the named character, and by then the
  // handler needs its unit, renderer and registry.
  CharacterAttributeHandler& AddHandler() {
    auto& handler = object.AddComponent<CharacterAttributeHandler>();
    handler.SetAttributable(&unit);
    handler.SetArmsMeshRenderer(&renderer);
    handler.Construct(manager);
    return handler;
  }
};

}  // namespace

// Setting "knight" twice adds one pair of entries, and taking over "plain" adds a second pair. The
// exact comparison also shows that copying announces nothing and that OnChanged is raised before
// OnValueChanged.
TEST(CharacterAttribute, AnnouncesOnlyARealChange) {
  CharacterAttribute attribute;
  std::vector<std::string> log;
  attribute.OnChanged.Subscribe([&](Fundamentals::IAttribute&) { log.push_back("changed"); });
  attribute.OnValueChanged.Subscribe([&](const std::string& id) { log.push_back("value:" + id); });
  attribute.SetValue("knight");
  attribute.SetValue("knight");
  // The temporary lives only to the end of this statement, so the attribute has to take the value
  // from it and keep no pointer.
  attribute.SetInstance(std::make_shared<CharacterAttribute>("plain").get());
  const auto copy = std::static_pointer_cast<CharacterAttribute>(attribute.CopyInstance());
  EXPECT_EQ(log, (std::vector<std::string>{"changed", "value:knight", "changed", "value:plain"}));
  EXPECT_EQ(copy->Value(), "plain");
  EXPECT_TRUE(copy->Equals(attribute));
}

TEST(CharactersManager, RegistersByIdAndRefusesDuplicates) {
  AppearanceWorld w;
  EXPECT_EQ(w.manager.GetCharacterData("knight"), w.config->CharactersData()[1]);
  EXPECT_EQ(w.manager.GetCharacterData(""), nullptr);
  EXPECT_EQ(w.manager.GetCharacterData("pirate"), nullptr);

  auto duplicated = std::make_shared<CharactersConfig>();
  duplicated->CharactersData() = {Character("knight", nullptr, nullptr), Character("", nullptr, nullptr),
                                  Character("", nullptr, nullptr), Character("knight", nullptr, nullptr)};
  CharactersManager manager;
  EXPECT_THROW(manager.Construct(duplicated), std::invalid_argument);
}

TEST(CharactersManagerInstaller, ContentConfigInstallsTheRegistry) {
  TestSupport::RegisterEngineTypes();
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  RegisterCharactersTypes(registry);
  CharactersManagerInstaller installer;
  // The character types have to be registered by now, because the loader is handed this registry.
  installer.SetCharactersConfig(TestSupport::LoadContent<CharactersConfig>("Configs/CharactersConfig.json", registry));
  Engine::ContainerBuilder builder;
  installer.Install(builder);
  auto resolver = builder.Build();
  // Depends on the content file: the config must keep a character with the id "Default".
  EXPECT_NE(resolver->Resolve<CharactersManager>()->GetCharacterData("Default"), nullptr);
}

TEST(CharacterAttributeHandler, AChangedCharacterChangesTheLookAtOnce) {
  AppearanceWorld w;
  w.AddHandler();
  w.object.SetActive(true);
  EXPECT_TRUE(w.renderer.log.empty()) << "the unit already wears the named character";

  w.character->SetValue("plain");
  EXPECT_TRUE(w.renderer.log.empty());
  w.character->SetValue("knight");
  EXPECT_EQ(w.renderer.log, (std::vector<std::string>{"mesh:knight", "material:knight"}));
  w.renderer.log.clear();

  // Only a material: the mesh stays.
  w.character->SetValue("gilded");
  EXPECT_EQ(w.renderer.log, (std::vector<std::string>{"material:gold"}));
  w.renderer.log.clear();

  // An unknown id changes nothing.
  w.character->SetValue("pirate");
  EXPECT_TRUE(w.renderer.log.empty());
  // The unit still holds the knight mesh: "gilded" brought none and "pirate" has no record.
  EXPECT_EQ((w.unit.GetAttribute<CharactersTag, MeshAttribute>()->Value().lock()), w.knightMesh);
}

// Five enable cycles that each left a subscription behind would show up as repeated entries after
// the last change; one pair proves a single reaction.
TEST(CharacterAttributeHandler, RepeatedEnablesLeaveOneReactionAndDisabledHandlersNone) {
  AppearanceWorld w;
  w.AddHandler();
  for (int i = 0; i < 5; ++i) {
    w.object.SetActive(true);
    w.object.SetActive(false);
  }
  w.character->SetValue("knight");
  EXPECT_TRUE(w.renderer.log.empty()) << "a disabled handler does not react";

  w.object.SetActive(true);
  // Enabling applies the named character: the knight's look arrives once.
  EXPECT_EQ(w.renderer.log, (std::vector<std::string>{"mesh:knight", "material:knight"}));
  w.renderer.log.clear();
  w.character->SetValue("plain");
  EXPECT_EQ(w.renderer.log, (std::vector<std::string>{"mesh:plain", "material:plain"}));
}

TEST(CharacterAttributeHandler, AUnitWithoutCharacterKeepsItsLook) {
  AppearanceWorld w;
  // Removed before the handler exists, so enabling finds no character to apply.
  w.unit.RemoveAttribute<CharactersTag, CharacterAttribute>();
  w.AddHandler();
  w.object.SetActive(true);
  w.unit.GetAttribute<CharactersTag, MaterialAttribute>()->SetInstance(std::make_shared<MaterialAttribute>(w.goldMaterial).get());
  EXPECT_TRUE(w.renderer.log.empty());
}

TEST(CharacterAttributeHandler, AUnitWithoutMeshAndMaterialIsReportedAsATemplateError) {
  AppearanceWorld w;
  w.unit.RemoveAttribute<CharactersTag, MeshAttribute>();
  // Has to exist before the object is activated, because enabling the handler is what logs the
  // error.
  Engine::LogCapture capture;
  w.AddHandler();
  w.object.SetActive(true);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Unit: a unit that names a character needs"));
  w.character->SetValue("knight");
  // The knight record has a mesh too, but the unit has no mesh attribute to receive it, so only
  // the material gets through.
  EXPECT_EQ(w.renderer.log, (std::vector<std::string>{"material:knight"}));
}
