#include "Units/Specifics/Movement/MovePointAttributeHandler.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/GameplayMarkers.h"
#include "Combat/Specifics/Attributes/GameplayPositions.h"
#include "Combat/Specifics/Attributes/MovementSpeedAttribute.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Units/Specifics/Movement/Detail/MoveTargetSampling.h"
#include "Units/Specifics/Movement/Detail/RunningCount.h"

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
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
}

void MovePointAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  _movePositionAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::MovePositionAttribute>();
  _movementSpeedAttribute = unit->GetAttribute<Equipments::CharacteristicsTag, Combat::MovementSpeedAttribute>();
  if (!_movePositionAttribute) return;  // idle until the next enable
  _positionToken = _movePositionAttribute->OnChanged.Subscribe([this](Fundamentals::IAttribute&) { Move(); }, Liveness());
  if (_movementSpeedAttribute) {
    if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetSpeed(_movementSpeedAttribute->Value());
    _speedToken = _movementSpeedAttribute->OnChanged.Subscribe(
        [this](Fundamentals::IAttribute&) {
          if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetSpeed(_movementSpeedAttribute->Value());
        },
        Liveness());
  }
  if (_moveOnEnable) Move();
}

void MovePointAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  EndMove();
  if (_movePositionAttribute) _movePositionAttribute->OnChanged.Unsubscribe(_positionToken);
  if (_movementSpeedAttribute) _movementSpeedAttribute->OnChanged.Unsubscribe(_speedToken);
  _movePositionAttribute.reset();
  _movementSpeedAttribute.reset();
  _positionToken = {};
  _speedToken = {};
}

void MovePointAttributeHandler::OnDestroy() { EndMove(); }

void MovePointAttributeHandler::EndMove() {
  _destination.reset();
  _move.Cancel();
  _move = Engine::CancellationSource();
}

void MovePointAttributeHandler::Move() {
  if (!_movePositionAttribute) return;
  EndMove();
  MoveFlow(_move.Token()).Forget();
}

Engine::Task<> MovePointAttributeHandler::MoveFlow(Engine::CancellationToken token) {
  const Detail::RunningCount running(_runningMoves);
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetBool("Move", true);
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  if (agent == nullptr) co_return;
  const glm::vec3 target = Detail::SampleMoveTarget(*agent, _movePositionAttribute->Value()).point;

  _destination.reset();
  if (glm::distance(agent->GetGameObject().GetTransform().Position(), target) <= _stopDistance) {
    Arrive(*agent);
    co_return;
  }
  if (!agent->IsOnNavMesh()) {
    co_await Engine::WaitUntil(
        [this] {
          const Engine::NavMeshAgent* current = _navigationAgent.Get();
          return !IsActive() || current == nullptr || current->IsOnNavMesh();
        },
        token);
  }
  agent = _navigationAgent.Get();
  if (!IsActive() || agent == nullptr || !agent->IsOnNavMesh()) co_return;
  if (agent->SetDestination(target)) _destination = target;
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->AddAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>();
}

void MovePointAttributeHandler::Arrive(Engine::NavMeshAgent& agent) {
  _destination.reset();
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
