/*
 * Checks what explosions put into the scene: the child projectile of a dying projectile and the
 * particle effect of a toxin burst. Both tests feed small prefabs to an asset world, build a
 * factory over it and register a contract under a key, which the handler is then given. Results
 * are found by searching the active scene from its roots, so a spawned object counts wherever it
 * is attached. Handlers are wired while their object is inactive and start working when it is
 * activated.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Explosions/ProjectileExplousionSpawnHandler.h"
#include "Combat/Specifics/Explosions/ToxinDeathExplosionAttributeHandler.h"
#include "Combat/Specifics/Projectile.h"
#include "DamageTestKit.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "Support/AssetWorld.h"
#include "VFX/Specifics/ParticleInstance.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using namespace DamageTestKit;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

// The static's initialiser runs once per process, so every world may call this while the shared
// type registry is filled a single time.
void RegisterTypesOnce() {
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)once;
}

/// A projectiles factory over a "Shot" prefab, and a dying projectile with the spawn handler
/// whose child starts at a point 5 m ahead.
struct ChildWorld {
  // The types are registered inside the initialiser so that this happens before the asset world is
  // built from the prefab text.
  TestSupport::AssetWorld assets{[] {
                                   RegisterTypesOnce();
                                   return std::map<std::string, std::string>{
                                       {"Prefabs/Shot.prefab.json",
                                        TestSupport::PrefabJson("Shot", {"Implementations.Combat.Projectile, Game"})}};
                                 }(),
                                 {{"Shot", "Prefabs/Shot.prefab.json"}}};
  Assets::AssetsManager assetsManager;
  std::shared_ptr<Factories::ProjectilesFactory> factory = std::make_shared<Factories::ProjectilesFactory>();
  Engine::GameObject& object = assets.world.Make("Grenade", nullptr, false);
  Projectile& parent = object.AddComponent<Projectile>();
  ProjectileExplousionSpawnHandler& handler = object.AddComponent<ProjectileExplousionSpawnHandler>();
  Engine::GameObject& point = assets.world.Make("Splash point", &object);

  // The order is assets, factory, contract, then handler; the object is activated last, when the
  // handler has all it needs. Only "shrapnel" has a contract, so any other key stands for a
  // projectile the factory does not know.
  explicit ChildWorld(const std::string& key) {
    assetsManager.Construct(assets.service);
    factory->Construct(assetsManager);
    factory->SetProjectileContract("shrapnel", std::make_shared<Factories::ProjectilesFactory::Contract>("Shot"));
    parent.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Number<Equipments::DamageAttribute>(9));
    point.GetTransform().SetLocalPosition({0, 0, 5});
    handler.SetAttributable(&parent);
    handler.SetProjectilesFactory(factory);
    handler.SetProjectileKey(key);
    handler.SetProjectileContainer(&point.GetTransform());
    object.SetActive(true);
  }
  // Collects every projectile in the active scene except the parent, which is a Projectile itself
  // and would otherwise be counted as its own child.
  std::vector<Projectile*> Children() const {
    std::vector<Projectile*> found;
    for (Engine::GameObject* root : assets.world.scenes.ActiveScene().Roots())
      for (Projectile* projectile : root->GetComponentsInChildren<Projectile>())
        if (projectile != &parent) found.push_back(projectile);
    return found;
  }
};

}  // namespace

TEST(ProjectileExplousionSpawnHandler, ADyingProjectileSpawnsItsChildAtTheContainer) {
  struct Case {
    const char* key;
    std::size_t children;
  };
  for (const Case c : {Case{"shrapnel", 1u}, Case{"unknown", 0u}}) {
    SCOPED_TRACE(c.key);
    ChildWorld w(c.key);
    // The death marker is the only trigger; nothing calls the handler directly.
    w.parent.AddAttribute<EffectsTag, DeathAttribute>();
    // Both keys get the same three steps before the count, so the zero for "unknown" is not just a
    // count taken too early.
    w.assets.world.Step(3);
    const auto children = w.Children();
    ASSERT_EQ(children.size(), c.children);
    // There is no child to inspect for the unknown key, and children[0] would be out of range.
    if (c.children == 0) continue;
    // The parent stays at the origin, so the point's local (0, 0, 5) is also its world position.
    EXPECT_EQ((children[0]->GetAttribute<VariablesTag, StartPositionAttribute>()->Value()), glm::vec3(0, 0, 5));
    EXPECT_FLOAT_EQ((children[0]->GetAttribute<CharacteristicsTag, Equipments::DamageAttribute>()->Value()), 9.0f)
        << "the child takes over its parent's characteristics";
  }
}

namespace {

// A short effect that can end by itself: it emits for 0.5 s without looping and each particle
// lives 0.25 s, so it is over after about 0.75 s. With looping on it would never stop, and the
// release checked at the end of the test could not happen.
const char* kBurst = R"({"$type": "Engine.Prefab, Engine", "root": {"$type": "Engine.GameObject, Engine",
  "name": "Burst", "components": [
    {"$type": "Implementations.VFX.ParticleInstance, Game", "_particles": {"$ref": "Burst"}},
    {"$type": "Engine.ParticleSystem, Engine", "_durationSeconds": 0.5, "_loop": false,
     "_startLifetimeSeconds": 0.25, "_rateOverTime": 10, "_playOnAwake": true}]}})";

}  // namespace

TEST(ToxinDeathExplosion, TheBurstsEffectAppearsDetachedWhereItBurstAndGoesWhenItStopsPlaying) {
  TestSupport::AssetWorld assets{[] {
                                   RegisterTypesOnce();
                                   return std::map<std::string, std::string>{{"Prefabs/Burst.prefab.json", kBurst}};
                                 }(),
                                 {{"Burst", "Prefabs/Burst.prefab.json"}}};
  Assets::AssetsManager assetsManager;
  assetsManager.Construct(assets.service);
  auto factory = std::make_shared<Factories::ParticlesFactory>();
  factory->Construct(assetsManager);
  factory->SetParticleContract("toxin burst", std::make_shared<Factories::ParticlesFactory::Contract>("Burst"));
  Engine::GameObject& object = assets.world.Make("Poisoned", nullptr, false);
  auto& unit = object.AddComponent<UnitContainer>();
  auto& handler = object.AddComponent<ToxinDeathExplosionAttributeHandler>();
  Engine::GameObject& vfx = assets.world.Make("Chest", &object);
  object.GetTransform().SetPosition({1, 0, 4});
  // The body at (1, 0, 4) plus this offset puts the effect at (1, 1, 4), a point that neither
  // transform gives alone.
  vfx.GetTransform().SetLocalPosition({0, 1, 0});
  handler.SetAttributable(&unit);
  handler.SetParticlesFactory(factory);
  handler.SetParticle("toxin burst", &vfx.GetTransform(), glm::vec3(2.0f));
  object.SetActive(true);

  // The spawn is called directly and awaited, so no death or poison values are needed here.
  assets.Await(handler.SpawnParticles());
  std::vector<VFX::ParticleInstance*> effects;
  for (Engine::GameObject* root : assets.world.scenes.ActiveScene().Roots())
    for (VFX::ParticleInstance* effect : root->GetComponentsInChildren<VFX::ParticleInstance>()) effects.push_back(effect);
  ASSERT_EQ(effects.size(), 1u);
  const Engine::Transform& transform = effects[0]->GetGameObject().GetTransform();
  // Taking the place of a transform and being its child are separate things; the two checks below
  // cover place and scale.
  EXPECT_FALSE(transform.IsChildOf(object.GetTransform())) << "the effect stays when the body goes";
  EXPECT_NEAR(glm::length(transform.Position() - glm::vec3(1, 1, 4)), 0.0f, 1e-4f);
  EXPECT_NEAR(transform.LocalScale().x, 2.0f, 1e-5f);
  assets.world.Step(60);
  // The instance is inactive but still readable through the pointer found earlier: release
  // switches the object off and does not destroy it here.
  EXPECT_FALSE(effects[0]->GetGameObject().ActiveSelf()) << "released once it stopped playing";
}
