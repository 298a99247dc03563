/*
 * Drives content from JSON text to live objects: files go into a folder, an index maps keys to
 * them, and the asset catalogue and scene manager load, copy, release and unload what they
 * describe. Asynchronous loads advance as the world is stepped, so the tests count frames: a
 * prefab instance takes one, a scene two. Probe components note their callbacks in one shared log,
 * which shows what woke and in which order. A large part deals with failure: errors must name the
 * file, the path and the expectation, and nothing half made may stay behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Content/AssetReference.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::CallLog;
using TestSupport::ContentFolder;
using TestSupport::SceneWorld;

namespace {

// Shared by all probes of the process and never emptied on its own, so a test clears it right
// before the steps whose callbacks it compares.
CallLog g_calls;

/// Records its callbacks into `g_calls` as "object:Callback".
struct Probe : Component {
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void OnDisable() override { Record("OnDisable"); }
  void Record(const char* what) { g_calls.push_back(GetGameObject().Name() + ":" + what); }
};

/// Holds every kind of content reference.
struct Linker : Component {
  ObjectHandle _target;
  std::vector<ObjectHandle> _targets;
  ComponentHandle<TextLabel> _label;
  // The two asset fields differ in what they hold: this one gives the loaded material itself,
  // while the reference below is asked for its key and loads on request.
  AssetPtr<Material> _material;
  AssetReference _later;
  int _count = 0;
  // The same function serves reading from a file and copying a live object, so a field left out
  // here would be lost in both.
  void Serialize(JsonArchive& a) override {
    a.Field("_target", _target);
    a.Field("_targets", _targets);
    a.Field("_label", _label);
    a.Field("_material", _material);
    a.Field("_later", _later);
    a.Field("_count", _count);
  }
};

// Left out of RegisterTestTypes on purpose: copying an object that carries it must throw.
struct Unregistered : Component {};

/// An interface some components implement without deriving from `Component` through it.
struct INamed {
  // The interface is never registered as a component type, so this constant is where an error
  // message gets the name to print for it.
  static constexpr std::string_view kTypeName = "Tests.INamed, Tests";
  virtual ~INamed() = default;
  virtual std::string Said() const = 0;
};
// Being both a Component and an INamed, it has two base subobjects, and a pointer to one is
// generally not the same address as a pointer to the other. Handles must identify the component
// whichever of the two they are made from.
struct Named : Component, INamed {
  std::string _word;
  std::string Said() const override { return _word; }
  void Serialize(JsonArchive& a) override { a.Field("_word", _word); }
};
/// Holds references typed as the interface, not as a component class.
struct NamedLinker : Component {
  ComponentHandle<INamed> _named;
  std::vector<ComponentHandle<INamed>> _all;
  void Serialize(JsonArchive& a) override {
    a.Field("_named", _named);
    a.Field("_all", _all);
  }
};

void RegisterTestTypes() {
  TestSupport::RegisterEngineTypes();
  // The initialiser of a function-local static runs once per process. Every ContentWorld calls
  // this function, but the registry is a single shared instance, so these types are added on the
  // first call only.
  static const bool once = [] {
    TypeRegistry& r = TypeRegistry::Instance();
    RegisterComponent<Probe>(r, "Tests.Probe, Tests", Bases<Component>{});
    RegisterComponent<Linker>(r, "Tests.Linker, Tests", Bases<Component>{});
    // Only Component is stated as a base. References typed as INamed must find this type without
    // the registry being told of the interface.
    RegisterComponent<Named>(r, "Tests.Named, Tests", Bases<Component>{});
    RegisterComponent<NamedLinker>(r, "Tests.NamedLinker, Tests", Bases<Component>{});
    return true;
  }();
  (void)once;
}

// The keyword is listed twice so that a test can see the material keep it once.
const char* kMaterial =
    R"({"$type": "Engine.Material, Engine", "_shader": "Unlit", "_keywords": ["USE_GLOW", "USE_GLOW"]})";

// A tree whose Linker points at a sibling below the same root and its label.
const char* kLinkedPrefab = R"({"$type": "Engine.Prefab, Engine", "root": {
  "name": "Unit", "active": false,
  "components": [{"$type": "Tests.Probe, Tests"},
                 {"$type": "Tests.Linker, Tests", "_target": {"$ref": "Unit/Body/Head"},
                  "_label": {"$ref": "Unit/Body/Head", "$component": "Engine.TextLabel, Engine", "$nth": 1}, "_material": {"$asset": "Glow"},
                  "_later": {"$asset": "Glow"}, "_count": 3,
                  "_targets": [{"$ref": "Unit/Body"}, {"$ref": "Unit/Body/Head"}]}],
  "children": [{"name": "Body", "position": [0, 1, 0], "components": [{"$type": "Tests.Probe, Tests"}],
                "children": [{"name": "Head", "components": [{"$type": "Engine.TextLabel, Engine", "_text": "first"},
                                                              {"$type": "Engine.TextLabel, Engine", "_text": "second"}]}]}]}})";

// Its one object is active and carries a Probe, so loading, unloading or failing this scene shows
// in the call log.
const char* kScene = R"({"$type": "Engine.SceneAsset, Engine", "objects": [
  {"name": "Thing", "components": [{"$type": "Tests.Probe, Tests"}]}]})";

// Members are destroyed in reverse order, so the world goes before the folder it reads from. The
// constructor registers the types before a test can load anything that names them.
struct ContentWorld {
  ContentWorld() { RegisterTestTypes(); }
  ContentFolder folder;
  SceneWorld world;
  // Takes asset keys with file names relative to the folder. The index may list a file that
  // doesn't exist; that shows only when its key is loaded, which the failure test relies on.
  void Catalogue(const std::map<std::string, std::string>& entries) {
    folder.WriteCatalogue(entries);
    world.content.Assets().LoadIndex(folder.CatalogueFile());
  }
};

}  // namespace

// Loads the sample content through its own catalogue instead of files written here, so changes to
// the sample scene, crate or material must be matched by the values below.
TEST(Content, SampleSceneAndPrefabLoad) {
  RegisterTestTypes();
  SceneWorld world;
  AssetCatalogue& assets = world.content.Assets();
  assets.LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  ASSERT_FALSE(assets.StartScene().empty());

  auto load = world.scenes.LoadSceneAsync("Sample");
  world.Step(2);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  Scene* scene = world.scenes.FindScene(load.Result());
  ASSERT_NE(scene, nullptr);
  // A load without a mode replaces the current scenes, and the new scene becomes the active one.
  EXPECT_EQ(&world.scenes.ActiveScene(), scene);
  GameObject* camera = scene->Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->GetComponent<Camera>(), nullptr);
  EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->FieldOfView(), 40.0f);
  EXPECT_NEAR(scene->Find("Level/Enemy Spawn")->GetTransform().Forward().z, -1.0f, 1e-5f) << "faces the player";

  auto crate = world.content.InstantiateAsync("Crate");
  // One frame is enough for a prefab instance, where the scene above took two. It lands in the
  // active scene, which the scene check below confirms.
  world.Step();
  ASSERT_TRUE(crate.Succeeded()) << crate.Error();
  GameObject& instance = *crate.Result().Get();
  EXPECT_EQ(instance.Layer(), 8);
  EXPECT_EQ(&instance.GetScene(), scene);
  auto* renderer = instance.GetComponent<Renderer>();
  ASSERT_NE(renderer, nullptr);
  // An ASSERT, because the material is dereferenced right after it.
  ASSERT_EQ(renderer->MaterialCount(), 1u);
  EXPECT_TRUE(renderer->SharedMaterial()->IsKeywordEnabled("_INTERACTABLE"));
  EXPECT_EQ(renderer->SharedMaterial()->GetColor("_Color"), glm::vec4(0.6f, 0.4f, 0.2f, 1.0f));
  EXPECT_EQ(instance.GetComponent<MeshFilter>()->SharedMesh()->VertexCount(), 24);
}

TEST(Content, InactivePrefabWakesEnablesAndStartsOnceWhenActivated) {
  ContentWorld c;
  c.folder.Write("unit.json", kLinkedPrefab);
  c.folder.Write("glow.json", kMaterial);
  c.Catalogue({{"Unit", "unit.json"}, {"Glow", "glow.json"}});
  std::shared_ptr<Prefab> prefab = c.world.content.Assets().Load<Prefab>("Unit");
  // Cleared after the load, so the comparison covers the copy alone.
  g_calls.clear();
  GameObject& unit = prefab->Instantiate();
  c.world.Step();
  EXPECT_TRUE(g_calls.empty()) << "the copy keeps the prefab's inactive root";
  unit.SetActive(true);
  c.world.Step(3);
  // Going down the tree, each object gets Awake and OnEnable together, and the Start calls follow
  // once the whole tree is awake. Head carries no Probe and so leaves no entry. Three frames have
  // run, so a repeated Start would show up as an extra line.
  EXPECT_EQ(g_calls,
            (CallLog{"Unit:Awake", "Unit:OnEnable", "Body:Awake", "Body:OnEnable", "Unit:Start", "Body:Start"}));
  // The template does have a Probe, so had it woken, its calls would stand in the log under the
  // same name as the copy's.
  EXPECT_EQ(prefab->Root()->GetComponent<Probe>() != nullptr, true);
  EXPECT_FALSE(prefab->Root()->ActiveInHierarchy()) << "the template never wakes";
}

TEST(Content, ObjectsFromContentAreInjectedParentFirstBeforeAnythingIsEnabled) {
  ContentWorld c;
  c.folder.Write("unit.json", kLinkedPrefab);
  c.folder.Write("glow.json", kMaterial);
  c.folder.Write("scene.json", kScene);
  c.Catalogue({{"Unit", "unit.json"}, {"Glow", "glow.json"}, {"Level", "scene.json"}});
  CallLog injected;
  // Called with one object at a time. It notes whether any component is already enabled at that
  // moment, which would mean the component had run before its dependencies arrived.
  c.world.scenes.SetInjector([&](GameObject& object) {
    bool anyEnabled = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) anyEnabled |= object.ComponentAt(i).IsActiveAndEnabled();
    injected.push_back(object.Name() + (anyEnabled ? ":enabled" : ":pending"));
  });
  auto unit = c.world.content.InstantiateAsync("Unit");
  auto level = c.world.scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
  // The prefab is done after the first frame and the scene after the second, which also fixes the
  // order of the entries below.
  c.world.Step(2);
  ASSERT_TRUE(unit.Succeeded() && level.Succeeded());
  // Head is listed although it has only labels, so injection reaches objects of every kind. Unit
  // is inactive and would be pending in any case; Thing is active, and its entry is the one that
  // shows injection coming before enabling.
  EXPECT_EQ(injected, (CallLog{"Unit:pending", "Body:pending", "Head:pending", "Thing:pending"}));
}

TEST(Content, ReferencesPointIntoEachCopyAndAssetsAreShared) {
  ContentWorld c;
  c.folder.Write("unit.json", kLinkedPrefab);
  c.folder.Write("glow.json", kMaterial);
  c.Catalogue({{"Unit", "unit.json"}, {"Glow", "glow.json"}});
  auto prefab = c.world.content.Assets().Load<Prefab>("Unit");
  GameObject& a = prefab->Instantiate();
  GameObject& b = prefab->Instantiate();
  // The expected objects are looked up inside the same copy, so a handle still pointing at the
  // template or at the other copy fails.
  for (GameObject* unit : {&a, &b}) {
    auto* linker = unit->GetComponent<Linker>();
    GameObject* head = &unit->GetTransform().Find("Body/Head")->GetGameObject();
    EXPECT_EQ(linker->_target.Get(), head);
    // References in a list are fixed up after the read, each into its own element.
    ASSERT_EQ(linker->_targets.size(), 2u);
    EXPECT_EQ(linker->_targets[0].Get(), head->Parent());
    EXPECT_EQ(linker->_targets[1].Get(), head);
    // "$nth" counts from zero among the components of the named type, so 1 is the second label of
    // Head.
    EXPECT_EQ(linker->_label->Text(), "second");
    EXPECT_EQ(linker->_count, 3);
    EXPECT_EQ(linker->_later.Key(), "Glow");
    EXPECT_EQ(linker->_material->Shader(), "Unlit");
    EXPECT_EQ(linker->_material->Keywords().size(), 1u) << "a keyword set";
  }
  // Objects are made anew for each copy, but both copies hold the very same material object.
  EXPECT_EQ(a.GetComponent<Linker>()->_material.Get(), b.GetComponent<Linker>()->_material.Get());

  // A copy of a live object: inner references follow the copy, outer ones stay.
  GameObject& outsider = c.world.Make("Outsider");
  // The target now lies outside the tree to be copied, while the label reference still points
  // inside it.
  a.GetComponent<Linker>()->_target = outsider.Handle();
  // This material was made in code and has no catalogue key, so the copy can't get it by loading;
  // it has to carry the pointer over.
  a.GetComponent<Linker>()->_material = std::make_shared<Material>(*a.GetComponent<Linker>()->_material.Get());
  a.GetTransform().SetLocalPosition({1, 2, 3});
  GameObject& copy = c.world.scenes.Instantiate(a, &outsider.GetTransform());
  auto* copied = copy.GetComponent<Linker>();
  EXPECT_EQ(copied->_target.Get(), &outsider);
  // From the label's object Head up through Body to the root: the reference ends inside the copy,
  // not in the original.
  EXPECT_EQ(copied->_label.Get()->GetGameObject().Parent()->Parent(), &copy);
  EXPECT_EQ(copied->_material.Get(), a.GetComponent<Linker>()->_material.Get()) << "a run-time material is shared";
  EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  // The inactive flag of the original is copied as well, so nothing in the copy wakes.
  EXPECT_FALSE(copy.ActiveSelf());

  // Copying needs a registered type for each component, and this one has none.
  copy.AddComponent<Unregistered>();
  EXPECT_THROW(c.world.scenes.Instantiate(copy), ContentError);
}

TEST(Content, AReferenceTypedAsAnInterfaceFindsTheComponentsImplementingIt) {
  ContentWorld c;
  // A plain reference takes the first implementer, the probes before it do not count; a
  // named one takes the component of that type.
  c.folder.Write("named.json", R"({"$type": "Engine.Prefab, Engine", "root": {
    "name": "Root", "components": [
      {"$type": "Tests.NamedLinker, Tests", "_named": {"$ref": "Root/Speakers", "$component": "Tests.Named, Tests", "$nth": 1},
       "_all": [{"$ref": "Root/Speakers"}, {"$ref": "Root/Speakers", "$component": "Tests.Named, Tests", "$nth": 1}]}],
    "children": [{"name": "Speakers", "components": [
      {"$type": "Tests.Probe, Tests"}, {"$type": "Tests.Named, Tests", "_word": "first"},
      {"$type": "Tests.Probe, Tests"}, {"$type": "Tests.Named, Tests", "_word": "second"}]}]}})");
  // Speakers exists but holds only a Probe, so the path is right and the lack of an implementer is
  // the one thing wrong.
  c.folder.Write("missing.json", R"({"$type": "Engine.Prefab, Engine", "root": {
    "name": "Root", "components": [{"$type": "Tests.NamedLinker, Tests", "_named": {"$ref": "Root/Speakers"}}],
    "children": [{"name": "Speakers", "components": [{"$type": "Tests.Probe, Tests"}]}]}})");
  c.Catalogue({{"Named", "named.json"}, {"Missing", "missing.json"}});
  GameObject& root = c.world.content.Assets().Load<Prefab>("Named")->Instantiate();
  auto* linker = root.GetComponent<NamedLinker>();
  ASSERT_NE(linker->_named.Get(), nullptr);
  // The rank counts only components of the named type: of Probe, Named, Probe, Named, rank 1 is
  // the second Named and not the second component.
  EXPECT_EQ(linker->_named->Said(), "second");
  ASSERT_EQ(linker->_all.size(), 2u);
  // The plain reference skips the leading Probe and takes the first component that implements the
  // interface.
  EXPECT_EQ(linker->_all[0]->Said(), "first");
  EXPECT_EQ(linker->_all[1]->Said(), "second");

  // A copy writes the reference back by its component's type and rank.
  GameObject& copy = c.world.scenes.Instantiate(root);
  INamed* copied = copy.GetComponent<NamedLinker>()->_named.Get();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Said(), "second");
  EXPECT_NE(copied, linker->_named.Get()) << "the copy points into itself";

  // A handle made from the interface names its component; one to nothing stays empty.
  Named& speaker = c.world.Make("Speaker").AddComponent<Named>();
  // The two pointers may differ in address because of the second base class, yet both handles must
  // carry the id of the same component.
  EXPECT_EQ(ComponentHandle<INamed>(&speaker).Id(), ComponentHandle<Named>(&speaker).Id());
  EXPECT_FALSE(ComponentHandle<INamed>(nullptr).IsValid());

  try {
    c.world.content.Assets().Load<Prefab>("Missing");
    ADD_FAILURE() << "a reference to an object without an implementer must fail";
  } catch (const JsonError& error) {
    const std::string message = error.what();
    // The message has to lead to the field that holds the reference as well as to the type it
    // wanted.
    EXPECT_NE(message.find("_named"), std::string::npos) << message;
    EXPECT_NE(message.find("a component of type Tests.INamed, Tests"), std::string::npos) << message;
  }
}

TEST(Content, KeptObjectSurvivesASingleLoadWhileTheOthersAreDestroyed) {
  ContentWorld c;
  c.folder.Write("scene.json", kScene);
  c.Catalogue({{"Level", "scene.json"}});
  Scene& first = c.world.scenes.ActiveScene();
  GameObject& kept = c.world.Make("Kept");
  c.world.scenes.DontDestroyOnLoad(kept);
  // Handles, unlike references, can still be asked after the object is gone, which is how both
  // outcomes are read below.
  const ObjectHandle keptHandle = kept.Handle();
  const ObjectHandle lostHandle = c.world.Make("Lost").Handle();

  auto load = c.world.scenes.LoadSceneAsync("Level");
  c.world.Step(2);
  ASSERT_TRUE(load.Succeeded());
  EXPECT_TRUE(keptHandle.IsValid());
  EXPECT_TRUE(keptHandle->GetScene().IsKeptAcrossLoads());
  EXPECT_FALSE(lostHandle.IsValid());
  // The kept object lives in a scene of its own that this list leaves out, so one entry remains:
  // the loaded level.
  const auto scenes = c.world.scenes.LoadedScenes();
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]->Name(), "Level");
  EXPECT_NE(scenes[0], &first);
  EXPECT_EQ(&c.world.scenes.ActiveScene(), scenes[0]);
}

TEST(Content, AdditiveLoadThenUnloadReportsProgressAndRestoresTheSceneList) {
  ContentWorld c;
  c.folder.Write("scene.json", kScene);
  c.Catalogue({{"Level", "scene.json"}});
  Scene& base = c.world.scenes.ActiveScene();
  auto load = c.world.scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
  // Holds the value before any frame has run; each of the two steps below adds one more.
  std::vector<float> progress{load.Progress()};
  bool completed = false;
  load.OnCompleted([&] { completed = true; });
  for (int frame = 0; frame < 2; ++frame) {
    c.world.Step();
    progress.push_back(load.Progress());
  }
  // The load takes two frames and reports half after the first: 0, then 0.5, then 1.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_TRUE(completed);
  ASSERT_TRUE(load.Succeeded());
  EXPECT_EQ(c.world.scenes.LoadedScenes().size(), 2u);
  // An additive load leaves the active scene as it was, unlike a single one.
  EXPECT_EQ(&c.world.scenes.ActiveScene(), &base);

  Scene* level = c.world.scenes.FindScene(load.Result());
  const ObjectHandle thing = level->Find("Thing")->Handle();
  // Drops the wake-up calls of the load, so only those of the unload are left to compare.
  g_calls.clear();
  // The objects go during the call itself, but the operation reports success only after the next
  // frame. Code that waits for it must not touch the scene's objects in between.
  auto unload = c.world.scenes.UnloadSceneAsync(*level);
  EXPECT_FALSE(thing.IsValid()) << "destroyed at once";
  EXPECT_FALSE(unload.IsDone());
  EXPECT_EQ(unload.Progress(), 0.0f);
  c.world.Step();
  EXPECT_TRUE(unload.Succeeded());
  EXPECT_EQ(g_calls, (CallLog{"Thing:OnDisable"}));
  EXPECT_EQ(c.world.scenes.LoadedScenes(), (std::vector<Scene*>{&base}));
  EXPECT_EQ(c.world.scenes.FindScene(load.Result()), nullptr);
}

TEST(Content, BadContentNamesTheFileThePathAndTheExpectation) {
  struct Case {
    const char* name;
    const char* prefab;
    const char* path;
    const char* expectation;
  };
  // A path follows the way the file is written: a list inside "$values" shows that step, a plain
  // array doesn't. Two labels on one object make a reference by type ambiguous, so without "$nth"
  // it is refused instead of taking the first. Where the named type doesn't fit the field, the
  // object does have such a component, so only the mismatch is left to report.
  const Case cases[] = {
      {"unknown type",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Tests.Nope, Tests"}]}})",
       "$.root.components[0]", "expected a registered component type, found unknown \"Tests.Nope, Tests\""},
      {"missing key",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Tests.Linker, Tests", "_material": {"$asset": "Nowhere"}}]}})",
       "$.root.components[0]._material", "expected a key of the asset catalogue, found unknown key \"Nowhere\""},
      {"wrong kind",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": {"$values": [{"$type": "Engine.TextLabel, Engine", "_text": 5}]}}})",
       "$.root.components.$values[0]._text", "expected a string, found number"},
      {"bad path",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Tests.Linker, Tests", "_label": {"$ref": "A/Missing"}}]}})",
       "$.root.components[0]._label",
       "expected a path to an object of this file with a component of type Engine.TextLabel, Engine, found "
       "\"A/Missing\""},
      {"not a component",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Engine.Material, Engine"}]}})",
       "$.root.components[0]",
       "expected a type derived from Engine.Component, Engine, found \"Engine.Material, Engine\""},
      {"layer", R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "layer": 40}})", "$.root.layer",
       "expected a layer from 0 to 31, found 40"},
      {"unknown asset type", R"({"$type": "Game.Nope, Game"})", "$", "found unknown \"Game.Nope, Game\""},
      {"positional reference",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Engine.TextLabel, Engine"}, {"$type": "Tests.Linker, Tests", "_label": {"$ref": "A", "$index": 1}}]}})",
       "$.root.components[1]._label", "instead of the positional \"$index\""},
      {"two of the named type",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Engine.TextLabel, Engine"}, {"$type": "Engine.TextLabel, Engine"}, {"$type": "Tests.Linker, Tests", "_label": {"$ref": "A", "$component": "Engine.TextLabel, Engine"}}]}})",
       "$.root.components[2]._label", "with exactly one component of type Engine.TextLabel, Engine"},
      {"named type of another kind than the field",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Tests.Probe, Tests"}, {"$type": "Tests.Linker, Tests", "_label": {"$ref": "A", "$component": "Tests.Probe, Tests"}}]}})",
       "$.root.components[1]._label", "of type Tests.Probe, Tests, which must be a Engine.TextLabel, Engine"},
      {"unknown named type",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [{"$type": "Tests.Linker, Tests", "_label": {"$ref": "A", "$component": "Tests.Nope, Tests"}}]}})",
       "$.root.components[0]._label", "expected \"$component\" to name a registered component type, found \"Tests.Nope, Tests\""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ContentWorld c;
    // Placed in a subfolder so that the error must give the path relative to the content folder,
    // not the bare file name.
    c.folder.Write("Prefabs/bad.json", test.prefab);
    c.Catalogue({{"Bad", "Prefabs/bad.json"}});
    try {
      c.world.content.Assets().Load<Prefab>("Bad");
      ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.File(), "Prefabs/bad.json");
      EXPECT_EQ(error.Path(), test.path);
      EXPECT_NE(error.Expectation().find(test.expectation), std::string::npos) << error.what();
    }
    // A failed key must not count as loaded, or a later request could be handed an asset that was
    // never finished.
    EXPECT_FALSE(c.world.content.Assets().IsLoaded("Bad"));
    c.world.Step();
    EXPECT_EQ(c.world.scenes.TemplateScene().RootCount(), 0u) << "a failed read leaves no template behind";
  }
}

TEST(Content, AReferenceByComponentTypeKeepsItsTargetWhenComponentsAreAddedBeforeIt) {
  // The same reference, read with no, one and two components added in front of its target.
  for (const char* before : {"", R"({"$type": "Tests.Probe, Tests"},)",
                             R"({"$type": "Tests.Probe, Tests"}, {"$type": "Engine.Camera, Engine"},)"}) {
    SCOPED_TRACE(before);
    ContentWorld c;
    c.folder.Write("Prefabs/a.json", std::string(R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "components": [)") +
                                         before + R"({"$type": "Engine.TextLabel, Engine", "_text": "mine"},
        {"$type": "Tests.Linker, Tests", "_label": {"$ref": "A", "$component": "Engine.TextLabel, Engine"}}]}})");
    c.Catalogue({{"A", "Prefabs/a.json"}});
    const std::shared_ptr<Prefab> prefab = c.world.content.Assets().Load<Prefab>("A");
    const Linker* linker = prefab->Root()->GetComponent<Linker>();
    ASSERT_NE(linker->_label.Get(), nullptr);
    EXPECT_EQ(linker->_label.Get()->Text(), "mine");
  }
}

TEST(Content, FailedLoadsCompleteAsFailedAndNameTheKey) {
  ContentWorld c;
  c.folder.Write("bad.json", R"({"$type": "Engine.SceneAsset, Engine", "objects": [{"name": 3}]})");
  c.Catalogue({{"Broken", "bad.json"}, {"Gone", "missing.json"}});
  LogCapture capture;
  Log::SetConsoleEnabled(false);
  // Every failure is reported with its key, so a program can stop on content it cannot play.
  std::vector<std::string> reported;
  // Subscribed before the first request, since the unknown scene already fails inside its own
  // call.
  c.world.content.Assets().OnLoadFailed.Subscribe(
      [&reported](const std::string& key, const std::string&) { reported.push_back(key); });
  const std::size_t scenesBefore = c.world.scenes.LoadedScenes().size();
  // An unknown key is known to fail without reading a file, so the operation is done before any
  // frame runs.
  auto unknownScene = c.world.scenes.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(unknownScene.IsDone());
  EXPECT_NE(unknownScene.Error().find("'Nowhere'"), std::string::npos);
  auto broken = c.world.scenes.LoadSceneAsync("Broken");
  auto asset = c.world.content.Assets().LoadAsync<Material>("Nowhere");
  // This key is in the index but its file isn't there, which gives another message than a key the
  // catalogue has never heard of.
  auto gone = c.world.content.Assets().LoadAsync<Material>("Gone");
  auto prefab = c.world.content.InstantiateAsync("Nowhere");
  c.world.Step(2);
  Log::SetConsoleEnabled(true);
  EXPECT_EQ(broken.Status(), OperationStatus::Failed);
  // The full form of a content error: file, then JSON path, then what was expected and found.
  EXPECT_NE(broken.Error().find("bad.json: $.objects[0].name: expected a string, found number"), std::string::npos)
      << broken.Error();
  EXPECT_NE(asset.Error().find("no asset with key 'Nowhere'"), std::string::npos) << asset.Error();
  EXPECT_NE(gone.Error().find("cannot read 'missing.json' (asset key 'Gone')"), std::string::npos) << gone.Error();
  EXPECT_EQ(prefab.Status(), OperationStatus::Failed);
  EXPECT_EQ(c.world.scenes.LoadedScenes().size(), scenesBefore) << "a failed single load unloads nothing";
  EXPECT_GE(capture.Count(LogLevel::Error), 4u);
  // Sorted because the test is about which keys are reported, not the order in which the failures
  // arrive.
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported, (std::vector<std::string>{"Broken", "Gone", "Nowhere", "Nowhere", "Nowhere"}))
      << "the unknown scene, the broken scene, the unknown and the missing asset, the unknown prefab";
}

TEST(Content, UnknownMembersOfContentFilesWarnWithFileAndPath) {
  struct Case {
    const char* name;
    const char* text;                 // a prefab, or a scene when it says so
    std::vector<std::string> paths;   // the members named in warnings, in order
  };
  // Unknown members of an inner object are reported before those of the object around it, so the
  // child's "activ" comes before the prefab's "rot". "$enabled" and "debugOnly" count as known
  // even when their value is false.
  const Case cases[] = {
      {"known members",
       R"({"$type": "Engine.Prefab, Engine", "root": {"$type": "Engine.GameObject, Engine", "name": "A",
           "active": false, "layer": 3, "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
           "components": [{"$type": "Tests.Linker, Tests", "$enabled": false, "_count": 1}], "children": []}})",
       {}},
      {"object node", R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A", "postion": [0, 1, 0]}})",
       {"$.root.postion"}},
      {"component",
       R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A",
           "components": [{"$type": "Tests.Linker, Tests", "_cont": 3, "_count": 2}]}})",
       {"$.root.components[0]._cont"}},
      {"nested child and the prefab itself",
       R"({"$type": "Engine.Prefab, Engine", "rot": 1, "root": {"name": "A",
           "children": {"$values": [{"name": "B", "activ": false}]}}})",
       {"$.root.children.$values[0].activ", "$.rot"}},
      {"scene", R"({"$type": "Engine.SceneAsset, Engine", "objects": [{"name": "Thing", "nmae": "x"}], "extra": 1})",
       {"$.objects[0].nmae", "$.extra"}},      {"debug-only marker", R"({"$type": "Engine.Prefab, Engine", "root": {"name": "A",
           "children": [{"name": "Tools", "debugOnly": false}]}})",
       {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ContentWorld c;
    c.folder.Write("Prefabs/typo.json", test.text);
    c.Catalogue({{"Typo", "Prefabs/typo.json"}});
    LogCapture log;
    // The table has no field for the kind of file; the type named in the text decides between
    // loading a scene and loading a prefab.
    if (std::string(test.text).find("SceneAsset") != std::string::npos) {
      auto load = c.world.scenes.LoadSceneAsync("Typo");
      c.world.Step(2);
      ASSERT_TRUE(load.Succeeded()) << load.Error();
    } else {
      // A read error would throw here and fail the test, so an unknown member is shown to warn
      // without stopping the load.
      c.world.content.Assets().Load<Prefab>("Typo");
    }
    // An ASSERT, so that the loop below doesn't index past the captured lines. For the files with
    // known members only, it demands that there be no warning.
    ASSERT_EQ(log.Count(LogLevel::Warning), test.paths.size());
    for (std::size_t i = 0; i < test.paths.size(); ++i)
      EXPECT_EQ(log.Lines()[i].text.find("Prefabs/typo.json: " + test.paths[i] + ": unknown member"), 0u)
          << log.Lines()[i].text;
  }
}

// Developer tools stand on objects marked "debugOnly": made in Debug builds, skipped unread
// (with what is under them) in other builds, at the root of a scene and as a child.
TEST(Content, ADebugOnlyObjectIsMadeInDebugBuildsOnly) {
  ContentWorld c;
  // One marked object is a child and one is a root, each with something beneath it. An object that
  // is skipped takes its components and children along.
  c.folder.Write("Scenes/tools.json",
                 R"({"$type": "Engine.SceneAsset, Engine", "objects": [
                      {"name": "Level", "children": [{"name": "Level Tools", "debugOnly": true,
                        "components": [{"$type": "Tests.Linker, Tests"}]}]},
                      {"name": "Tools", "debugOnly": true, "children": [{"name": "Inner"}]}]})");
  c.Catalogue({{"Tools", "Scenes/tools.json"}});
  LogCapture log;
  auto load = c.world.scenes.LoadSceneAsync("Tools");
  c.world.Step(2);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
#ifdef NDEBUG
  // NDEBUG is read for this test file, so the expectation holds when tests and engine are built in
  // the same configuration.
  const bool made = false;
#else
  const bool made = true;
#endif
  const std::vector<GameObject*> roots = c.world.scenes.ActiveScene().Roots();
  // Level and Tools when made, Level alone otherwise. The ASSERT guards the access to the first
  // root below.
  ASSERT_EQ(roots.size(), made ? 2u : 1u);
  EXPECT_EQ(roots[0]->GetTransform().ChildCount(), made ? 1u : 0u);
  // Neither the marker nor the skipped content may be reported as an unknown member.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(Content, AssetReferenceLoadsReleasesAndInstantiates) {
  ContentWorld c;
  c.folder.Write("glow.json", kMaterial);
  c.folder.Write("unit.json", kLinkedPrefab);
  c.Catalogue({{"Glow", "glow.json"}, {"Unit", "unit.json"}});
  AssetCatalogue& assets = c.world.content.Assets();
  AssetReference material("Glow");
  auto load = material.LoadAssetAsync<Material>();
  // The reference is valid as soon as the load has been started, before there is a result.
  EXPECT_TRUE(material.IsValid());
  EXPECT_FALSE(load.IsDone());
  c.world.Step();
  ASSERT_TRUE(load.Succeeded());
  EXPECT_EQ(load.Result()->Shader(), "Unlit");
  EXPECT_EQ(assets.ReferenceCount("Glow"), 1);
  // The count was 1, so this release is the last one and the catalogue drops the material at once.
  material.ReleaseAsset();
  EXPECT_FALSE(assets.IsLoaded("Glow"));

  GameObject& holder = c.world.Make("Holder");
  AssetReference unit("Unit");
  auto made = unit.InstantiateAsync(&holder.GetTransform());
  c.world.Step();
  ASSERT_TRUE(made.Succeeded());
  EXPECT_EQ(made.Result()->Parent(), &holder);
  EXPECT_EQ(made.Result()->GetTransform().Position(), glm::vec3(0.0f)) << "not placed in world space";
  // Destroys the instance and gives back its hold on the prefab in one call. Both effects show
  // without another frame.
  unit.ReleaseInstance(*made.Result().Get());
  EXPECT_FALSE(made.Result().IsValid());
  EXPECT_FALSE(assets.IsLoaded("Unit"));
}

TEST(Content, OperationsStillRunningAtShutdownFailSoNobodyWaitsForEver) {
  RegisterTestTypes();
  ContentFolder folder;
  folder.Write("scene.json", kScene);
  folder.WriteCatalogue({{"Level", "scene.json"}});
  // Declared outside the inner scope, so that the operation can still be read once the world is
  // gone.
  Operation<SceneHandle> load;
  bool heard = false;
  {
    SceneWorld world;
    world.content.Assets().LoadIndex(folder.CatalogueFile());
    load = world.scenes.LoadSceneAsync("Level");
    load.OnCompleted([&heard, load] { heard = load.IsDone(); });  // holds itself until it completes
    // One frame takes the load halfway, so it is still running when the scope ends and the world
    // is destroyed.
    world.Step();
  }
  // The callback ran during shutdown and found the operation already done, so a waiter is told of
  // the failure and not left hanging.
  EXPECT_TRUE(heard);
  EXPECT_EQ(load.Status(), OperationStatus::Failed);
  EXPECT_NE(load.Error().find("shut down"), std::string::npos);
}

TEST(Content, AFailedInjectionFailsTheLoadAndLeavesNothingBehind) {
  ContentWorld c;
  c.folder.Write("scene.json", kScene);
  c.folder.Write("unit.json", kLinkedPrefab);
  c.folder.Write("glow.json", kMaterial);
  c.Catalogue({{"Level", "scene.json"}, {"Unit", "unit.json"}, {"Glow", "glow.json"}});
  // Throws for Thing and for the objects of Unit, as none of them has the accepted name.
  c.world.scenes.SetInjector([](GameObject& object) {
    if (object.Name() != "Kept") throw std::runtime_error("no binding for " + object.Name());
  });
  LogCapture capture;
  Log::SetConsoleEnabled(false);
  const std::vector<Scene*> before = c.world.scenes.LoadedScenes();
  auto load = c.world.scenes.LoadSceneAsync("Level");
  // Loading the prefab succeeds under this injector, which shows that templates aren't injected;
  // only copies are.
  auto prefab = c.world.content.Assets().Load<Prefab>("Unit");
  g_calls.clear();
  // A direct copy passes the injector's exception to the caller, while the scene load above turns
  // the same kind of failure into the error of its operation.
  EXPECT_THROW(prefab->Instantiate(), std::runtime_error);
  c.world.Step(2);
  Log::SetConsoleEnabled(true);
  EXPECT_EQ(load.Status(), OperationStatus::Failed);
  EXPECT_NE(load.Error().find("no binding for Thing"), std::string::npos);
  // The whole list is compared, so the old scene must still be there and the failed one must not.
  EXPECT_EQ(c.world.scenes.LoadedScenes(), before);
  EXPECT_TRUE(g_calls.empty()) << "nothing that failed injection woke";
  EXPECT_EQ(c.world.scenes.TemplateScene().RootCount(), 1u) << "only the prefab's template";
}

namespace {

/// A chain of `depth` objects, each the only child of the one above.
std::string NestedObjects(int depth) {
  std::string text;
  // First opens all objects, then closes them from the inside out, without recursion. Depth 2
  // gives an N whose list holds one N with an empty list.
  for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// Counts the root as 1 and follows the first child down. A loop instead of recursion keeps the
// stack flat however long the chain is.
int ChainDepth(const GameObject& root) {
  int depth = 1;
  for (const GameObject* node = &root; node->ChildCount() > 0; node = &node->Child(0)) ++depth;
  return depth;
}

}  // namespace

TEST(Content, ObjectsNestedDeeperThanTheLimitFailTheReadWithFileAndPath) {
  struct Case {
    const char* name;
    bool prefab;  // else a scene
    int depth;
    bool loads;
    bool textTooDeep = false;  // refused by the JSON parser before any object is read
  };
  // Steps from the first object down to the 257th, the first one beyond the limit of 256.
  std::string tooDeep;
  for (int i = 0; i < 256; ++i) tooDeep += ".children[0]";
  // Each object adds two JSON levels, its braces and its children list. 257 objects need about 515
  // levels and stay under the parser's 1024, so the object limit refuses them; 16000 need about
  // 32000, and the parser stops first.
  const Case cases[] = {
      {"scene at the limit", false, 256, true},
      {"scene one deeper", false, 257, false},
      {"prefab one deeper", true, 257, false},
      {"hostile scene", false, 16000, false, true},
      {"hostile prefab", true, 16000, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ContentWorld c;
    const std::string nested = NestedObjects(test.depth);
    c.folder.Write("deep.json", test.prefab ? R"({"$type": "Engine.Prefab, Engine", "root": )" + nested + "}"
                                            : R"({"$type": "Engine.SceneAsset, Engine", "objects": [)" + nested + "]}");
    c.Catalogue({{"Deep", "deep.json"}});
    LogCapture capture;
    Log::SetConsoleEnabled(false);
    std::string error;
    // Stays null when the scene fails, and isn't set for prefabs, since no prefab case is expected
    // to load.
    GameObject* root = nullptr;
    if (test.prefab) {
      try {
        // The direct load throws, whereas the scene load below keeps its error in the operation.
        // Both end up in one string, so the checks can be shared.
        c.world.content.Assets().Load<Prefab>("Deep");
      } catch (const JsonError& failure) {
        error = failure.what();
      }
    } else {
      // The scene case is loaded additively, so the scene already in the world stays.
      auto load = c.world.scenes.LoadSceneAsync("Deep", LoadSceneMode::Additive);
      c.world.Step(2);
      ASSERT_TRUE(load.IsDone());
      error = load.Error();
      if (Scene* scene = c.world.scenes.FindScene(load.Result())) root = scene->Find("N");
    }
    c.world.Step();
    Log::SetConsoleEnabled(true);
    if (test.loads) {
      EXPECT_EQ(error, "");
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(ChainDepth(*root), test.depth);
      continue;
    }
    if (test.textTooDeep) {
      // Searching backwards from position 0 tests for a prefix. A parser error gives a byte
      // position, because no JSON path exists yet at that stage.
      EXPECT_EQ(error.rfind("deep.json: byte ", 0), 0u) << error;
      EXPECT_NE(error.find(": nesting deeper than 1024 levels"), std::string::npos) << error;
    } else {
      const std::string path = (test.prefab ? "$.root" : "$.objects[0]") + tooDeep;
      // Compared as a whole, so the path must point at the very first object that is too deep.
      EXPECT_EQ(error, "deep.json: " + path + ": expected objects nested at most 256 deep, found a deeper object");
    }
    EXPECT_EQ(c.world.scenes.TemplateScene().RootCount(), 0u) << "a failed read leaves no template behind";
    EXPECT_EQ(c.world.scenes.FindScene("Deep"), nullptr);
  }
}

TEST(Content, WithoutALoaderTheSceneManagerFailsLoadsAndCopiesWithAClearMessage) {
  RegisterTestTypes();
  // Built by hand from a loop and a manager, because the SceneWorld used elsewhere brings a loader
  // with it.
  FrameLoop loop;
  SceneManager scenes(loop);
  GameObject& original = scenes.CreateObject("Original");
  LogCapture capture;
  Log::SetConsoleEnabled(false);
  auto load = scenes.LoadSceneAsync("Level");
  Log::SetConsoleEnabled(true);
  // No frame has run: without a loader the operation has failed by the time the call returns.
  EXPECT_EQ(load.Status(), OperationStatus::Failed);
  EXPECT_NE(load.Error().find("no scene loader is installed"), std::string::npos) << load.Error();
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  try {
    // A copy goes through the loader too, and since it returns an object and no operation, it can
    // report the lack only by throwing.
    scenes.Instantiate(original);
    ADD_FAILURE() << "expected the copy to fail";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("cannot copy 'Original': no scene loader is installed"),
              std::string::npos)
        << error.what();
  }
}

TEST(Content, LoadsQueuedWhenTheLoaderGoesFailInsteadOfReachingIt) {
  RegisterTestTypes();
  ContentFolder folder;
  folder.Write("scene.json", kScene);
  folder.Write("glow.json", kMaterial);
  folder.WriteCatalogue({{"Level", "scene.json"}, {"Glow", "glow.json"}});
  // The loop, the manager and both operations outlive the loader, so the queued work is still
  // there to run after it has gone.
  FrameLoop loop;
  SceneManager scenes(loop);
  Operation<SceneHandle> scene;
  Operation<std::shared_ptr<Material>> asset;
  {
    SceneLoader content(scenes);
    content.Assets().LoadIndex(folder.CatalogueFile());
    // Both requests are only queued here, as no frame runs before the scope ends.
    scene = scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    asset = content.Assets().LoadAsync<Material>("Glow");
  }
  // The loader takes itself out of the manager when it is destroyed.
  EXPECT_EQ(scenes.Loader(), nullptr);
  LogCapture capture;
  Log::SetConsoleEnabled(false);
  // These frames come to the queued loads after the loader's end. They must notice that it is gone
  // and fail, as using it now would reach a destroyed object.
  loop.RunVirtualFrames(2);
  Log::SetConsoleEnabled(true);
  EXPECT_EQ(scene.Status(), OperationStatus::Failed);
  EXPECT_NE(scene.Error().find("the scene loader shut down first"), std::string::npos) << scene.Error();
  EXPECT_EQ(asset.Status(), OperationStatus::Failed);
  EXPECT_NE(asset.Error().find("the asset catalogue was dropped"), std::string::npos) << asset.Error();
  EXPECT_EQ(scenes.FindScene("Level"), nullptr);
}
