/*
 * Turns a move position into a list of mesh points and steers the agent through them with a
 * coroutine. `OnEnable` links `Move` to the unit's attributes, `Move` builds `_pathPoints` and
 * launches `Walk`, and `Walk` waits at each point. `_cancellationTokenSource` ties them together:
 * `EndWalk` cancels the running walk and leaves a fresh source for the next one.
 */
#include "Units/Specifics/Movement/WaveMovePointAttributeHandler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Units/Specifics/Movement/Detail/MoveTargetSampling.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

namespace {
constexpr float kPointSnapRadius = 1.0f;  // metres; farther candidates are dropped
// Just under two pi, so the random phase covers practically a whole period.
constexpr float kMaxSinOffset = 6.28f;    // radians
}  // namespace

void WaveMovePointAttributeHandler::SetNavigationAgent(Engine::NavMeshAgent* agent) {
  _navigationAgent = Engine::ComponentHandle<Engine::NavMeshAgent>(agent);
}

void WaveMovePointAttributeHandler::SetAnimationsController(Engine::Animator* animator) {
  _animationsController = Engine::ComponentHandle<Engine::Animator>(animator);
}

void WaveMovePointAttributeHandler::SetWave(int pointsCount, float frequency, float amplitude) {
  _pointsCount = pointsCount;
  _frequency = frequency;
  _amplitude = amplitude;
}

void WaveMovePointAttributeHandler::Activate() {
  AttributeHandler::Activate();
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(true);
}

void WaveMovePointAttributeHandler::Deactivate() {
  AttributeHandler::Deactivate();
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
}

void WaveMovePointAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  // Without a move position the mover idles until the next enable.
  if (!_links.Link(*unit, _navigationAgent, [this] { Move(); }, Liveness(), true)) return;
  // Drawn before `Move()`, which reads it for every point. Moves triggered later by the attribute
  // reuse this phase until the next enable.
  _sinOffset = Engine::Random::Range(0.0f, kMaxSinOffset);
  Move();
}

void WaveMovePointAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  EndWalk();
  _links.Unlink();
}

void WaveMovePointAttributeHandler::OnDestroy() { EndWalk(); }

// A cancelled source stays cancelled, so it is replaced at once; otherwise the next walk would
// receive a token that is already cancelled. `_walking` is cleared here because a cancelled `Walk`
// does not reach its own last lines.
void WaveMovePointAttributeHandler::EndWalk() {
  _walking = false;
  _cancellationTokenSource.Cancel();
  _cancellationTokenSource = Engine::CancellationSource();
}

// `Move` divides by this count, so it must not be 0. The corrected value is written back, which
// limits the warning to one per bad setting.
int WaveMovePointAttributeHandler::PointsCount() {
  if (_pointsCount >= 1) return _pointsCount;
  Engine::Log::Warning("{}: a wave walk needs \"_pointsCount\" of at least 1 (it is {}); walking straight",
                       GetGameObject().Name(), _pointsCount);
  _pointsCount = 1;
  return _pointsCount;
}

void WaveMovePointAttributeHandler::Move() {
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  const Engine::NavigationSystem* navigation = _navigation;
  // The early returns here come before `EndWalk()`, so a walk under way is not interrupted by a
  // call that cannot start a new one.
  if (agent == nullptr || navigation == nullptr || !agent->IsOnNavMesh() || !_links.MovePosition()) return;
  const glm::vec3 start = agent->GetGameObject().GetTransform().Position();
  glm::vec3 target = _links.MovePosition()->Value();
  const glm::vec3 offset = target - start;
  // Compares the squared distance: 1e-10 corresponds to 0.00001 m.
  if (glm::dot(offset, offset) < 1e-10f) return;  // the walk under way goes on

  EndWalk();
  target = Detail::SampleMoveTarget(navigation, *agent, target).point;
  const int count = PointsCount();
  _pathPoints.clear();
  // Both ends are included, so a count of 10 gives 11 candidates.
  for (int k = 0; k <= count; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(count);
    const float t = std::clamp(f, 0.0f, 1.0f);
    // With phase 0, frequency 1 and count 4, w runs 0, 1, 0, -1, 0, so an amplitude of 2 shifts x
    // by 0, 2, 0, -2, 0. With another phase the first and last points are shifted too, so the walk
    // can end beside the target.
    const float w = std::sin(_sinOffset + f * _frequency * 2.0f * std::numbers::pi_v<float>);
    const glm::vec3 candidate{start.x + (target.x - start.x) * t + _amplitude * w, start.y + (target.y - start.y) * t,
                              start.z + (target.z - start.z) * t};
    Engine::NavMeshHit hit;
    // A failed sample leaves a gap, so `_pathPoints` may be shorter than count + 1 or even empty;
    // an empty list takes `Walk` straight to its closing steps.
    if (navigation->SamplePosition(candidate, kPointSnapRadius, agent->GetAreaMask(), hit))
      _pathPoints.push_back(hit.position);
  }
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->AddAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>();
  // `Walk` takes the points by value, so a later `Move` can clear and refill `_pathPoints` without
  // disturbing a coroutine that still holds its own list.
  Walk(_pathPoints, _cancellationTokenSource.Token()).Forget();
}

Engine::Task<> WaveMovePointAttributeHandler::Walk(std::vector<glm::vec3> points, Engine::CancellationToken token) {
  _walking = true;
  for (const glm::vec3& point : points) {
    Engine::NavMeshAgent* agent = _navigationAgent.Get();
    // With no agent, or one off the mesh, the point is passed over without waiting.
    if (agent == nullptr || !agent->IsOnNavMesh()) continue;
    agent->SetDestination(point);
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    co_await Engine::WaitUntil(
        [this, point] {
          // A vanished agent counts as arrived, which keeps the wait from lasting forever.
          // Otherwise only z matters: with a stop distance of 0.5 and a point at z 10, the agent
          // moves on at z 10.4 whatever its x.
          const Engine::NavMeshAgent* current = _navigationAgent.Get();
          return current == nullptr || std::abs(current->GetGameObject().GetTransform().Position().z - point.z) < _stopDistance;
        },
        token);
  }
  _walking = false;
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetBool("Move", false);
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get(); agent != nullptr && agent->IsOnNavMesh()) agent->ResetPath();
}

void WaveMovePointAttributeHandler::LateUpdate() {
  if (const Engine::NavMeshAgent* agent = _navigationAgent.Get()) Detail::ClearMoveEffectAtRest(*agent, GetAttributable());
}

void WaveMovePointAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_navigationAgent", _navigationAgent);
  archive.Field("_animationsController", _animationsController);
  archive.Field("_stopDistance", _stopDistance);
  archive.Field("_pointsCount", _pointsCount);
  archive.Field("_frequency", _frequency);
  archive.Field("_amplitude", _amplitude);
}

}  // namespace Implementations::Units
