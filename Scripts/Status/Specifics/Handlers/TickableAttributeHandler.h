/*
 * Runs damage over time as a detached coroutine steered by a cancellation source. An arriving
 * marker fetches the unit's rate and damage attributes and starts the loop, which waits one
 * interval, builds a hit and gives it to the damage receiver, over and over. Marker removal,
 * disabling and destruction cancel it. Derived handlers add their own behaviour through the
 * virtual hooks.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

/// Damage over time while the unit holds a `TEffectAttribute`: every tick-rate
/// seconds of scaled time, a new hit with the current damage goes to the unit's
/// damage receiver. The parameters are the unit's `EffectsTag` attributes, read
/// when the marker arrives; a re-added marker restarts the interval.
template <class TEffectAttribute, class TTickRateAttribute, class TDamageAttribute>
class TickableAttributeHandler : public Fundamentals::AttributeHandler {
 public:
  // The detached loop works on this object's fields, so it must be cancelled before they are
  // destroyed.
  ~TickableAttributeHandler() override { StopTicking(); }

  /// The component that takes the ticks; it must implement `Combat::IDamageReceiver`.
  void SetDamageReceiver(Engine::Component* receiver) { _damageReceiver = Engine::ComponentHandle<Engine::Component>(receiver); }
  void SetDamageSource(std::string damageSource) { _damageSource = std::move(damageSource); }
  bool IsTicking() const { return _cancellation != nullptr; }

  void OnDisable() override {
    Fundamentals::AttributeHandler::OnDisable();
    StopTicking();
    ClearAttributes();
  }

  /// Reads or writes "_isActive", "_damageReceiver" and "_damageSource".
  void Serialize(Engine::JsonArchive& archive) override {
    Fundamentals::AttributeHandler::Serialize(archive);
    archive.Field("_damageReceiver", _damageReceiver);
    archive.Field("_damageSource", _damageSource);
  }

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>&, const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    // The tag is not looked at: the marker counts under whichever tag it comes, while the
    // parameters are read under `EffectsTag` only.
    if (!attribute || !Fundamentals::IsInstance<TEffectAttribute>(*attribute)) return;
    // The loop quits when either attribute is null, so they are fetched before it starts; the unit
    // must hold both by the time the marker arrives.
    InitializeAttributes();
    StartTicking();
    OnAttributeAdded();
  }

  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>&, const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    if (!attribute || !Fundamentals::IsInstance<TEffectAttribute>(*attribute)) return;
    StopTicking();
    // Runs before the clearing, so an override can still read the rate and damage attributes.
    OnAttributeRemoved();
    ClearAttributes();
  }

  virtual void InitializeAttributes() {
    Fundamentals::IAttributable* unit = GetAttributable();
    _tickRateAttribute = unit ? unit->GetAttribute<Gameplay::EffectsTag, TTickRateAttribute>() : nullptr;
    _damageAttribute = unit ? unit->GetAttribute<Gameplay::EffectsTag, TDamageAttribute>() : nullptr;
  }
  /// Marks the hit with a new effect marker.
  virtual void ApplyEffectAttributes(Fundamentals::AttributableContainer& attackData) {
    attackData.AddAttribute<Gameplay::EffectsTag, TEffectAttribute>(nullptr, std::make_shared<TEffectAttribute>());
  }
  virtual void ClearAttributes() {
    _tickRateAttribute = nullptr;
    _damageAttribute = nullptr;
  }
  virtual void OnAttributeAdded() {}
  virtual void OnAttributeRemoved() {}

 private:
  void StartTicking() {
    // A marker added again cancels the running loop first; otherwise two loops would tick side by
    // side and double the damage.
    StopTicking();
    _cancellation = std::make_unique<Engine::CancellationSource>();
    RunTicks(_cancellation->Token()).Forget();
  }

  void StopTicking() {
    if (!_cancellation) return;
    // The member is emptied before the cancel, so code that runs during it already finds ticking
    // stopped; the local keeps the source alive until the cancel returns.
    const std::unique_ptr<Engine::CancellationSource> running = std::move(_cancellation);
    running->Cancel();
  }

  Engine::Task<> RunTicks(Engine::CancellationToken token) {
    while (true) {
      if (!_tickRateAttribute || !_damageAttribute) co_return;
      // The value is the seconds between hits, not hits per second: 0.5 gives two hits a second, 2
      // gives one every two seconds. It is read anew each round, so a change applies from the next
      // wait.
      const float interval = _tickRateAttribute->Value();
      // A delay of zero ends at once: such a loop would never leave the frame.
      if (!(interval > 0.0f)) {
        // The negated comparison also brings NaN here, which a plain `<= 0` test would let
        // through.
        Engine::Log::Error("{}: damage over time needs a tick rate above 0, found {}", GetGameObject().Name(), interval);
        co_return;
      }
      // The wait comes before the hit, so with an interval of 0.5 the first hit falls about 0.5
      // seconds after the marker, the second at about 1.0.
      co_await Engine::Delay(interval, token);
      // The attributes can be cleared during the wait, so the damage is checked again before it is
      // read.
      if (!_damageAttribute) co_return;
      auto attackData = std::make_shared<Combat::AttackData>();
      auto damage = std::make_shared<Equipments::DamageAttribute>();
      damage->SetMaxValue(_damageAttribute->Value());
      damage->SetValue(_damageAttribute->Value());
      attackData->AddAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>(nullptr, damage);
      auto source = std::make_shared<DpsManager::DamageSourceAttribute>();
      source->SetValue(_damageSource);
      attackData->AddAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, source);
      ApplyEffectAttributes(*attackData);
      // The handle holds a plain component, so the interface is looked up at run time. If the
      // component is gone or does not implement it, this hit is dropped and the loop goes on.
      if (auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_damageReceiver.Get())) receiver->ReceiveDamage(std::static_pointer_cast<Fundamentals::IData>(attackData));
    }
  }

  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  std::string _damageSource;
  std::shared_ptr<TTickRateAttribute> _tickRateAttribute;
  std::shared_ptr<TDamageAttribute> _damageAttribute;
  // Held from `StartTicking` until `StopTicking`, also when the loop has ended by itself on an
  // unusable parameter.
  std::unique_ptr<Engine::CancellationSource> _cancellation;
};

}  // namespace Implementations::Status
