/*
 * Plays out a unit's death and undoes it again, driven by a death attribute under the effects tag.
 * Adding the attribute starts a coroutine that switches the listed parts off, plays a ragdoll or
 * animator reaction, and can then sink the body and release the unit. Removing it, or enabling the
 * handler, switches the same parts back on. The waits share a cancellation token whose scope opens
 * on enable and closes on disable.
 */
#include "Combat/Specifics/Health/DeathAttributeHandler.h"

#include <exception>

#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Extensions/Basics/ExtensionMethods.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {
// Matches the tag by id and the attribute by type; a null tag or attribute counts as no death.
bool IsDeath(const std::shared_ptr<Fundamentals::ITag>& tag,
             const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
         Fundamentals::IsInstance<DeathAttribute>(*attribute);
}
}  // namespace

void DeathAttributeHandler::SetAnimator(Engine::Animator* animator) {
  _animator = Engine::ComponentHandle<Engine::Animator>(animator);
}

void DeathAttributeHandler::SetRagdollController(RagdollController* ragdoll) {
  _ragdollController = Engine::ComponentHandle<RagdollController>(ragdoll);
}

RagdollController* DeathAttributeHandler::Ragdoll() const { return _ragdollController.Get(); }

void DeathAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  // A reused unit may still have its parts off and its colliders on the fall-down layer from its
  // last death, so the living state is put back at each enable.
  Resurrect();
  _cancellation.Begin();
}

void DeathAttributeHandler::OnDisable() {
  // Unsubscribed first, so that the removal below does not revive through this handler.
  AttributeHandler::OnDisable();
  _cancellation.End();
  if (Fundamentals::IAttributable* container = GetAttributable())
    container->RemoveAttribute<Gameplay::EffectsTag, DeathAttribute>();
}

void DeathAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                  const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (IsDeath(tag, attribute)) Kill();
}

void DeathAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                    const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (IsDeath(tag, attribute)) Resurrect();
}

// The run is detached: the code that added the attribute does not wait for the death to play out.
void DeathAttributeHandler::Kill() { RunDeath(_cancellation.Token()).Forget(); }

Engine::Task<> DeathAttributeHandler::RunDeath(Engine::CancellationToken token) {
  // Handles are resolved at the moment of use, so an entry whose object is gone is skipped and the
  // rest are still switched off.
  for (const auto& handler : _abstractHandlers)
    if (Fundamentals::AbstractHandler* found = handler.Get()) found->Deactivate();
  for (const auto& collider : _colliders)
    if (Engine::Collider* found = collider.Get()) found->SetEnabled(false);
  for (const auto& behaviour : _behaviours)
    if (Engine::Component* found = behaviour.Get()) found->SetEnabled(false);
  for (const auto& object : _objects)
    if (Engine::GameObject* found = object.Get()) found->SetActive(false);

  // The reaction starts two update frames after the shutdown above. Cancelling the token during a
  // wait ends the run there, so no later step happens.
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);

  // Ragdoll wins when both flags are set. With neither, no reaction plays, but sinking and release
  // still follow.
  if (_settings.ragdollDeath)
    RagdollDeath();
  else if (_settings.animatorDeath)
    AnimatorDeath();

  // The delays add up: with 2 seconds before the fall and a release time of 3, the body sinks 2
  // seconds after the reaction and the unit is released 3 seconds later, at 5. Without the fall,
  // release comes at 3.
  if (_settings.fallDown) {
    co_await Engine::Delay(_settings.delayBeforeFallDownSeconds, token);
    // Guards the layer change alone, so a failure there cannot keep the unit from being released.
    // The delay stays outside, so a cancellation is not mistaken for such a failure.
    try {
      SetFallDownLayer(_settings.fallDownLayerMask, "_fallDownLayer");
    } catch (const std::exception& error) {
      Engine::Log::Warning("{}: the body could not sink ({}); the death goes on", GetGameObject().Name(), error.what());
    }
  }

  if (_settings.releaseOnDeath) {
    if (_settings.releaseTimeSeconds > 0.0f) co_await Engine::Delay(_settings.releaseTimeSeconds, token);
    // A container that is not a unit is left in the scene. Release comes last, so this run does
    // not touch the handler after giving the unit up.
    if (auto* unit = dynamic_cast<Units::IUnit*>(GetAttributable())) unit->Release();
  }
}

void DeathAttributeHandler::AnimatorDeath() {
  if (Engine::Animator* animator = _animator.Get())
    animator->SetTrigger(_settings.deathReactionParam);
  else
    Engine::Log::Warning("{}: an animation death without \"_animationsController\"; nothing plays",
                         GetGameObject().Name());
}

void DeathAttributeHandler::RagdollDeath() {
  if (RagdollController* ragdoll = Ragdoll())
    ragdoll->Kill();
  else
    Engine::Log::Warning("{}: a ragdoll death without \"_ragdollController\"; nothing plays", GetGameObject().Name());
}

// Mirrors the shutdown in RunDeath list by list; a part added to one has to be added to the other,
// or it stays off after a revival.
void DeathAttributeHandler::Resurrect() {
  for (const auto& handler : _abstractHandlers)
    if (Fundamentals::AbstractHandler* found = handler.Get()) found->Activate();
  for (const auto& collider : _colliders)
    if (Engine::Collider* found = collider.Get()) found->SetEnabled(true);
  for (const auto& behaviour : _behaviours)
    if (Engine::Component* found = behaviour.Get()) found->SetEnabled(true);
  for (const auto& object : _objects)
    if (Engine::GameObject* found = object.Get()) found->SetActive(true);
  SetFallDownLayer(_settings.defaultLayerMask, "_defaultLayer");
}

void DeathAttributeHandler::SetFallDownLayer(std::uint32_t mask, const char* which) {
  // Returns before the mask is read, so a unit without fall-down colliders can leave its masks
  // unset and get no warning at each enable.
  if (_fallDownColliders.empty()) return;
  const int layer = Extensions::ExtensionMethods::GetLayer(mask);
  if (layer < 0) {
    Engine::Log::Warning("{}: \"{}\" names no layer, so the fall-down colliders keep theirs; set one bit",
                         GetGameObject().Name(), which);
    return;
  }
  // The layer is set on the collider's game object, so whatever else sits on that object changes
  // layer with it.
  for (const auto& collider : _fallDownColliders)
    if (Engine::Collider* found = collider.Get()) found->GetGameObject().SetLayer(layer);
}

// The keys are the names used in authored content and differ from some members, such as
// "_animationsController" for the animator. Renaming a key cuts off the values already stored
// under it.
void DeathAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_ragdollDeath", _settings.ragdollDeath);
  archive.Field("_animatorDeath", _settings.animatorDeath);
  archive.Field("_animationsController", _animator);
  archive.Field("_ragdollController", _ragdollController);
  archive.Field("_deathReactionParam", _settings.deathReactionParam);
  archive.Field("_fallDown", _settings.fallDown);
  archive.Field("_fallDownColliders", _fallDownColliders);
  archive.Field("_delayBeforeFallDown", _settings.delayBeforeFallDownSeconds);
  archive.Field("_fallDownLayer", _settings.fallDownLayerMask);
  archive.Field("_defaultLayer", _settings.defaultLayerMask);
  archive.Field("_releaseOnDeath", _settings.releaseOnDeath);
  archive.Field("_releaseTime", _settings.releaseTimeSeconds);
  archive.Field("_abstractHandlers", _abstractHandlers);
  archive.Field("_behaviours", _behaviours);
  archive.Field("_objects", _objects);
  archive.Field("_colliders", _colliders);
}

}  // namespace Implementations::Combat
