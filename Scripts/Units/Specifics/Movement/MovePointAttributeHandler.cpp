/*
 * Drives a path-finding walk as a cancellable coroutine plus a per-frame arrival check. Move
 * replaces the running flow, MoveFlow samples the target and hands it to the agent, and
 * _destination then tells LateUpdate that a walk is under way. Arrive ends the walk from either
 * place and clears _destination. Enabling links the attributes, whose position changes call Move,
 * and disabling cancels the flow before it unlinks them.
 */
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"

#include <glm/geometric.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Units/Specifics/Movement/Detail/AgentOnMesh.h"
#include "Units/Specifics/Movement/Detail/MoveTargetSampling.h"
#include "Units/Specifics/Movement/Detail/RunningCount.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void MovePointAttributeHandler::SetNavigationAgent(Engine::NavMeshAgent* agent) {
  _navigationAgent = Engine::ComponentHandle<Engine::NavMeshAgent>(agent);
}

void MovePointAttributeHandler::SetAnimationsController(Engine::Animator* animator) {
  _animationsController = Engine::ComponentHandle<Engine::Animator>(animator);
}

void MovePointAttributeHandler::Activate() {
  AttributeHandler::Activate();
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(true);
}

void MovePointAttributeHandler::Deactivate() {
  AttributeHandler::Deactivate();
  // No flow is cancelled here: one waiting in AgentOnMesh sees the inactive state and finishes
  // without setting a destination.
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
}

void MovePointAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  // Without a move position the mover idles until the next enable.
  if (!_links.Link(*unit, _navigationAgent, [this] { Move(); }, Liveness(), true)) return;
  if (_moveOnEnable) Move();
}

void MovePointAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  EndMove();
  _links.Unlink();
}

void MovePointAttributeHandler::OnDestroy() { EndMove(); }

void MovePointAttributeHandler::EndMove() {
  _destination.reset();
  _move.Cancel();
  // The next move needs a token that is not already cancelled, hence a new source after each
  // cancel.
  _move = Engine::CancellationSource();
}

void MovePointAttributeHandler::Move() {
  // MoveFlow dereferences the move position without a check of its own, so it must be ruled out as
  // null here.
  if (!_links.MovePosition()) return;
  EndMove();
  MoveFlow(_move.Token()).Forget();
}

Engine::Task<> MovePointAttributeHandler::MoveFlow(Engine::CancellationToken token) {
  const Detail::RunningCount running(_runningMoves);
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetBool("Move", true);
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  if (agent == nullptr) co_return;
  const glm::vec3 target = Detail::SampleMoveTarget(_navigation, *agent, _links.MovePosition()->Value()).point;

  _destination.reset();
  // Measured to the snapped point, so a target off the mesh counts as reached from the mesh point
  // found for it.
  if (glm::distance(agent->GetGameObject().GetTransform().Position(), target) <= _stopDistance) {
    Arrive(*agent);
    co_return;
  }
  // The result replaces the earlier pointer, which may be stale after the wait.
  agent = co_await Detail::AgentOnMesh(_navigationAgent, [this] { return IsActive(); }, token);
  if (agent == nullptr) co_return;
  // Recorded only when the agent accepts the target, so LateUpdate does not test arrival against a
  // refused one.
  if (agent->SetDestination(target)) _destination = target;
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->AddAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>();
}

void MovePointAttributeHandler::Arrive(Engine::NavMeshAgent& agent) {
  _destination.reset();
  // Off the mesh only the destination is forgotten; the agent and the animator stay as they are.
  if (!agent.IsOnNavMesh()) return;
  agent.SetStopped(true);
  agent.SetVelocity(glm::vec3(0.0f));
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetBool("Move", false);
  agent.ResetPath();
}

void MovePointAttributeHandler::LateUpdate() {
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  if (agent == nullptr) return;
  // The agent only creeps towards its goal at the end of a walk: reaching the stop
  // distance ends the walk, as a move that starts that close does.
  if (_destination && IsActive() &&
      glm::distance(agent->GetGameObject().GetTransform().Position(), *_destination) <= _stopDistance)
    Arrive(*agent);
  // Comes after the arrival check, so a walk that ends in this frame is reported after Arrive has
  // set the velocity to zero.
  Detail::ReportAgentVelocity(*agent, _animationsController.Get(), _velocityModifier, GetAttributable());
}

void MovePointAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_navigationAgent", _navigationAgent);
  archive.Field("_animationsController", _animationsController);
  archive.Field("_stopDistance", _stopDistance);
  archive.Field("_velocityModifier", _velocityModifier);
  archive.Field("_moveOnEnable", _moveOnEnable);
}

}  // namespace Implementations::Units
