// Each shipped support template, spawned through the player units controller and the game's
// units factory into a small level, acts: the plain support shoots a target in reach, the
// cheerleader cheers the player's side, the football girl leaves her patrol for a target.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Basics/ItemsManager.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Gear/Specifics/Handlers/MainWeaponHandler.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Status/Basics/StatusesConfig.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"
#include "Support/AssetWorld.h"
#include "Support/AssetsServiceBuilder.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"
#include "Supports/Basics/FootballGirlTransitions.h"
#include "Supports/Specifics/FootballGirlCombatController.h"
#include "Turrets/Specifics/Buff/DeviceUseBuffEffectAttributeHandler.h"
#include "Turrets/Specifics/PlayerUnitsController.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;
using Handle = Turrets::PlayerUnitsController::UnitHandle;

namespace {

constexpr int kEnemyLayer = 4;  // "Enemy", the supports' detection layer

class EnemyContainer : public Fundamentals::AttributableComponent {};

/// The root services of a run over the shipped content, injected into every object the
/// content makes; a player at the origin who can be cheered; the units controller with one
/// container per support slot; and a run that is active.
struct SupportWorld {
  // Declared first because physics and navigation are built from its loop. Members are destroyed
  // in reverse order, so the world also outlives everything declared below it.
  TestSupport::SceneWorld world;
  Engine::PhysicsSystem physics{world.loop};
  Engine::NavigationSystem navigation{world.loop};
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Units::UnitsManager units;
  Data::DataManager data;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  Status::StatusesManager statuses;
  DpsManager::DpsManager dps;
  std::shared_ptr<Services::Assets::AssetsService> service;
  Assets::AssetsManager assets;
  Items::ItemsManager items;
  Factories::FactoriesManager factories;
  std::unique_ptr<Engine::Resolver> resolver;
  Engine::GameObject* playerObject = nullptr;
  Units::Unit* player = nullptr;
  Turrets::PlayerUnitsController* controller = nullptr;

  // The order matters throughout. Types are registered before the catalogue index is read and
  // before configs are loaded by name. The managers get their configs next, then the resolver is
  // built, and the injector is installed before the player and the level are made. The run starts
  // only once both of them exist and are active.
  SupportWorld() {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
    TestSupport::RegisterAssetTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
    service = TestSupport::MakeAssetsService();
    assets.Construct(service);
    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    // Puts one default level under key 1, so the levels manager has an entry without loading a
    // shipped levels config.
    levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
    levels.Construct(levelsConfig, database);
    units.Construct(world.content.Assets().Load<Units::UnitsConfig>("UnitsConfig"), levels);
    statuses.Construct(world.content.Assets().Load<Status::StatusesConfig>("StatusesConfig"));
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(assets).AsSelf();
    builder.RegisterInstance(units).AsSelf();
    builder.RegisterInstance(data).AsSelf();
    builder.RegisterInstance(events).AsSelf();
    builder.RegisterInstance(gameplay).AsSelf();
    builder.RegisterInstance(statuses).AsSelf();
    builder.RegisterInstance(dps).AsSelf();
    // Registered before it is constructed, because the two depend on each other: the resolver has
    // to know the factories, while their Construct call takes the finished resolver. Registering
    // first, building next and constructing last breaks that circle.
    builder.RegisterInstance(factories).AsSelf().As<Factories::IFactoriesTable>();
    items.Construct(world.content.Assets().Load<Items::ItemsConfig>("ItemsConfig"));
    builder.RegisterInstance(items).AsSelf();
    builder.RegisterInstance(physics);
    builder.RegisterInstance(navigation);
    resolver = builder.Build();
    factories.Construct(world.content.Assets().Load<Factories::FactoriesConfig>("FactoriesConfig"), *resolver);
    // The injector keeps this raw pointer and does not own the resolver, so it must not be called
    // once the resolver is gone.
    Engine::Resolver* scope = resolver.get();
    // Walks the components of an object and injects those that implement the injectable interface;
    // other components are passed over.
    world.scenes.SetInjector([scope](Engine::GameObject& object) {
      for (Engine::Component* component : object.GetComponents<Engine::Component>())
        if (auto* injectable = dynamic_cast<Engine::IInjectable*>(component)) scope->Inject(*injectable);
    });

    // Stays inactive until its unit, id attribute and status controllers are attached, so
    // activation finds a complete player.
    playerObject = &world.Make("Player", nullptr, false);
    player = &playerObject->AddComponent<Units::Unit>();
    player->AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
    CheerableStatuses(*playerObject, *player);
    playerObject->SetActive(true);
    // Published before the units controller is constructed with the same data manager, so the
    // player can be looked up by this key from then on.
    data.SetData<Units::Unit>("Player", player);

    Engine::GameObject& level = world.Make("Level", nullptr, false);
    // The level is still inactive here. The controller receives its factory, managers and
    // containers before the level is activated.
    controller = &level.AddComponent<Turrets::PlayerUnitsController>();
    controller->Construct(*factories.GetFactory<Factories::UnitsFactory>(), units, data, events);
    Engine::Transform& girl = world.Make("Football Girl Slot", &level).GetTransform();
    // Sets this slot 2 units ahead of the player at the origin; the other slots keep the position
    // they are made with.
    girl.SetPosition({0.0f, 0.0f, 2.0f});
    controller->SetContainers(
        &girl,
        {&world.Make("Support Slot 1", &level).GetTransform(), &world.Make("Support Slot 2", &level).GetTransform()},
        {&world.Make("Turret Slot 1", &level).GetTransform(), &world.Make("Turret Slot 2", &level).GetTransform()},
        &world.Make("Skill Slot", &level).GetTransform());
    data.SetData<Turrets::PlayerUnitsController>("Player Units", controller);
    level.SetActive(true);
    // Starts the run after the player and the controller have been published, then steps one frame
    // so that tests begin with a running world.
    gameplay.StartGameplay();
    world.Step();
  }

  // The resolver is declared after the world and is therefore destroyed before it. Clearing the
  // injector first keeps the world from holding a callback with a dangling resolver pointer during
  // its own teardown.
  ~SupportWorld() { world.scenes.SetInjector({}); }

  /// The player's statuses with the cheer's marker among its stacks.
  void CheerableStatuses(Engine::GameObject& object, Units::Unit& unit) {
    // Registers the cheer's marker under the effects tag, the same pair of tag and type that the
    // tests later look up on the player. The attributes controller is linked to the unit and
    // initialised before the statuses controller is given it.
    auto& attributes = object.AddComponent<Status::AttributesController>();
    attributes.AddAttributeController(std::make_shared<EffectsTag>(), std::make_shared<Status::CheerBuffAttribute>());
    attributes.SetLink(&unit);
    attributes.Initialize();
    auto& controller = object.AddComponent<Status::StatusesController>();
    controller.Construct(statuses);
    controller.SetAttributesController(&attributes);
    unit.SetControllers(&attributes, &controller);
  }

  /// A live enemy target standing at `position`, on the enemy layer with a body.
  Combat::CombatTarget& Enemy(glm::vec3 position) {
    // The target, its container and its collider share one object, so the target's transform is
    // also the body's. Capsule and target both use radius 0.4, which keeps the physical and the
    // targeting size equal.
    Engine::GameObject& object = world.Make("Enemy");
    object.SetLayer(kEnemyLayer);
    object.GetTransform().SetPosition(position);
    auto& container = object.AddComponent<EnemyContainer>();
    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(2.0f);
    auto& target = object.AddComponent<Combat::CombatTarget>();
    target.SetAttributable(&container);
    target.SetTransform(&object.GetTransform());
    target.SetRadius(0.4f);
    return target;
  }

  /// The companion of that id, spawned through the controller.
  Units::Unit* Spawn(const std::string& id) {
    auto task = controller->CreateUnit(id);
    for (int frame = 0; frame < 30 && !task.IsCompleted(); ++frame) world.Step();
    if (!task.IsSucceeded()) return nullptr;
    return task.Result().Get();
  }
};

template <class Slot>
Combat::Device* DeviceOf(const Units::Unit& unit) {
  // A missing slot and an empty handle both give null. The waiting loops below rely on this to
  // poll a slot until its weapon arrives.
  const Slot exemplar;
  const auto slot = unit.GetAttribute<VariablesTag, Slot>(nullptr, &exemplar);
  return slot ? slot->Value().Get() : nullptr;
}

}  // namespace

TEST(SupportSpawn, EachSupportTemplateSpawnedThroughTheControllerActs) {
  struct Case {
    const char* id;
    glm::vec3 enemy;  // where a target stands
    int seconds;      // how long it has to act
    // Called after each frame until it first returns true, so its conditions must all hold in the
    // same frame, though not for longer than that.
    std::function<bool(SupportWorld&, Units::Unit&)> acted;
  };
  const std::vector<Case> cases = {
      {"Support",
       {0.0f, 0.0f, 8.0f},
       2,
       [](SupportWorld&, Units::Unit& support) {
         // The gun of its own was used on the target its finder found.
         Combat::Device* gun = DeviceOf<Combat::MainDeviceAttribute>(support);
         const auto target = support.GetAttribute<VariablesTag, Combat::CombatTargetAttribute>();
         // The null check on the gun comes first because the later conditions dereference it. The
         // target attribute itself is dereferenced unchecked, so the support has to carry one,
         // even if it holds no valid target yet.
         return gun != nullptr && DeviceOf<Combat::DeviceAttribute>(support) == gun && target->Value().IsValid() &&
                gun->Owner() == &support && gun->ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>();
       }},
      {"Cheerleader Support",
       {0.0f, 0.0f, 30.0f},
       1,
       [](SupportWorld& w, Units::Unit& cheerleader) {
         // Her tool cast the cheer on the player and now cools down.
         Combat::Device* tool = DeviceOf<Combat::MainDeviceAttribute>(cheerleader);
         // The handler sits on the tool's own object, not on the cheerleader's, so it is reached
         // through the device. Without a tool the lookup is skipped and the case simply reads as
         // not acted yet.
         auto* buff =
             tool ? tool->GetGameObject().GetComponent<Turrets::DeviceUseBuffEffectAttributeHandler>() : nullptr;
         // Both halves are needed: the cooldown shows that the tool was used, and the marker shows
         // that the cheer reached the player. The enemy plays no part in this condition.
         return buff != nullptr && buff->OnCooldown() &&
                w.player->ContainAttribute<EffectsTag, Status::CheerBuffAttribute>();
       }},
      {"Football Girl Support",
       {1.0f, 0.0f, 5.0f},
       2,
       [](SupportWorld&, Units::Unit& girl) {
         auto* combat = girl.GetGameObject().GetComponent<Supports::FootballGirlCombatController>();
         // The state is optional, so it is tested for a value before being dereferenced. Any state
         // other than patrol counts as having acted.
         return combat != nullptr && combat->HasMachine() && combat->ActiveState().has_value() &&
                *combat->ActiveState() != Supports::FootballGirlState::Patrol;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Created before the world so that messages logged while the world is being set up are
    // captured too.
    Engine::LogCapture log;
    // A new world for each case keeps supports from adding up, which the check for exactly one
    // support below depends on.
    SupportWorld w;
    w.Enemy(c.enemy);
    Units::Unit* support = w.Spawn(c.id);
    // An ASSERT leaves the whole test function, so a support that fails to spawn also ends the
    // cases after it.
    ASSERT_NE(support, nullptr) << "the controller spawned no support";
    EXPECT_EQ(w.controller->Supports().size(), 1u);
    bool acted = false;
    // Turns seconds into frames at 60 per second and stops at the first success. The plain
    // support, with 2 seconds, gets at most 120 frames, and the cheerleader, with 1 second, at
    // most 60.
    for (int frame = 0; frame < c.seconds * 60 && !acted; ++frame) {
      w.world.Step();
      acted = c.acted(w, *support);
    }
    EXPECT_TRUE(acted);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
  }
}

TEST(SupportSpawn, TheCheerSpeedsUpAndStrengthensTheTurretsAndTheFactoryMadeWeaponsForItsDuration) {
  Engine::LogCapture log;
  SupportWorld w;
  // The player carries the pistol the way the game arms it: a weapon slot naming the item
  // and the weapon handler asking the devices factory for it.
  w.player->AddAttribute<Equipments::EquipmentsTag, Gear::MainWeaponAttribute>();
  w.player->GetAttribute<Equipments::EquipmentsTag, Gear::MainWeaponAttribute>()->SetValue("Weapon Pistol");
  // The player is already active, so it is switched off while the weapon handler is added,
  // configured and injected. Switching it on again enables a handler that has all its settings.
  w.playerObject->SetActive(false);
  auto& hand = w.playerObject->AddComponent<Gear::MainWeaponHandler>();
  hand.SetAttributable(w.player);
  hand.SetUseItemDataId(true);
  hand.SetWeaponContainer(&w.playerObject->GetTransform());
  // Injected by hand while the object is inactive, so the handler's dependencies are in place
  // before it is enabled.
  w.resolver->Inject(hand);
  w.playerObject->SetActive(true);
  Units::Unit* turret = w.Spawn("Rocket");
  Units::Unit* gunner = w.Spawn("Support");
  ASSERT_TRUE(turret && gunner);
  // The weapons arrive from the factory a frame or two after their holders.
  for (int frame = 0; frame < 30 && !(DeviceOf<Combat::MainDeviceAttribute>(*gunner) &&
                                      DeviceOf<Combat::MainDeviceAttribute>(*w.player));
       ++frame)
    w.world.Step();
  EXPECT_EQ(DeviceOf<Combat::MainDeviceAttribute>(*gunner)->GetGameObject().Name(), "Support Gun");
  // Pairs a container with the numbers it had before the cheer, which are the baseline for the
  // later comparisons. The container is borrowed from the world and not owned.
  struct Cheered {
    const char* name;
    Fundamentals::IAttributable* container;
    float rate = 0.0f;
    float damage = 0.0f;
  };
  // The turret carries its attack numbers itself, whereas the gunner and the player carry them on
  // their main weapon. The list therefore mixes a unit with two devices, all read through the same
  // interface.
  std::vector<Cheered> cheered = {{"turret", turret},
                                  {"gunner's gun", DeviceOf<Combat::MainDeviceAttribute>(*gunner)},
                                  {"player's pistol", DeviceOf<Combat::MainDeviceAttribute>(*w.player)}};
  const auto rateOf = [](const Cheered& c) {
    return c.container->GetAttribute<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>()->Value();
  };
  const auto damageOf = [](const Cheered& c) {
    return c.container->GetAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>()->Value();
  };
  // The baselines must be read before the cheerleader is spawned, since she may cast while the
  // frames of her own spawning run. The null check comes before the reads, which dereference the
  // container.
  for (Cheered& c : cheered) {
    ASSERT_NE(c.container, nullptr) << c.name;
    c.rate = rateOf(c);
    c.damage = damageOf(c);
  }
  ASSERT_NE(w.Spawn("Cheerleader Support"), nullptr);
  // The marker on the turret serves as the signal that the cast has landed. The loop stops in that
  // frame, so the numbers are compared while the cheer is still fresh.
  for (int frame = 0; frame < 60 && !turret->ContainAttribute<EffectsTag, Status::CheerBuffAttribute>(); ++frame)
    w.world.Step();
  // The extra parentheses stop the comma between the template arguments from splitting the macro's
  // argument in two.
  ASSERT_TRUE((turret->ContainAttribute<EffectsTag, Status::CheerBuffAttribute>()));
  for (const Cheered& c : cheered) {
    // The attack rate is a time between uses, so a factor below 1 means faster: 0.5 s would become
    // 0.4 s. Damage grows instead, so 10 would become 12.5.
    EXPECT_FLOAT_EQ(rateOf(c), c.rate * 0.8f) << c.name << ": the tool's attack rate factor";
    EXPECT_FLOAT_EQ(damageOf(c), c.damage * 1.25f) << c.name << ": the tool's damage factor";
  }
  // That is 250 frames, about 4.17 s, counted from the frame in which the marker was first seen.
  w.world.Step(4 * 60 + 10);  // past the cheer's 4 s, before the tool's next cast at 7 s
  for (const Cheered& c : cheered) {
    // Compares with the stored baseline, so an expiry that left part of the factor behind, or
    // divided it out twice, would fail here.
    EXPECT_FLOAT_EQ(rateOf(c), c.rate) << c.name << ": the cheer wears off";
    EXPECT_FLOAT_EQ(damageOf(c), c.damage) << c.name << ": the cheer wears off";
  }
  EXPECT_FALSE((turret->ContainAttribute<EffectsTag, Status::CheerBuffAttribute>()));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// Each support carries the factory's devices its template's weapon slots name: the main one
// is also its current device; disabling the support hands them back and empties the slots,
// and enabling it again arms it anew.
TEST(SupportSpawn, EachSupportCarriesTheFactorysWeaponsItsSlotsNameAndGivesThemBackWhenDisabled) {
  struct Case {
    const char* id;
    const char* main;
    const char* second;  // empty for none
  };
  const std::vector<Case> cases = {
      {"Support", "Support Gun", ""},
      {"Cheerleader Support", "Pompoms", ""},
      {"Football Girl Support", "Football Shield", "Football Kick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Engine::LogCapture log;
    SupportWorld w;
    Units::Unit* support = w.Spawn(c.id);
    ASSERT_NE(support, nullptr);
    // Reads the slots anew on each call, so the same check serves the first arming and the one
    // after re-enabling. The second slot counts only when the case names a second device;
    // otherwise the main device alone is enough.
    const auto armed = [&] {
      return DeviceOf<Combat::MainDeviceAttribute>(*support) != nullptr &&
             (*c.second == '\0' || DeviceOf<Combat::SecondDeviceAttribute>(*support) != nullptr);
    };
    for (int frame = 0; frame < 30 && !armed(); ++frame) w.world.Step();
    ASSERT_TRUE(armed());
    // Kept so that the same device can be examined after the support has been disabled. This works
    // because the device is deactivated for reuse and not destroyed.
    Combat::Device* main = DeviceOf<Combat::MainDeviceAttribute>(*support);
    EXPECT_EQ(main->GetGameObject().Name(), c.main);
    EXPECT_EQ(DeviceOf<Combat::DeviceAttribute>(*support), main) << "the main weapon is the current device";
    EXPECT_EQ(main->Owner(), support);
    if (*c.second != '\0') {
      Combat::Device* second = DeviceOf<Combat::SecondDeviceAttribute>(*support);
      EXPECT_EQ(second->GetGameObject().Name(), c.second);
      EXPECT_NE(second, main);
    }

    // No frame is stepped between this call and the checks below, so the slots must be emptied and
    // the weapon returned within the deactivation itself.
    support->GetGameObject().SetActive(false);
    EXPECT_EQ(DeviceOf<Combat::MainDeviceAttribute>(*support), nullptr);
    EXPECT_EQ(DeviceOf<Combat::SecondDeviceAttribute>(*support), nullptr);
    EXPECT_EQ(DeviceOf<Combat::DeviceAttribute>(*support), nullptr);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf()) << "the weapon went back to its pool";

    support->GetGameObject().SetActive(true);
    // Unlike disarming, arming takes frames, because the weapons have to come from the factory
    // again. The wait therefore has the same 30-frame limit as the first one.
    for (int frame = 0; frame < 30 && !armed(); ++frame) w.world.Step();
    ASSERT_TRUE(armed()) << "enabled again, it is armed again";
    // Compares the name and not the address, so the test accepts whichever instance the factory
    // hands out.
    EXPECT_EQ(DeviceOf<Combat::MainDeviceAttribute>(*support)->GetGameObject().Name(), c.main);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  }
}
