/*
 * Flies one projectile at a time through a stepped physics scene and checks where, when and how
 * each movement controller ends its flight. The shared fixture gives an inactive projectile its
 * speed, start, end and direction, adds and configures the controller, subscribes to added
 * attributes and only then activates the object. After that the tests step frames, and the
 * controllers answer by adding attributes for arrival, explosion or death, which the fixture turns
 * into fields the tests read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <memory>
#include <optional>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ExplosiveProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileArcMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileBallisticMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileTargetMovementController.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"
#include "Support/PhysicsScene.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

template <class T>
void Put(Projectile& projectile, glm::vec3 value) {
  auto attribute = std::make_shared<T>();
  attribute->SetValue(value);
  projectile.AddAttribute<VariablesTag, T>(nullptr, attribute);
}

/// A projectile built to fly from `start` to `end` at `speed` with mover M, noting when
/// and where it arrived or died.
template <class M>
struct Flight {
  // Members initialise in declaration order: the scene must come first because it makes the
  // object, and the object must precede the projectile added to it.
  TestSupport::PhysicsScene scene;
  Engine::GameObject& object;
  Projectile& projectile;
  M* mover = nullptr;
  std::optional<double> arrivedAt;
  std::optional<glm::vec3> arrivedWhere;
  bool died = false;
  std::optional<glm::vec3> explodedWhere;
  int added = 0;
  // Starts far below the heights flown here, so the first frame's height replaces it.
  float peakY = -1e9f;

  Flight(glm::vec3 start, glm::vec3 end, float speed, auto configure)
      : object(scene.Make("Thrown", start)), projectile(object.AddComponent<Projectile>()) {
    // Stays inactive until the attributes, the configuration and the subscription are in place, so
    // the mover does not start on half a setup.
    object.SetActive(false);
    auto speedAttribute = std::make_shared<MovementSpeedAttribute>();
    speedAttribute->SetMaxValue(speed);
    speedAttribute->SetValue(speed);
    projectile.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, speedAttribute);
    Put<StartPositionAttribute>(projectile, start);
    Put<EndPositionAttribute>(projectile, end);
    Put<MoveDirectionAttribute>(projectile, end - start);
    mover = &object.AddComponent<M>();
    configure(*mover);
    // Subscribing after the setup attributes were added keeps them out of the count. The callback
    // holds this, so the fixture must stay at one address.
    projectile.OnAttributeAdded.Subscribe([this](const auto&, const auto& attribute) {
      if (const auto* reached = Fundamentals::AttributeCast<Equipments::TargetReachedAttribute>(attribute.get())) {
        arrivedAt = Engine::Time::TimeSinceStart();
        arrivedWhere = reached->Value();
      }
      if (Fundamentals::IsInstance<DeathAttribute>(*attribute)) died = true;
      if (const auto* explosion = Fundamentals::AttributeCast<Equipments::ExplosionEffectAttribute>(attribute.get()))
        explodedWhere = explosion->Value();
      // Counts attributes of whatever type, so a second arrival shows up here even though it would
      // only overwrite the fields above.
      ++added;
    });
    object.SetActive(true);
  }

  glm::vec3 Position() const { return object.GetTransform().Position(); }
  /// Steps frames, noting the highest point reached.
  void Run(float seconds) {
    // Adding a half before truncating rounds to the nearest frame at 60 a second: 1.2 seconds
    // gives 72 frames even if the float product falls just short of 72.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      scene.Step();
      peakY = std::max(peakY, Position().y);
    }
  }
};

}  // namespace

// 10 units at 5 units a second: 2 seconds; at mid-flight 2 units above the line.
TEST(ArcMover, ReachesItsHeightAtMidFlightAndLandsAtItsFlightTime) {
  Flight<ProjectileArcMovementController> flight({0, 1, 0}, {0, 1, 10}, 5.0f,
                                                 [](auto& mover) { mover.SetShape(2.0f); });
  flight.Run(0.1f);
  // The clock need not start at zero for this test, so the launch time is found by taking the 0.1
  // seconds just run off the current time.
  const double started = Engine::Time::TimeSinceStart() - 0.1;
  EXPECT_FLOAT_EQ(flight.mover->TimeToTarget(), 2.0f);
  flight.Run(0.9f);
  // One second is half of the 2 second flight: z is half of 10, and y is the line's 1 plus the
  // arc's 2.
  EXPECT_NEAR(flight.Position().z, 5.0f, 0.2f);
  EXPECT_NEAR(flight.Position().y, 3.0f, 0.02f);
  EXPECT_FALSE(flight.arrivedAt);
  flight.Run(1.2f);
  ASSERT_TRUE(flight.arrivedAt);
  // Arrival is noticed on a frame, not between frames, hence a tolerance of two and a half frames.
  EXPECT_NEAR(*flight.arrivedAt - started, 2.0, 2.5 / 60.0);
  EXPECT_NEAR(flight.arrivedWhere->z, 10.0f, 1e-3f);
  EXPECT_NEAR(flight.arrivedWhere->y, 1.0f, 1e-3f);
}

TEST(ArcMover, AnOverrideHeightIsNeverSunkBelowAndEndsTheFlight) {
  // The straight line from height 4 to 0 already crosses the override of 2 halfway, and the
  // negative arc height bends the path lower still, so the flight must end before z reaches 10.
  Flight<ProjectileArcMovementController> flight({0, 4, 0}, {0, 0, 10}, 5.0f,
                                                 [](auto& mover) { mover.SetShape(-3.0f, true, 2.0f); });
  flight.Run(3.0f);
  ASSERT_TRUE(flight.arrivedWhere);
  EXPECT_GE(flight.arrivedWhere->y, 2.0f - 1e-4f);
  EXPECT_LT(flight.arrivedWhere->z, 10.0f) << "it sank below the override before its end";
}

TEST(BallisticMover, TakesTheHighOrTheLowArcAsConfigured) {
  std::optional<float> lowPeak;
  // Low has to run first, because the high arc is judged against the peak it leaves behind.
  for (const AnglePriority priority : {AnglePriority::Low, AnglePriority::High}) {
    Flight<ProjectileBallisticMovementController> flight({0, 0, 0}, {0, 0, 20}, 20.0f, [priority](auto& mover) {
      mover.Configure(priority, 200.0f);
    });
    // With gravity near 9.8 the high arc is in the air for a little under 4 seconds, so this
    // covers its climb and nearly all of its fall.
    flight.Run(4.0f);
    EXPECT_FALSE(flight.died) << "still within its range";
    if (priority == AnglePriority::Low) {
      lowPeak = flight.peakY;
      EXPECT_LT(flight.peakY, 3.0f);
    } else {
      ASSERT_TRUE(lowPeak);
      EXPECT_GT(flight.peakY, 3.0f * *lowPeak);
    }
  }
}

TEST(BallisticMover, AnUnreachableEndLogsAndDiesWithoutMoving) {
  // Created before the flight so that an error logged during construction or activation is
  // captured too.
  Engine::LogCapture log;
  // At 5 units a second and gravity near 9.8, the farthest reach is about 2.5 units, far short of
  // 100.
  Flight<ProjectileBallisticMovementController> flight({0, 0, 0}, {0, 0, 100}, 5.0f, [](auto& mover) {
    mover.Configure(AnglePriority::High, 200.0f);
  });
  flight.Run(0.5f);
  EXPECT_TRUE(flight.died);
  EXPECT_EQ(flight.Position(), glm::vec3(0.0f));
  // Thirty frames have run, so a count of one also shows that the error is not repeated each
  // frame.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

// At 30 units a second a frame's step is 0.5 units: the end at 10.2 is passed between two
// frames, and the explosion is marked where the shot then stands.
TEST(ExplosiveMover, MarksTheExplosionWhereItStandsOnceItHasPassedItsEnd) {
  Flight<ExplosiveProjectileMovementController> flight({0, 1, 0}, {0, 1, 10.2f}, 30.0f,
                                                       [](auto& mover) { mover.SetMaxDistance(50.0f, false); });
  // 18 frames of 0.5 units reach z 9, short of the end; the next 6 would reach 12, past it.
  flight.Run(0.3f);
  EXPECT_FALSE(flight.explodedWhere);
  flight.Run(0.1f);
  ASSERT_TRUE(flight.explodedWhere);
  EXPECT_GT(flight.explodedWhere->z, 10.2f);
  EXPECT_LT(flight.explodedWhere->z, 10.2f + 0.51f);
}

TEST(ExplosiveMover, FallsUnderTheEnginesGravityWhateverItsCustomSetting) {
  Flight<ExplosiveProjectileMovementController> flight({0, 10, 0}, {0, 10, 100}, 10.0f, [](auto& mover) {
    mover.SetMaxDistance(50.0f, false);
    mover.SetGravity(true, false, glm::vec3(0.0f));
  });
  flight.Run(1.0f);
  // Free fall under about 9.8 drops roughly 4.9 units in a second, from 10 to near 5. Had the zero
  // vector been used, the shot would still be at 10.
  EXPECT_LT(flight.Position().y, 6.0f);
}

TEST(TargetMover, ArrivesOnceAtItsEndAndAShotKilledOnTheWayReportsNothing) {
  {
    Flight<ProjectileTargetMovementController> flight({0, 1, 0}, {0, 1, 5}, 10.0f, [](auto&) {});
    flight.Run(1.0f);
    ASSERT_TRUE(flight.arrivedWhere);
    EXPECT_NEAR(flight.arrivedWhere->z, 5.0f, 0.21f);
    const int added = flight.added;
    flight.Run(0.5f);
    EXPECT_EQ(flight.added, added) << "arrival is reported once";
  }
  {
    Flight<ProjectileTargetMovementController> flight({0, 1, 0}, {0, 1, 5}, 10.0f, [](auto&) {});
    // Two of the five units are flown by now, so the death marker lands in mid-flight.
    flight.Run(0.2f);
    flight.projectile.AddAttribute<EffectsTag, DeathAttribute>();
    flight.Run(1.0f);
    EXPECT_FALSE(flight.arrivedWhere);
  }
}

TEST(TargetMover, ItsModelPartShrinksFromTheStartScaleToTheEndScaleAndItTurnsOnlyWhenAskedTo) {
  for (const bool rotate : {false, true}) {
    SCOPED_TRACE(rotate);
    Engine::Transform* part = nullptr;
    std::vector<float> scales;
    Flight<ProjectileTargetMovementController> flight({0, 1, 0}, {4, 1, 4}, 10.0f, [&](auto& mover) {
      // The mover's own object serves as the model part. The constructor runs this callback, so
      // the pointer is set before the loop below reads it.
      part = &mover.GetGameObject().GetTransform();
      mover.ConfigureLook(rotate, true, part, glm::vec3(2.0f), glm::vec3(1.0f));
    });
    // The path is about 5.7 units, some 34 frames at this speed; the limit of 60 only keeps a
    // flight that never arrives from looping forever.
    for (int i = 0; i < 60 && !flight.arrivedWhere; ++i) {
      flight.scene.Step();
      scales.push_back(part->LocalScale().x);
    }
    ASSERT_TRUE(flight.arrivedWhere);
    EXPECT_NEAR(scales.front(), 2.0f, 0.35f) << "it starts at the start scale";
    EXPECT_NEAR(scales.back(), 1.0f, 0.2f) << "and ends near the end scale";
    // Sorted when read backwards means never growing when read forwards; equal neighbours pass.
    EXPECT_TRUE(std::is_sorted(scales.rbegin(), scales.rend())) << "shrinking all the way";
    const glm::vec3 forward = flight.object.GetTransform().Forward();
    // The heading (4, 0, 4) normalises to about 0.71 on x, whereas an unturned object keeps its
    // forward on z.
    if (rotate) EXPECT_GT(forward.x, 0.6f) << "it faces along its flight";
    else EXPECT_NEAR(forward.z, 1.0f, 1e-4f) << "it keeps its facing";
  }
}
