// Statuses and operations put on a weapon: through its own controllers, on stacks whose bases
// are the values the weapon holds one frame after it is enabled, and the status a weapon
// holds while its holder has picked a target.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Combat/Specifics/Weapons/DeviceTargetSelectedAttributeHandler.h"
#include "Scripts/Status/StatusTestKit.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace StatusTestKit;

namespace {

/// A status that halves the speed for ten seconds.
std::shared_ptr<StatusData> Halving(const std::string& id) {
  auto operation = std::make_shared<OperationData>();
  operation->SetOperationType(OperationType::Multiply);
  operation->SetSpecificValue(0.5f);
  operation->SetSpecificDuration(10.0f);
  auto entry = std::make_shared<AttributeOperationData>(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>(),
                                                        operation);
  return std::make_shared<StatusData>(id, false, std::vector<std::shared_ptr<AttributeOperationData>>{entry});
}

/// A switched-off weapon with a speed stack, its statuses controller and a target-selected
/// handler holding "Focus".
struct WeaponWorld {
  TestSupport::SceneWorld world;
  std::shared_ptr<StatusesConfig> config = std::make_shared<StatusesConfig>();
  StatusesManager manager;
  Engine::GameObject& object = world.Make("Weapon", nullptr, false);
  Implementations::Combat::UsableDevice& weapon = object.AddComponent<Implementations::Combat::UsableDevice>();
  AttributesController& attributes = object.AddComponent<AttributesController>();
  StatusesController& statuses = object.AddComponent<StatusesController>();
  Implementations::Combat::DeviceTargetSelectedAttributeHandler& focus =
      object.AddComponent<Implementations::Combat::DeviceTargetSelectedAttributeHandler>();
  std::shared_ptr<SpeedAttribute> speed = Float<SpeedAttribute>(10.0f, 0.0f, 100.0f);

  WeaponWorld() {
    Registry();
    config->StatusDatas() = {Halving("Focus"), Halving("Cheer")};
    manager.Construct(config);
    statuses.Construct(manager);
    statuses.SetAttributesController(&attributes);
    weapon.AddAttribute<DynamicsTag, SpeedAttribute>(nullptr, speed);
    attributes.AddAttributeController(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>());
    focus.SetAttributable(&weapon);
    focus.Configure(&statuses, "Focus");
  }
};

TEST(DeviceStatuses, AWeaponsStacksStartFromWhatItHoldsOneFrameAfterItIsEnabled) {
  WeaponWorld w;
  w.object.SetActive(true);
  w.speed->SetValue(20.0f);  // copied onto the weapon in the frame it was spawned
  w.world.Step();
  ASSERT_EQ(w.attributes.GetAttributable(), &w.weapon) << "the weapon links its own stacks";
  w.weapon.ApplyStatus("Cheer", nullptr);
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f) << "half of the value held at the start, not of the template's";
  w.statuses.RemoveStatus("Cheer");
  EXPECT_FLOAT_EQ(w.speed->Value(), 20.0f);
  w.weapon.ApplyOperationInfo(SpeedOperation("Wave", OperationType::Multiply, 1.5f, 10.0f));
  EXPECT_FLOAT_EQ(w.speed->Value(), 30.0f) << "an operation goes to the weapon's stacks";
}

TEST(DeviceStatuses, AWeaponHoldsItsTargetSelectedStatusWhileItsHolderHasATarget) {
  WeaponWorld w;
  w.object.SetActive(true);
  w.world.Step();
  w.weapon.AddAttribute<EffectsTag, Implementations::Combat::TargetSelectedAttribute>();
  EXPECT_FLOAT_EQ(w.speed->Value(), 5.0f);
  w.weapon.RemoveAttribute<EffectsTag, Implementations::Combat::TargetSelectedAttribute>();
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f);
  w.weapon.AddAttribute<EffectsTag, Implementations::Combat::AttackEffectAttribute>();
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f) << "other markers change nothing";
}

}  // namespace
