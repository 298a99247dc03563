#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Animator;
class RigidBody;
class Transform;
}  // namespace Engine

namespace Implementations::Combat {

/// Switches a humanoid between its animation (bodies kinematic, animator on) and a
/// physical ragdoll (bodies simulated, animator off). A hit pushes the body nearest the
/// hit point and, unless the unit is dead, stands it up `timeOut` seconds after the last
/// hit: the root moves to the ground under the hips, the bones blend for 0.5 s from the
/// lying pose into the first frame of a get-up clip, then the get-up state plays. A kill
/// keeps the ragdoll on until the component is enabled again (a pooled unit reused),
/// which stands the unit up at once, without the blend, and puts every bone back to the
/// local pose it had when the component woke: the get-up state poses only the bones its
/// clip drives, and a bone it does not drive would otherwise stay where the body fell.
///
/// Every switch supersedes the previous one: a stand-up overtaken by a newer hit or kill
/// stops without touching the animator, so an animator never runs over a live ragdoll.
///
/// With "bodiesOffWhileAnimated" the bodies and the colliders and joints on their objects leave the
/// physics world while the character is animated and come back, where the bones then are,
/// when the ragdoll goes on: a crowd of standing characters then costs the physics nothing,
/// and a ray finds a standing character by its own collider only.
///
/// Content: "groundLayerMask", "timeOut" (seconds, default 1), "forwardAnimatorNames" and
/// "backwardAnimatorNames" (each {"state", "clip"}), "animator", "hips" (a rigid body),
/// "rigidbodies" and "bones" (transforms), "bodiesOffWhileAnimated" (default false).
class RagdollController : public Engine::Registered<RagdollController, Engine::Component>,
                          public Engine::Injectable<RagdollController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RagdollController, Game";

  /// The get-up animation for one way of lying: the state played and the clip whose
  /// first frame is the blend's target pose.
  struct AnimatorNames {
    std::string state;
    std::string clip;
    /// Reads or writes "state" and "clip".
    void Serialize(Engine::JsonArchive& archive);
  };
  /// One bone's local pose.
  struct BoneTransform {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  /// Raised at the start of every switch: true when the ragdoll goes on.
  Engine::Event<bool> OnAbleChanged;
  /// Raised after every push.
  Engine::Event<> OnHit;

  /// Pushes the ragdoll: the direction's y becomes 1 before it is normalised, so every
  /// push lifts; the body nearest `position` (world, metres) gets `force` times it as an
  /// impulse (newton-seconds). Unless dead, the unit stands up `timeOut` seconds later
  /// unless another hit, a kill or a disable comes first. Callers need not await it.
  Engine::Task<> Hit(glm::vec3 position, glm::vec3 direction, float force);
  /// Ragdoll on for good: no stand-up follows until the component is enabled again.
  void Kill();

  bool IsDead() const { return _isDead; }
  /// True from a switch on until the next switch off.
  bool IsRagdollOn() const { return _isRagdollOn; }

  /// Takes the physics the stand-up's ground ray is cast in (no ground found without it).
  void Construct(Engine::PhysicsSystem& physics) { _physics = &physics; }
  void SetPhysics(Engine::PhysicsSystem* physics) { _physics = physics; }
  void SetAnimator(Engine::Animator* animator);
  /// The hips (the posture's reference), every body and the bones that the blend drives.
  void SetBodies(Engine::RigidBody* hips, const std::vector<Engine::RigidBody*>& rigidbodies,
                 const std::vector<Engine::Transform*>& bones);
  void SetAnimatorNames(AnimatorNames forward, AnimatorNames backward);
  void SetTimeOut(float seconds) { _timeOut = seconds; }
  void SetGroundLayerMask(std::uint32_t mask) { _groundLayerMask = mask; }
  void SetBodiesOffWhileAnimated(bool off) { _bodiesOffWhileAnimated = off; }

  /// Makes every body kinematic, creates the pose lists and keeps the bones' authored poses.
  void Awake() override;
  /// Clears the death and switches the ragdoll off without the blend.
  void OnEnable() override;
  /// Ends the pending stand-up and any blend.
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> EnableFlow(Engine::CancellationToken token);
  void SetAble(bool value);
  Engine::Task<> StandUp(bool flipped, int generation, Engine::CancellationToken token);
  Engine::Task<> BonesTransition(int generation, Engine::CancellationToken token);
  Engine::RigidBody* GetClosestRigidbody(glm::vec3 position) const;
  void UpdateAnimatorBoneTransform(const std::string& clipName);
  void UpdateBoneTransforms(std::vector<BoneTransform>& boneTransforms) const;
  void ResetPositionAndRotation(bool flipped);
  bool BlendLive() const { return _source.has_value() && !_source->IsCancellationRequested(); }
  void CancelSource();
  /// Puts a body and the colliders of its object into the physics world or takes them out.
  static void SetInWorld(Engine::RigidBody& body, bool inWorld);

  std::uint32_t _groundLayerMask = 0;
  bool _bodiesOffWhileAnimated = false;
  float _timeOut = 1.0f;
  AnimatorNames _forwardAnimatorNames;
  AnimatorNames _backwardAnimatorNames;
  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ComponentHandle<Engine::RigidBody> _hips;
  std::vector<Engine::ComponentHandle<Engine::RigidBody>> _rigidbodies;
  std::vector<Engine::ComponentHandle<Engine::Transform>> _bones;
  std::optional<Engine::CancellationSource> _source;  // the pending stand-up of the last hit
  std::vector<BoneTransform> _animationBoneTransforms;
  std::vector<BoneTransform> _ragdollBoneTransforms;
  std::vector<BoneTransform> _restBoneTransforms;  // the authored poses, taken on waking
  bool _isDead = false;
  bool _isInitialized = false;
  bool _isRagdollOn = false;
  int _switchGeneration = 0;  // bumped by every switch; a stand-up of an older one stops
  Engine::ScopedCancellation _cancellation;
  Engine::PhysicsSystem* _physics = nullptr;  // not owned; outlives the scene
};

}  // namespace Implementations::Combat
