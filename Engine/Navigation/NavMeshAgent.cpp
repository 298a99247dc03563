/*
 * Ties a scene object to an agent in the navigation crowd, with `_agent` as the link and
 * `_writtenPosition` as the record of where the two last agreed. The settings live in the
 * component, so they outlast any one crowd: `Place` hands them over when the agent joins. Around
 * each crowd update `FollowObject` carries moves of the object to the agent, then `MoveObject`
 * carries the result back. Calls such as `Move` and `SetDestination` reach the crowd through
 * `CurrentCrowd`.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {
namespace {

// Slower than this (metres per second) the agent keeps its heading.
constexpr float kTurnSpeed = 0.1f;
// An object this far (metres) from where its agent put it was moved by code.
constexpr float kMovedByCode = 1e-3f;

// Turns `current` about world up towards facing `direction`, by at most `maxDegrees`.
glm::quat TurnTowards(glm::quat current, glm::vec3 direction, float maxDegrees) {
  // Yaw 0 faces +Z, so direction (1, 0, 0) gives atan2(1, 0) = 90 degrees. The target is pure yaw,
  // so any tilt in `current` is gone once the turn completes.
  const glm::quat target = glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
  // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
  // shorter way; the cap at 1 keeps rounding from making acos return NaN.
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, target)));
  const float angleDegrees = glm::degrees(2.0f * std::acos(cosHalf));
  // The tiny-angle test keeps the division below away from zero even for a negative limit. With 90
  // degrees left and a limit of 2, the slerp covers 2/90 of the turn.
  if (angleDegrees <= maxDegrees || angleDegrees <= 1e-4f) return target;
  return glm::slerp(current, target, maxDegrees / angleDegrees);
}

}  // namespace

// Does the clean-up when `OnDestroy` has not run; after it, or once the system is gone,
// `_registered` is false and nothing happens here.
NavMeshAgent::~NavMeshAgent() {
  if (NavigationSystem* system = NavigationSystem::Current(); system && _registered) {
    if (Crowd* crowd = CurrentCrowd()) crowd->DestroyAgent(_agent);
    system->RemoveAgent(*this);
  }
}

// Touches only the fields: an agent already in the crowd keeps its values until it is placed again
// or a setter passes them on.
void NavMeshAgent::Serialize(JsonArchive& archive) {
  archive.Field("_speed", _speed);
  archive.Field("_acceleration", _acceleration);
  archive.Field("_angularSpeed", _angularSpeed);
  archive.Field("_radius", _radius);
  archive.Field("_height", _height);
  archive.Field("_avoidancePriority", _avoidancePriority);
  archive.Field("_areaMask", _areaMask);
  archive.Field("_updatePosition", _updatePosition);
  archive.Field("_updateRotation", _updateRotation);
  if (archive.IsReading() && !(_radius > 0.0f && _height > 0.0f)) archive.Fail("\"_radius\" and \"_height\" above 0");
}

void NavMeshAgent::OnEnable() {
  NavigationSystem* system = NavigationSystem::Current();
  if (!system) {
    Log::Error("{}: a navigation agent needs a NavigationSystem; it stays off the mesh", GetGameObject().Name());
    return;
  }
  // Registering comes before the crowd check, so an agent enabled while there is no mesh is placed
  // by the later `BuildMesh`.
  if (!_registered) system->AddAgent(*this);
  Crowd* crowd = system->GetCrowd();
  if (!crowd) return;
  if (!crowd->IsValid(_agent)) {
    Place(*crowd);
    return;
  }
  // The object may have moved while disabled, when `FollowObject` is not called for it, so the
  // kept agent is brought to it first.
  crowd->Warp(_agent, GetTransform().Position());
  crowd->SetEnabled(_agent, true);
  _writtenPosition = GetTransform().Position();
}

void NavMeshAgent::OnDisable() {
  if (Crowd* crowd = CurrentCrowd()) crowd->SetEnabled(_agent, false);
}

void NavMeshAgent::OnDestroy() {
  NavigationSystem* system = NavigationSystem::Current();
  if (!system || !_registered) return;
  if (Crowd* crowd = CurrentCrowd()) crowd->DestroyAgent(_agent);
  _agent = {};
  system->RemoveAgent(*this);
}

// Also null when the handle is empty or stale, so callers need a single test before using
// `_agent`.
Crowd* NavMeshAgent::CurrentCrowd() const {
  NavigationSystem* system = NavigationSystem::Current();
  Crowd* crowd = system ? system->GetCrowd() : nullptr;
  return crowd && crowd->IsValid(_agent) ? crowd : nullptr;
}

void NavMeshAgent::Place(Crowd& crowd) {
  _agent = crowd.CreateAgent({.position = GetTransform().Position(),
                              .radius = _radius,
                              .height = _height,
                              .speed = _speed,
                              .acceleration = _acceleration,
                              .avoidancePriority = _avoidancePriority,
                              .areaMask = _areaMask});
  _writtenPosition = GetTransform().Position();
}

void NavMeshAgent::FollowObject(Crowd& crowd) {
  if (!crowd.IsValid(_agent)) return;
  const glm::vec3 position = GetTransform().Position();
  // Up to 1 mm of difference is ignored; a larger one, say 0.5 m, warps the agent.
  if (glm::distance(position, _writtenPosition) > kMovedByCode) {
    crowd.Warp(_agent, position);
    _writtenPosition = position;
  }
}

void NavMeshAgent::MoveObject(Crowd& crowd, float seconds) {
  if (!crowd.IsValid(_agent) || !crowd.IsOnNavMesh(_agent)) return;
  Transform& transform = GetTransform();
  if (_updatePosition) {
    const glm::vec3 position = crowd.Position(_agent);
    // An agent standing still leaves its transform untouched, so its colliders need no new pose.
    if (transform.Position() != position) {
      transform.SetPosition(position);
      // Reads back from the transform, so `FollowObject` later compares two values from the same
      // source.
      _writtenPosition = transform.Position();
    } else {
      _writtenPosition = position;
    }
  }
  const glm::vec3 velocity = crowd.Velocity(_agent);
  // Height is dropped so that climbing a slope neither tilts the object nor counts towards the
  // turning threshold.
  const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
  if (_updateRotation && glm::length(flat) > kTurnSpeed)
    transform.SetRotation(TurnTowards(transform.Rotation(), flat, _angularSpeed * seconds));
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
  // Stored even without a crowd, for the next `Place` to use; -2 becomes 0.
  _speed = std::max(0.0f, metresPerSecond);
  if (Crowd* crowd = CurrentCrowd()) crowd->SetSpeed(_agent, _speed);
}

void NavMeshAgent::SetAvoidancePriority(int priority) {
  _avoidancePriority = std::clamp(priority, 0, 99);
  if (Crowd* crowd = CurrentCrowd()) crowd->SetAvoidancePriority(_agent, _avoidancePriority);
}

void NavMeshAgent::SetAreaMask(AreaMask areas) {
  _areaMask = areas;
  if (Crowd* crowd = CurrentCrowd()) crowd->SetAreaMask(_agent, areas);
}

bool NavMeshAgent::IsOnNavMesh() const {
  const Crowd* crowd = CurrentCrowd();
  // A disabled agent can still have a valid handle, hence the separate test.
  return crowd && IsActiveAndEnabled() && crowd->IsOnNavMesh(_agent);
}

glm::vec3 NavMeshAgent::Velocity() const {
  const Crowd* crowd = CurrentCrowd();
  return crowd ? crowd->Velocity(_agent) : glm::vec3(0.0f);
}

void NavMeshAgent::SetVelocity(glm::vec3 velocity) {
  if (Crowd* crowd = CurrentCrowd()) crowd->SetVelocity(_agent, velocity);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
  Crowd* crowd = CurrentCrowd();
  return crowd && IsActiveAndEnabled() && crowd->SetDestination(_agent, target);
}

glm::vec3 NavMeshAgent::Destination() const {
  const Crowd* crowd = CurrentCrowd();
  return crowd ? crowd->Destination(_agent) : GetTransform().Position();
}

bool NavMeshAgent::HasPath() const {
  const Crowd* crowd = CurrentCrowd();
  return crowd && crowd->HasPath(_agent);
}

void NavMeshAgent::ResetPath() {
  if (Crowd* crowd = CurrentCrowd()) crowd->ClearPath(_agent);
}

bool NavMeshAgent::IsStopped() const {
  const Crowd* crowd = CurrentCrowd();
  return crowd && crowd->IsStopped(_agent);
}

void NavMeshAgent::SetStopped(bool stopped) {
  if (Crowd* crowd = CurrentCrowd()) crowd->SetStopped(_agent, stopped);
}

bool NavMeshAgent::Move(glm::vec3 offset) {
  Crowd* crowd = CurrentCrowd();
  if (!crowd || !IsActiveAndEnabled() || !crowd->Move(_agent, offset)) return false;
  // Copied at once, not at the next update; the matching `_writtenPosition` keeps `FollowObject`
  // from taking this for a move by code. With `_updatePosition` off only the agent moves.
  if (_updatePosition) {
    GetTransform().SetPosition(crowd->Position(_agent));
    _writtenPosition = GetTransform().Position();
  }
  return true;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
  Crowd* crowd = CurrentCrowd();
  if (!crowd) return false;
  crowd->Warp(_agent, position);
  if (!crowd->IsOnNavMesh(_agent)) return false;
  // Takes the point the crowd reports, which may differ from the one asked for, even with
  // `_updatePosition` off.
  GetTransform().SetPosition(crowd->Position(_agent));
  _writtenPosition = GetTransform().Position();
  return true;
}

}  // namespace Engine
