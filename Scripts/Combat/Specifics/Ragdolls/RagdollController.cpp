/*
 * Moves a character between animator control and simulated bodies, with SetAble as the single
 * switch that hits, kills, enabling and the end of a hit's wait all go through. Switching off
 * realigns the root under the hips, then StandUp records the lying pose, samples the target pose,
 * blends between them and hands over to the animator. Two things stop older coroutines: the
 * cancellation sources end waits and blends, and _switchGeneration tells a resumed stand-up that a
 * newer switch has happened. Pose lists are matched to _bones by index.
 */
#include "Combat/Specifics/Ragdolls/RagdollController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Implementations::Combat {

namespace {
// Vectors this short count as having no direction, which avoids dividing by a length near zero.
constexpr float kMinLength = 1e-5f;
constexpr float kGroundRayLength = 10.0f;  // metres below the hips
constexpr float kBlendDurationSeconds = 0.5f;
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > kMinLength ? v / length : glm::vec3(0.0f);
}

/// Normalised component-wise interpolation, the shorter way round. Unlike a spherical
/// blend it needs no trigonometry and stays stable for nearly equal rotations.
glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
  // A quaternion and its negation are the same rotation; a negative dot means the stored signs
  // would take the long way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  const glm::quat blended(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                          from.z + (to.z - from.z) * t);
  // The straight blend falls short of unit length: halfway between rotations 90 degrees apart it
  // is about 0.92, so it must be normalised to be a rotation again.
  return glm::normalize(blended);
}

/// Forward along `direction` with world up as up (left-handed); the identity for no direction.
glm::quat LookAlong(glm::vec3 direction) {
  if (glm::length(direction) <= kMinLength) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::quatLookAtLH(glm::normalize(direction), kWorldUp);
}
}  // namespace

void RagdollController::AnimatorNames::Serialize(Engine::JsonArchive& archive) {
  archive.Field("state", state);
  archive.Field("clip", clip);
}

void RagdollController::SetAnimator(Engine::Animator* animator) {
  _animator = Engine::ComponentHandle<Engine::Animator>(animator);
}

void RagdollController::SetBodies(Engine::RigidBody* hips, const std::vector<Engine::RigidBody*>& rigidbodies,
                                  const std::vector<Engine::Transform*>& bones) {
  _hips = Engine::ComponentHandle<Engine::RigidBody>(hips);
  _rigidbodies.clear();
  for (Engine::RigidBody* body : rigidbodies) _rigidbodies.emplace_back(body);
  _bones.clear();
  for (Engine::Transform* bone : bones) _bones.emplace_back(bone);
  // One entry per bone, because the blend indexes these lists with the bone's index and does no
  // bounds check of its own.
  _animationBoneTransforms.assign(_bones.size(), BoneTransform{});
  _ragdollBoneTransforms.assign(_bones.size(), BoneTransform{});
}

void RagdollController::SetAnimatorNames(AnimatorNames forward, AnimatorNames backward) {
  _forwardAnimatorNames = std::move(forward);
  _backwardAnimatorNames = std::move(backward);
}

void RagdollController::Awake() {
  for (const auto& body : _rigidbodies)
    if (Engine::RigidBody* found = body.Get()) {
      found->SetKinematic(true);
      if (_bodiesOffWhileAnimated) SetInWorld(*found, false);
    }
  _animationBoneTransforms.assign(_bones.size(), BoneTransform{});
  _ragdollBoneTransforms.assign(_bones.size(), BoneTransform{});
  _restBoneTransforms.assign(_bones.size(), BoneTransform{});
  // Must be read before any ragdoll moves the bones, since EnableFlow later restores these poses
  // as the authored ones.
  UpdateBoneTransforms(_restBoneTransforms);
  _isInitialized = true;
}

void RagdollController::OnEnable() {
  // Begin comes first so that the flow below receives the token of this enabled period.
  _cancellation.Begin();
  EnableFlow(_cancellation.Token()).Forget();
}

void RagdollController::OnDisable() {
  _cancellation.End();
  CancelSource();
}

Engine::Task<> RagdollController::EnableFlow(Engine::CancellationToken token) {
  // Waits for Awake, which fills the rest poses written back at the end of this flow.
  co_await Engine::WaitUntil([this] { return _isInitialized; }, token);
  _isDead = false;
  // With the source cancelled (or absent) the stand-up below skips the blend.
  CancelSource();
  SetAble(false);
  // The root now stands where the body lay; the bones take their authored poses under it.
  for (std::size_t i = 0; i < _bones.size() && i < _restBoneTransforms.size(); ++i)
    if (Engine::Transform* bone = _bones[i].Get()) {
      bone->SetLocalPosition(_restBoneTransforms[i].Position);
      bone->SetLocalRotation(_restBoneTransforms[i].Rotation);
    }
}

Engine::Task<> RagdollController::Hit(glm::vec3 position, glm::vec3 direction, float force) {
  CancelSource();
  _source.emplace();
  // Held locally because an OnHit listener may start another hit, which replaces _source before
  // the wait below is linked to it.
  const Engine::CancellationSource hitSource = *_source;
  // The incoming length matters: (0, 0, 1) becomes a push 45 degrees upwards, while (0, 0, 10)
  // rises only about 6 degrees. With y at 1 the vector can't be zero, so a hit without a direction
  // pushes straight up.
  direction.y = 1.0f;
  direction = NormalizedOrZero(direction);
  // The bodies must be simulated, and back in the world, before the impulse is applied.
  SetAble(true);
  if (Engine::RigidBody* body = GetClosestRigidbody(position))
    body->AddImpulse(force * direction);
  else
    Engine::Log::Warning("{}: a ragdoll hit finds no rigid body to push; set \"rigidbodies\"", GetGameObject().Name());
  OnHit.Raise();
  // A dead unit is still pushed and still raises OnHit, but no stand-up is scheduled for it.
  if (_isDead) co_return;
  // Either a newer hit or kill, through the hit's source, or a disable, through the component's
  // token, ends this wait.
  const auto wait = Engine::CancellationSource::CreateLinked(hitSource.Token(), _cancellation.Token());
  // Whole milliseconds, as the time-out is authored.
  const double delaySeconds = std::floor(static_cast<double>(_timeOut) * 1000.0) / 1000.0;
  co_await Engine::Delay(delaySeconds, wait.Token());
  SetAble(false);
}

void RagdollController::Kill() {
  // The switch also bumps the generation, so a stand-up already blending is overtaken; cancelling
  // the source below ends one that is still waiting.
  SetAble(true);
  _isDead = true;
  CancelSource();
}

void RagdollController::SetInWorld(Engine::RigidBody& body, bool inWorld) {
  // The body needs its collider in the world to be made, and goes before its collider leaves;
  // a joint on its object is made again, at the poses then, once both of its bodies are back.
  Engine::GameObject& object = body.GetGameObject();
  if (!inWorld) {
    for (Engine::Joint* joint : object.GetComponents<Engine::Joint>()) joint->SetEnabled(false);
    body.SetEnabled(false);
  }
  for (Engine::Collider* collider : object.GetComponents<Engine::Collider>()) collider->SetEnabled(inWorld);
  if (inWorld) {
    body.SetEnabled(true);
    for (Engine::Joint* joint : object.GetComponents<Engine::Joint>()) joint->SetEnabled(true);
  }
}

void RagdollController::CancelSource() {
  // The cancelled source stays in place, so BlendLive reads false until the next Hit puts a new
  // one there.
  if (_source) _source->Cancel();
}

void RagdollController::SetAble(bool value) {
  // This number goes to the stand-up started below, which compares it with the field to learn
  // whether it has been superseded.
  const int generation = ++_switchGeneration;
  OnAbleChanged.Raise(value);
  // An empty slot is skipped rather than ending the walk, so no body is left half switched.
  for (const auto& body : _rigidbodies)
    if (Engine::RigidBody* found = body.Get()) {
      // A body enters the world before it becomes dynamic and is made kinematic before it leaves.
      if (value && _bodiesOffWhileAnimated) SetInWorld(*found, true);
      found->SetKinematic(!value);
      if (!value && _bodiesOffWhileAnimated) SetInWorld(*found, false);
    }
  _isRagdollOn = value;
  Engine::Animator* animator = _animator.Get();
  if (value) {
    // A running animator would write its own poses over the simulated bones.
    if (animator != nullptr) animator->SetEnabled(false);
    return;
  }
  Engine::RigidBody* hips = _hips.Get();
  // Flipped means the hips' forward points below the horizon: (0, -1, 0) gives a dot of -1 and
  // picks the backward names. Without hips the forward names are used.
  const bool flipped = hips != nullptr && glm::dot(hips->GetTransform().Forward(), kWorldUp) < 0.0f;
  // Has to precede StandUp: moving the root changes the local poses that StandUp records as the
  // start of the blend.
  ResetPositionAndRotation(flipped);
  StandUp(flipped, generation, _cancellation.Token()).Forget();
}

Engine::Task<> RagdollController::StandUp(bool flipped, int generation, Engine::CancellationToken token) {
  const AnimatorNames& names = flipped ? _backwardAnimatorNames : _forwardAnimatorNames;
  // Recorded before the clip is sampled, because sampling overwrites the bones. The first blend
  // step has weight 0 and so puts the lying pose back.
  UpdateBoneTransforms(_ragdollBoneTransforms);
  UpdateAnimatorBoneTransform(names.clip);
  co_await BonesTransition(generation, token);
  if (generation != _switchGeneration) co_return;  // a newer switch owns the body now
  if (Engine::Animator* animator = _animator.Get()) {
    // Enabled first: the animator starts over from its defaults when enabled again.
    animator->SetEnabled(true);
    animator->Play(names.state, 0, 0.0f);
  }
}

Engine::Task<> RagdollController::BonesTransition(int generation, Engine::CancellationToken token) {
  float timeLeft = kBlendDurationSeconds;
  // Both checks are needed: a kill or disable cancels the source, but a new hit installs a live
  // one, and then only the generation shows that this blend is outdated.
  while (timeLeft > 0.0f && BlendLive() && generation == _switchGeneration) {
    const float a = std::clamp(1.0f - timeLeft / kBlendDurationSeconds, 0.0f, 1.0f);
    // Eases in and out: after 0.125 s a is 0.25 and b about 0.16; after 0.25 s both are 0.5.
    const float b = a * a * (3.0f - 2.0f * a);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
      Engine::Transform* bone = _bones[i].Get();
      if (bone == nullptr) continue;
      const BoneTransform& lying = _ragdollBoneTransforms[i];
      const BoneTransform& target = _animationBoneTransforms[i];
      bone->SetLocalPosition(lying.Position + (target.Position - lying.Position) * b);
      bone->SetLocalRotation(Nlerp(lying.Rotation, target.Rotation, b));
    }
    timeLeft -= Engine::Time::DeltaTime();
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  }
}

Engine::RigidBody* RagdollController::GetClosestRigidbody(glm::vec3 position) const {
  Engine::RigidBody* closest = nullptr;
  float closestDistance = 0.0f;
  for (const auto& body : _rigidbodies) {
    Engine::RigidBody* found = body.Get();
    if (found == nullptr) continue;
    const Engine::Bounds bounds = found->GetBounds();
    // Clamping gives the point of the body's box nearest the hit; a position inside the box has
    // distance 0. Squared distances suffice for comparing, and on a tie the body listed first
    // wins.
    const glm::vec3 nearest = glm::clamp(position, bounds.min, bounds.max);
    const glm::vec3 offset = nearest - position;
    const float distance = glm::dot(offset, offset);
    if (closest == nullptr || distance < closestDistance) {
      closest = found;
      closestDistance = distance;
    }
  }
  return closest;
}

void RagdollController::UpdateAnimatorBoneTransform(const std::string& clipName) {
  Engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  const auto& clips = animator->Clips();
  // An unknown clip name leaves both the bones and the target poses as they are.
  if (std::none_of(clips.begin(), clips.end(),
                   [&](const Engine::AnimationClip& clip) { return clip.Name() == clipName; }))
    return;
  Engine::Transform& transform = animator->GetTransform();
  // Saved and put back after sampling, so that a clip which moves the animator's own transform
  // can't shift the character.
  const glm::vec3 position = transform.Position();
  const glm::quat rotation = transform.Rotation();
  animator->SampleClipOnHierarchy(clipName, 0.0f);
  UpdateBoneTransforms(_animationBoneTransforms);
  transform.SetPositionAndRotation(position, rotation);
}

void RagdollController::UpdateBoneTransforms(std::vector<BoneTransform>& boneTransforms) const {
  // An empty bone slot keeps its previous entry, so the indexes stay aligned.
  for (std::size_t i = 0; i < boneTransforms.size() && i < _bones.size(); ++i)
    if (Engine::Transform* bone = _bones[i].Get())
      boneTransforms[i] = BoneTransform{bone->LocalPosition(), bone->LocalRotation()};
}

void RagdollController::ResetPositionAndRotation(bool flipped) {
  Engine::RigidBody* hipsBody = _hips.Get();
  if (hipsBody == nullptr) return;
  Engine::Transform& hips = hipsBody->GetTransform();
  // The hips' world pose is kept because moving a parent root would carry the hips along; it is
  // restored last, so the body stays where it fell.
  const glm::vec3 hipsPosition = hips.Position();
  const glm::quat hipsRotation = hips.Rotation();
  const glm::vec3 up = hips.Up();
  // The hips' up laid flat gives the line the body lies along: (0.6, 0.8, 0) becomes (1, 0, 0).
  // Exactly upright hips give zero, and the root then gets the identity rotation.
  const glm::vec3 flatUp = NormalizedOrZero(glm::vec3(up.x, 0.0f, up.z));
  Engine::Transform& root = GetTransform();
  if (Engine::PhysicsSystem* physics = _physics) {
    Engine::CastHit hit;
    // When no ground is hit within the ray's length, the root keeps its position and is only
    // turned.
    if (physics->World().RaycastClosest(hipsPosition, -kWorldUp, kGroundRayLength, _groundLayerMask,
                                        Engine::TriggerMode::Ignore, hit))
      root.SetPosition(hit.point);
  }
  // The root faces along the flattened up when flipped and against it otherwise, to match the
  // get-up clip chosen for that posture.
  root.SetRotation(LookAlong((flipped ? 1.0f : -1.0f) * flatUp));
  hips.SetPositionAndRotation(hipsPosition, hipsRotation);
}

void RagdollController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("groundLayerMask", _groundLayerMask);
  archive.Field("timeOut", _timeOut);
  archive.Field("forwardAnimatorNames", _forwardAnimatorNames);
  archive.Field("backwardAnimatorNames", _backwardAnimatorNames);
  archive.Field("animator", _animator);
  archive.Field("hips", _hips);
  archive.Field("rigidbodies", _rigidbodies);
  archive.Field("bones", _bones);
  archive.Field("bodiesOffWhileAnimated", _bodiesOffWhileAnimated);
}

}  // namespace Implementations::Combat
