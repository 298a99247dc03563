#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Image;
class Tween;
}  // namespace Engine
namespace Implementations::Equipments {
class HealthAttribute;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::UnitViews {

/// The player's own health bar over the player. Hidden at first; the player is
/// the unit published as "Player" (now or later). Each hit (a health change below
/// the last value; heals only update that value) fills "_fillImage" to health /
/// maximum, shows "_hpBar", turns the fill "_redColor" and flashes it to
/// "_whiteColor" and back over "_whiteEffectDelay" (linear), and hides the bar
/// "_delay" seconds of scaled time after the last hit. The first player's health
/// is the one kept; a player published before any is cached supplies it.
/// Content: "_fillImage", "_hpBar", "_delay" (2), "_whiteEffectDelay" (0.3),
/// "_whiteColor", "_redColor".
class PlayerHealthView : public Engine::Registered<PlayerHealthView, Engine::Component>,
                         public Engine::Injectable<PlayerHealthView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.PlayerHealthView, Game";

  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  /// Sets the fill and the bar, as content does.
  void SetLinks(Engine::Image* fill, Engine::GameObject* bar);
  Engine::Image* FillImage() const;
  Engine::GameObject* HpBar() const { return _hpBar.Get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void PlayerPublished(Units::Unit* player);
  void Listen();
  void StopListening();
  void HealthChanged(float value);
  Engine::Task<> Show(Engine::CancellationToken token);

  Engine::ComponentHandle<Engine::Image> _fillImage;
  Engine::ObjectHandle _hpBar;
  float _delay = 2.0f;
  float _whiteEffectDelay = 0.3f;
  glm::vec4 _whiteColor{1.0f};
  glm::vec4 _redColor{0.9f, 0.1f, 0.1f, 1.0f};
  std::shared_ptr<Equipments::HealthAttribute> _healthAttribute;
  Engine::ComponentHandle<Units::Unit> _player;
  std::shared_ptr<Engine::Tween> _healthTween;
  float _lastValue = 0.0f;
  std::unique_ptr<Engine::CancellationSource> _cancellationTokenSource;
  Engine::SubscriptionToken _healthToken{};
  std::shared_ptr<Equipments::HealthAttribute> _listened;
};

}  // namespace Implementations::UnitViews
