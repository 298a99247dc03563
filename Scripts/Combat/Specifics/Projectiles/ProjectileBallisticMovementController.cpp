/*
 * Launches a projectile with a solved ballistic velocity and then integrates it under gravity
 * frame by frame. The end position is used only to choose the launch velocity: the loop does not
 * test for arrival, and runs until a death attribute appears, the range is flown or disabling ends
 * the token. A launch without a solution and a spent range both add the death attribute
 * themselves. The subscription made on enable turns such an attribute, from whatever source, into
 * the flag the loop reads.
 */
#include "Combat/Specifics/Projectiles/ProjectileBallisticMovementController.h"

#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Extensions/Basics/BallisticTrajectory.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

// The solver and the loop both take gravity from here, so the launch is aimed with the pull the
// flight then uses. Without physics it falls back to 9.81 downwards.
glm::vec3 ProjectileBallisticMovementController::EngineGravity() const {
  return _physics != nullptr ? _physics->World().Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void ProjectileBallisticMovementController::OnEnable() {
  _cancellation.Begin();
  _attributable = GetGameObject().GetComponent<Projectile>();
  if (_attributable == nullptr) return;
  _addedToken = _attributable->OnAttributeAdded.Subscribe([this](const auto& tag, const auto& attribute) {
    if (tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
        Fundamentals::IsInstance<DeathAttribute>(*attribute))
      _isDead = true;
  });
  // Started after the subscription, so the death attribute Fly adds on a failed launch also
  // reaches the handler.
  Fly(_cancellation.Token()).Forget();
}

void ProjectileBallisticMovementController::OnDisable() {
  _isDead = false;
  // The distance builds up over one flight; without this reset a reused projectile would start
  // with part of its range already spent.
  _totalDistance = 0.0f;
  _cancellation.End();
  if (_attributable != nullptr) _attributable->OnAttributeAdded.Unsubscribe(_addedToken);
  _attributable = nullptr;
}

Engine::Task<> ProjectileBallisticMovementController::Fly(Engine::CancellationToken token) {
  // Start, end and speed are read after this wait, so values set after OnEnable but before the
  // next fixed step are used. Later passes wait for the update phase instead.
  co_await Engine::NextFrame(Engine::FramePhase::FixedStep, token);
  Fundamentals::IAttributable& projectile = *_attributable;
  Engine::Transform& transform = GetGameObject().GetTransform();
  const auto start = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, StartPositionAttribute>(projectile);
  const auto end = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, EndPositionAttribute>(projectile);
  const auto position = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MovePositionAttribute>(projectile);
  const auto velocity = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>(projectile);
  const auto speed = projectile.GetAttribute<Equipments::CharacteristicsTag, MovementSpeedAttribute>();

  glm::vec3 low(0.0f);
  glm::vec3 high(0.0f);
  // The solver receives the downward pull as a positive number, so a gravity y of -9.81 goes in as
  // 9.81. A missing speed attribute counts as speed 0.
  const int solutions = Extensions::BallisticTrajectory::SolveBallisticArc(
      start->Value(), speed ? speed->Value() : 0.0f, end->Value(), -EngineGravity().y, low, high);
  if (solutions == 0) {
    Engine::Log::Error("{}: Unable launch projectile with specified characteristics.", GetGameObject().Name());
    projectile.AddAttribute<Gameplay::EffectsTag, DeathAttribute>();
    co_return;
  }
  // The high arc is taken only when two solutions exist and it has priority; a single solution is
  // read from low, even with the priority set to high.
  velocity->SetValue(solutions == 2 && _anglePriority == AnglePriority::High ? high : low);
  // The first pass's heading counts from where this flight starts.
  _previousPosition = transform.Position();
  while (true) {
    if (_totalDistance >= _maxDistance) {
      // Skipped when already dead, so a projectile that dies on the pass where its range runs out
      // does not get a second death attribute from here.
      if (!_isDead) projectile.AddAttribute<Gameplay::EffectsTag, DeathAttribute>();
      co_return;
    }
    if (_isDead) co_return;
    const float dt = Engine::Time::DeltaTime();
    // Velocity changes before position, so each step already uses the new value: from a y velocity
    // of 5 with dt 0.02, it drops to about 4.80 and the projectile rises about 0.096. The
    // attribute holds the full velocity, not a unit direction.
    velocity->SetValue(velocity->Value() + EngineGravity() * dt);
    position->SetValue(transform.Position() + velocity->Value() * dt);
    transform.SetPosition(position->Value());
    const glm::vec3 heading = transform.Position() - _previousPosition;
    // A move too short to give a direction keeps the previous rotation, since a zero vector cannot
    // be normalized.
    if (glm::dot(heading, heading) > 1e-10f)
      transform.SetRotation(glm::quatLookAtLH(glm::normalize(heading), glm::vec3(0, 1, 0)));
    _previousPosition = transform.Position();
    // Adds the length of the curved path, so a high arc uses up more range than a low one to the
    // same point.
    _totalDistance += glm::length(velocity->Value()) * dt;
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  }
}

void ProjectileBallisticMovementController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_maxDistance", _maxDistance);
  int priority = static_cast<int>(_anglePriority);
  archive.Field("_anglePriority", priority);
  if (archive.IsReading()) {
    // The number is checked on reading only, since on writing it has just been taken from the
    // enum.
    if (priority != 0 && priority != 1)
      archive.Fail("expected \"_anglePriority\" 0 (low) or 1 (high), found " + std::to_string(priority));
    _anglePriority = static_cast<AnglePriority>(priority);
  }
}

}  // namespace Implementations::Combat
