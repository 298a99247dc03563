/*
 * Carries out a unit's dash in response to effect attributes added to it: the charging one starts
 * the wind-up animation and the arrow and switches the ordinary mover off, the dash one starts the
 * movement. Move is the gate to the movement, called at enable, from the link callback and when
 * the dash attribute arrives; it launches DashFlow only if the unit is dashing and a move position
 * is known. The source in _move covers the running flow, so a newer move, a disable or destruction
 * cancels it.
 */
#include "Units/Specifics/Movement/DashAttributeHandler.h"

#include <glm/geometric.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Units/Specifics/Movement/Detail/AgentOnMesh.h"
#include "Units/Specifics/Movement/Detail/MoveTargetSampling.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void DashAttributeHandler::SetMovePointAttributeHandler(MovePointAttributeHandler* mover) {
  _movePointAttributeHandler = Engine::ComponentHandle<MovePointAttributeHandler>(mover);
}

void DashAttributeHandler::SetNavigationAgent(Engine::NavMeshAgent* agent) {
  _navigationAgent = Engine::ComponentHandle<Engine::NavMeshAgent>(agent);
}

void DashAttributeHandler::SetAnimationsController(Engine::Animator* animator) {
  _animationsController = Engine::ComponentHandle<Engine::Animator>(animator);
}

void DashAttributeHandler::SetArrow(Engine::Canvas* canvas, Engine::Image* arrow, float fillSeconds, float holdSeconds) {
  _canvas = Engine::ComponentHandle<Engine::Canvas>(canvas);
  _arrow = Engine::ComponentHandle<Engine::Image>(arrow);
  _fillAmountDuration = fillSeconds;
  _fillAmountDelay = holdSeconds;
}

void DashAttributeHandler::Deactivate() {
  AttributeHandler::Deactivate();
  // DashFlow switches the agent on again at the next dash.
  if (Engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
}

void DashAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  // Linked before the call to Move, which does nothing without the links' move position.
  _links.Link(*unit, _navigationAgent, [this] { Move(); }, Liveness(), false);
  Move();
}

void DashAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  EndMove();
  HideArrow();
  _links.Unlink();
  // A unit back from its pool walks again until its next dash.
  _isDashing = false;
  // Undoes the deactivation made when the charge began.
  if (MovePointAttributeHandler* mover = _movePointAttributeHandler.Get()) mover->Activate();
}

// The flow uses this object's members after its wait, so it must not resume once they are gone.
void DashAttributeHandler::OnDestroy() { EndMove(); }

void DashAttributeHandler::EndMove() {
  _move.Cancel();
  // A cancelled source stays cancelled, so the next flow needs a new one or it would be stopped
  // from the start.
  _move = Engine::CancellationSource();
}

void DashAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                 const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // The same attribute types under another tag are ignored.
  if (!tag || !attribute || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (Fundamentals::IsInstance<Combat::DashChargingAttribute>(*attribute)) {
    if (Engine::Animator* animator = _animationsController.Get()) animator->SetTrigger("Start Dash");
    if (MovePointAttributeHandler* mover = _movePointAttributeHandler.Get()) mover->Deactivate();
    ShowArrow();
  } else if (Fundamentals::IsInstance<Combat::DashAttribute>(*attribute)) {
    // Set before Move, which returns at once without it.
    _isDashing = true;
    Move();
  }
}

void DashAttributeHandler::ShowArrow() {
  Engine::Canvas* canvas = _canvas.Get();
  Engine::Image* arrow = _arrow.Get();
  if (canvas == nullptr || arrow == nullptr) return;
  // Must come before the canvas is enabled: the old sequence's completion callback disables the
  // canvas and empties the arrow, which would hide the new one.
  HideArrow();
  canvas->SetEnabled(true);
  _arrowSequence = Engine::Tweens::CreateSequence();
  // With a fill of 1 second and a delay of 0.5, the full arrow stays for half a second and is
  // hidden after 1.5 seconds.
  _arrowSequence->Append(Engine::Tweens::Fill(*arrow, 1.0f, _fillAmountDuration)).AppendInterval(_fillAmountDelay);
  _arrowSequence->SetEase(Engine::Ease::Linear);
  // Reads the handles again rather than capturing the pointers above, since the canvas or the
  // image may be gone when the sequence ends.
  _arrowSequence->OnCompleted([this] {
    _arrowSequence.reset();
    if (Engine::Canvas* shown = _canvas.Get()) shown->SetEnabled(false);
    if (Engine::Image* filled = _arrow.Get()) filled->SetFillAmount(0.0f);
  });
}

void DashAttributeHandler::HideArrow() {
  if (!_arrowSequence) return;
  // Moved into a local so that the member is already empty and the sequence stays alive while Kill
  // runs, even if the completion callback resets the member.
  const std::shared_ptr<Engine::Sequence> sequence = std::move(_arrowSequence);
  sequence->Kill(true);
}

void DashAttributeHandler::Move() {
  if (!_isDashing || !_links.MovePosition()) return;
  EndMove();
  // The token is taken after EndMove, so it belongs to the new source and not to the one just
  // cancelled.
  DashFlow(_move.Token()).Forget();
}

Engine::Task<> DashAttributeHandler::DashFlow(Engine::CancellationToken token) {
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  if (agent == nullptr) co_return;
  agent->SetEnabled(true);
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetBool("Dash", true);
  // Sampled once, before the wait below; a move position that changes later is followed only
  // through another call to Move.
  const glm::vec3 target = Detail::SampleMoveTarget(_navigation, *agent, _links.MovePosition()->Value()).point;

  // Already close enough, so no path is set and no move effect is added: with a _stopDistance of
  // 0.5, a target 0.3 away ends the flow here.
  if (glm::distance(agent->GetGameObject().GetTransform().Position(), target) <= _stopDistance) {
    if (agent->IsOnNavMesh()) {
      agent->SetStopped(true);
      if (Engine::Animator* animator = _animationsController.Get()) animator->SetBool("Dash", false);
      agent->ResetPath();
    }
    co_return;
  }
  // Fetched again through the handle because the agent may vanish during the wait; null ends the
  // flow before a destination is set.
  agent = co_await Detail::AgentOnMesh(_navigationAgent, [this] { return IsActive(); }, token);
  if (agent == nullptr) co_return;
  agent->SetDestination(target);
  // Added only once the agent has its destination, so the effect is absent when the flow ends
  // early.
  if (Fundamentals::IAttributable* unit = GetAttributable())
    unit->AddAttribute<Gameplay::EffectsTag, Combat::MoveEffectAttribute>();
}

void DashAttributeHandler::LateUpdate() {
  // Runs each frame whether or not the unit is dashing, and may pass a null animator or unit.
  if (const Engine::NavMeshAgent* agent = _navigationAgent.Get())
    Detail::ReportAgentVelocity(*agent, _animationsController.Get(), _velocityModifier, GetAttributable());
}

// Covers the references and tuning values; the dash flag, the links and the cancellation source
// are run-time state and stay out.
void DashAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_movePointAttributeHandler", _movePointAttributeHandler);
  archive.Field("_navigationAgent", _navigationAgent);
  archive.Field("_animationsController", _animationsController);
  archive.Field("_stopDistance", _stopDistance);
  archive.Field("_velocityModifier", _velocityModifier);
  archive.Field("_canvas", _canvas);
  archive.Field("_arrow", _arrow);
  archive.Field("_fillAmountDuration", _fillAmountDuration);
  archive.Field("_fillAmountDelay", _fillAmountDelay);
}

}  // namespace Implementations::Units
