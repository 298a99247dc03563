#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Interfaces/AttackData.h"

namespace Engine {
class Material;
}

namespace Implementations::Effects {

/// Flashes a unit white when its damage receiver reports a hit: "_Whiteness" of the
/// body's own material copy goes to `_whitenessValue` and back to 0, each over
/// `_whitenessDuration`. A hit starts a new flash from the current whiteness (the old
/// one stops where it is); hits during the `_cooldownDuration` after a flash began are
/// ignored, so hits closer together than that give one flash.
///
/// Content: "_skinnedMeshRenderer" (the body's renderer), "_damageReceiver",
/// "_whitenessDuration" (s, 0.23), "_whitenessValue" (0.7), "_cooldownDuration" (s, 0.34).
class UnitDamagedWhitenessHandler : public Engine::Registered<UnitDamagedWhitenessHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Effects.UnitDamagedWhitenessHandler, Game";

  void SetRenderer(Engine::Renderer* renderer) { _skinnedMeshRenderer = Engine::ComponentHandle<Engine::Renderer>(renderer); }
  /// The receiver whose hits flash the unit; takes effect at the next enable.
  void SetDamageReceiver(Engine::Component* receiver) {
    _damageReceiver = Engine::ComponentHandle<Engine::Component>(receiver);
  }
  /// Flashes started since the component was made.
  int FlashCount() const { return _flashCount; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleDamage(const std::shared_ptr<Combat::AttackData>& attack);
  /// The body's own material copy, made from its current material when it has none.
  std::shared_ptr<Engine::Material> OwnMaterial();

  Engine::ComponentHandle<Engine::Renderer> _skinnedMeshRenderer;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  float _whitenessDuration = 0.23f;
  float _whitenessValue = 0.7f;
  float _cooldownDuration = 0.34f;
  bool _onCooldown = false;
  unsigned _sequence = 0;  // the running flash; a new one stops the old
  int _flashCount = 0;
  std::shared_ptr<Engine::Material> _ownMaterial;
  Engine::ComponentHandle<Engine::Component> _subscribedTo;
  Engine::SubscriptionToken _token;
};

}  // namespace Implementations::Effects
