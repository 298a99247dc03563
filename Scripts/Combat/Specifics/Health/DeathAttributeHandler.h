#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Implementations::Combat {

class RagdollController;

/// How a death plays out; the authored fields of `DeathAttributeHandler`.
struct DeathSettings {
  bool ragdollDeath = false;         ///< die as a ragdoll (wins over the animation)
  bool animatorDeath = false;        ///< die by the animator trigger `deathReactionParam`
  std::string deathReactionParam{};  ///< the death trigger's name
  bool fallDown = false;             ///< move the fall-down colliders to `fallDownLayerMask` so the body sinks
  float delayBeforeFallDownSeconds = 0.0f;
  std::uint32_t fallDownLayerMask = 0;  ///< its lowest set bit is the layer applied at death
  std::uint32_t defaultLayerMask = 1;   ///< its lowest set bit is the layer applied at revival
  bool releaseOnDeath = false;          ///< hand a unit back to its pool after `releaseTimeSeconds`
  float releaseTimeSeconds = 0.0f;
};

/// Carries out a death and undoes it. When `DeathAttribute` is added under `EffectsTag`
/// the sequence starts at once: the listed handlers are deactivated and the listed
/// colliders, components and objects switched off; two frames later the ragdoll or the
/// death animation plays; after the fall-down delay the fall-down colliders change layer
/// (a failure there is logged and skipped); then a unit is released to its pool. The
/// sequence belongs to one enabled period: disabling ends its waits and skips the rest.
///
/// Disabling (a unit going back to its pool) removes the death marker after this handler
/// has stopped listening, so the other handlers see the removal; enabling revives: the
/// lists come back on and the fall-down colliders return to the default layer.
///
/// Content: "_ragdollDeath", "_animatorDeath", "_animationsController" (an animator),
/// "_ragdollController", "_deathReactionParam", "_fallDown", "_fallDownColliders",
/// "_delayBeforeFallDown" (seconds), "_fallDownLayer", "_defaultLayer" (layer masks),
/// "_releaseOnDeath", "_releaseTime" (seconds), "_abstractHandlers", "_behaviours",
/// "_objects" and "_colliders".
class DeathAttributeHandler : public Engine::Registered<DeathAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeathAttributeHandler, Game";

  void SetSettings(const DeathSettings& settings) { _settings = settings; }
  const DeathSettings& Settings() const { return _settings; }
  void SetAnimator(Engine::Animator* animator);
  void SetRagdollController(RagdollController* ragdoll);
  /// The parts switched off at death and back on at revival, and the colliders that sink.
  void SetAbstractHandlers(std::vector<Engine::ComponentHandle<Fundamentals::AbstractHandler>> handlers) {
    _abstractHandlers = std::move(handlers);
  }
  void SetBehaviours(std::vector<Engine::ComponentHandle<Engine::Component>> behaviours) {
    _behaviours = std::move(behaviours);
  }
  void SetObjects(std::vector<Engine::ObjectHandle> objects) { _objects = std::move(objects); }
  void SetColliders(std::vector<Engine::ComponentHandle<Engine::Collider>> colliders) {
    _colliders = std::move(colliders);
  }
  void SetFallDownColliders(std::vector<Engine::ComponentHandle<Engine::Collider>> colliders) {
    _fallDownColliders = std::move(colliders);
  }

  /// Starts watching, revives, then opens a new period for the death sequence.
  void OnEnable() override;
  /// Stops watching, ends the period's sequence, then removes the death marker.
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

  /// Starts the death sequence and returns at once.
  virtual void Kill();
  /// Sets the death trigger on the animator.
  virtual void AnimatorDeath();
  /// Switches the ragdoll on for good.
  virtual void RagdollDeath();
  /// Switches the listed parts back on and puts the fall-down colliders on the default layer.
  virtual void Resurrect();

  /// The ragdoll, or null when none is set or it was destroyed.
  RagdollController* Ragdoll() const;

 private:
  Engine::Task<> RunDeath(Engine::CancellationToken token);
  void SetFallDownLayer(std::uint32_t mask, const char* which);

  DeathSettings _settings;
  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ComponentHandle<RagdollController> _ragdollController;
  std::vector<Engine::ComponentHandle<Engine::Collider>> _fallDownColliders;
  std::vector<Engine::ComponentHandle<Fundamentals::AbstractHandler>> _abstractHandlers;
  std::vector<Engine::ComponentHandle<Engine::Component>> _behaviours;
  std::vector<Engine::ObjectHandle> _objects;
  std::vector<Engine::ComponentHandle<Engine::Collider>> _colliders;
  Engine::ScopedCancellation _cancellation;
};

}  // namespace Implementations::Combat
