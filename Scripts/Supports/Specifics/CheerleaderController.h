#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::Combat {
class DeviceAttribute;
}

namespace Implementations::Supports {

/// The cheerleader: every frame of a run, while alive and holding a device, she asks
/// her unit to use it (`UseEffectAttribute`); the buff device's own cooldown decides
/// how often the cheer is cast. One frame after waking she finds her device slot and
/// re-applies her unit's definition.
///
/// Content: "_unit" (her `Unit`).
class CheerleaderController : public Engine::Registered<CheerleaderController, Engine::Component>,
                              public Engine::Injectable<CheerleaderController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Supports.CheerleaderController, Game";

  CheerleaderController() = default;

  void Construct(Units::UnitsManager& unitsManager, Gameplay::GameplayManager& gameplayManager);

  /// Finds the device slot and re-applies the definition one frame later.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// `BuffUnits` while alive in a run.
  void Update() override;

  /// Asks for one use of the device, when she holds one.
  void BuffUnits();

  bool IsDead() const { return _isDead; }
  /// The unit: any attribute container component (a `Unit` in content).
  void SetUnit(Engine::Component* unit) { _unit = Engine::ComponentHandle<Engine::Component>(unit); }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> CacheAfterOneFrame(Engine::CancellationToken token);
  Fundamentals::IAttributable* UnitObject() const;

  Engine::ComponentHandle<Engine::Component> _unit;
  std::shared_ptr<Combat::DeviceAttribute> _deviceAttribute;
  Units::UnitsManager* _unitsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  bool _isDead = false;
  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _removedToken{};
};

}  // namespace Implementations::Supports
