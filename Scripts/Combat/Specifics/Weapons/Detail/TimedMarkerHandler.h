#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat::Detail {

/// Takes `TMarker` away from its container `TDuration` seconds (scaled game time, the
/// container's `CharacteristicsTag` value read when the marker arrives) after each add
/// under `EffectsTag`. Each wait belongs to one add: a marker removed early and added
/// again is timed afresh, and the earlier wait takes nothing away. Disabling the handler
/// ends its waits and takes the marker away.
template <class TMarker, class TDuration>
class TimedMarkerHandler : public Fundamentals::AttributeHandler {
 public:
  void OnEnable() override {
    _lifetime.Begin();
    Fundamentals::AttributeHandler::OnEnable();
  }
  void OnDisable() override {
    Fundamentals::AttributeHandler::OnDisable();
    _lifetime.End();
    ++_generation;
    if (Fundamentals::IAttributable* container = GetAttributable())
      container->RemoveAttribute<Gameplay::EffectsTag, TMarker>();
  }

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override {
    Fundamentals::AttributeHandler::HandleAttributeAdding(tag, attribute);
    if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
    if (!attribute || !Fundamentals::IsInstance<TMarker>(*attribute)) return;
    Fundamentals::IAttributable* container = GetAttributable();
    if (container == nullptr) return;
    const auto duration = container->GetAttribute<Equipments::CharacteristicsTag, TDuration>();
    Wait(duration ? duration->Value() : 0.0f, ++_generation).Forget();
  }

 private:
  Engine::Task<> Wait(float seconds, std::uint64_t generation) {
    try {
      co_await Engine::Delay(seconds, _lifetime.Token());
    } catch (const Engine::OperationCanceled&) {
      co_return;  // disabled: the marker went with it
    }
    if (generation != _generation) co_return;
    if (Fundamentals::IAttributable* container = GetAttributable())
      container->RemoveAttribute<Gameplay::EffectsTag, TMarker>();
  }

  Engine::ScopedCancellation _lifetime;
  std::uint64_t _generation = 0;  // of the latest add; a wait of an older one takes nothing
};

}  // namespace Implementations::Combat::Detail
