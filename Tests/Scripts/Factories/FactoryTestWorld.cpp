/*
 * Builds the in-memory content that the factory tests spawn from: a map of prefab files and a
 * second map from asset keys to those files. The types named in the prefabs are registered before
 * the asset world is built, and the assets manager is attached last.
 */
#include "FactoryTestWorld.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Support/RecordingDevice.h"

namespace FactoryTests {

void RegisterTypes() {
  // A function-local static is initialised on the first call only, so each test can build its own
  // world while the global registry is filled once per process.
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    auto& registry = Engine::TypeRegistry::Instance();
    Implementations::Bootstrap::RegisterGameTypes(registry);
    Engine::RegisterComponent<TestSupport::RecordingDevice>(registry, "Tests.RecordingDevice, Tests",
                                                            Engine::Bases<Implementations::Combat::UsableDevice>{});
    return true;
  }();
  (void)once;
}

namespace {
// The particle reference names the root object itself, which carries the system. It plays on awake
// for 0.5 seconds without looping, so the auto release tests can watch it stop by itself.
const char* kSparks = R"({"$type": "Engine.Prefab, Engine", "root": {"$type": "Engine.GameObject, Engine",
  "name": "Sparks", "components": [
    {"$type": "Implementations.VFX.ParticleInstance, Game", "_particles": {"$ref": "Sparks"}},
    {"$type": "Engine.ParticleSystem, Engine", "_durationSeconds": 0.5, "_loop": false,
     "_startLifetimeSeconds": 0.25, "_rateOverTime": 10, "_playOnAwake": true}]}})";
}  // namespace

FactoryWorld::FactoryWorld()
    : assets(
          [] {
            // Registration sits inside the argument's lambda so that it runs before the asset
            // world's constructor does.
            RegisterTypes();
            return std::map<std::string, std::string>{
                {"Prefabs/Gun.prefab.json", TestSupport::PrefabJson("Gun", {"Tests.RecordingDevice, Tests"})},
                {"Prefabs/Walker.prefab.json", TestSupport::PrefabJson("Walker", {"Implementations.Units.Unit, Game"})},
                {"Prefabs/Sparks.prefab.json", kSparks},
                {"Prefabs/Shot.prefab.json",
                 TestSupport::PrefabJson("Shot", {"Implementations.Combat.Projectile, Game",
                                                  "Implementations.Combat.ProjectileMovementController, Game"})}};
          }(),
          {{"Gun", "Prefabs/Gun.prefab.json"},
           {"Walker", "Prefabs/Walker.prefab.json"},
           {"Sparks", "Prefabs/Sparks.prefab.json"},
           {"Shot", "Prefabs/Shot.prefab.json"}}) {
  assetsManager.Construct(assets.service);
}

}  // namespace FactoryTests
