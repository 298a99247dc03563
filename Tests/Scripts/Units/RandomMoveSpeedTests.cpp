#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Random.h"
#include "Status/Specifics/StatusesController.h"
#include "Support/SceneBuilders.h"
#include "Support/UnitWorld.h"
#include "Units/Basics/UnitData.h"
#include "Units/Specifics/Components/RandomMoveSpeedController.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using Combat::MovementSpeedAttribute;
using Equipments::CharacteristicsTag;

namespace {

std::shared_ptr<MovementSpeedAttribute> Speed(float value, float min, float max) {
  return TestSupport::BoundedAttribute<MovementSpeedAttribute>(value, min, max);
}

/// A pooled enemy authored with speed 5 (minimum 3), its stacks and the random-speed controller.
struct SpeedWorld {
  TestSupport::UnitWorld enemy{std::make_shared<MovementSpeedAttribute>(), "Enemy", false};
  TestSupport::SceneWorld& world = enemy.world;
  Engine::GameObject& object = enemy.object;
  Units::Unit& unit = enemy.unit;
  Status::StatusesController& statuses = enemy.AddStatuses();
  Units::RandomMoveSpeedController& random = object.AddComponent<Units::RandomMoveSpeedController>();
  std::shared_ptr<MovementSpeedAttribute> speed = Speed(0.0f, 0.0f, 0.0f);
  Units::UnitData data;

  SpeedWorld() {
    random.Set(&unit, "Random Move Speed", &statuses);
    unit.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, speed);
    data.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, Speed(5.0f, 3.0f, 5.0f));
  }

  /// One life: the factory copies the definition, the unit is enabled, two frames pass; then it is pooled.
  float Live() {
    unit.ApplyDataAttributes(data);
    object.SetActive(true);
    world.Step(2);
    const float value = speed->Value();
    object.SetActive(false);
    return value;
  }
};

}  // namespace

TEST(RandomMoveSpeedController, EveryLifeGetsTheNumberDrawnFromTheAuthoredRange) {
  // The draws a unit authored with speed 5 and minimum 3 must get, life after life.
  Engine::Random::InitState(7);
  std::vector<float> expected;
  for (int life = 0; life < 12; ++life) expected.push_back(Engine::Random::Range(3.0f, 5.0f));

  Engine::Random::InitState(7);
  SpeedWorld w;
  for (int life = 0; life < 12; ++life) {
    const float speed = w.Live();
    // A reused unit's maximum is its previous speed; drawing below it would make
    // pooled enemies slower wave after wave.
    EXPECT_FLOAT_EQ(speed, expected[life]) << "life " << life;
  }
}

TEST(RandomMoveSpeedController, ADisabledControllerAppliesNothing) {
  Engine::Random::InitState(7);
  SpeedWorld w;
  w.unit.ApplyDataAttributes(w.data);
  w.object.SetActive(true);
  w.object.SetActive(false);  // before the frame it waits for
  w.world.Step(2);
  EXPECT_FLOAT_EQ(w.speed->Value(), 5.0f);
}
