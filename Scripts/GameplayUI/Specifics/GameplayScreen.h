#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Equipments {
class HealthAttribute;
}
namespace Implementations::Events {
class EventsManager;
struct BossHealthChangedEvent;
}  // namespace Implementations::Events
namespace Implementations::Gameplay {
class GameplayController;
class GameplayManager;
}  // namespace Implementations::Gameplay
namespace Implementations::UI {
class IUiManager;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::GameplayUI {

/// The HUD of a level (layer 5): the player's health bar, which flashes at every change,
/// the experience bar with the level reached, the kills, the waves ("1/3", "Boss" once the
/// boss reaches the field), the level clock ("mm:ss", minutes counted past the hour), the
/// boss warning and the boss's health bar, and the pause and speed-up buttons. The pause
/// button stops the level clock and shows `PauseScreen` (layer 7) only while the run is
/// going, not paused by the game (as during a level-up choice) and not at time scale 0.
/// The speed-up button switches the time scale between 1 and 1.5. The HUD keeps the saved
/// auto-aim switch "AutoAimKey" (a bare JSON `true` or `false`): the first run writes
/// `false`; an unreadable record reads as off and is written again at the run's end.
///
/// Content: the screen's fields, "_healthBarFill", "_expBarFill", "_bossHealthBarFill"
/// (images), "_killsText", "_wavesText", "_timerText", "_levelText", "_speedUpText"
/// (labels), "_pauseButton", "_timeScaleButton" (engine buttons), "_bossComingImage",
/// "_bossHealthBar" (objects), "_healthBarFlashDuration", "_expBarFlashDuration",
/// "_bossHealthBarFlashDuration" (seconds, 0.3), "_bossComingScaleFrequency" (seconds of one
/// pulse, 0.6), "_flashColor" (white); every reference is optional.
class GameplayScreen : public Engine::Injectable<GameplayScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.GameplayScreen, Game";
  using RegisteredBases = Engine::BasesOf<GameplayScreen, UI::AbstractScreen>;

  static constexpr const char* kAutoAimKey = "AutoAimKey";
  static constexpr float kSpeedUpValue = 1.5f;

  void Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager,
                 Database::DatabaseManager& databaseManager, std::shared_ptr<UI::IUiManager> uiManager);

  /// Binds the HUD to one run: reads the auto-aim record, follows the player's health and
  /// the controller's kills, waves and experience, and resets every bar and text.
  void Initialize(Units::Unit* player, Gameplay::GameplayController& controller);

  /// The pause button: pauses the level and shows the pause screen when a pause is allowed.
  void RequestPause();
  /// The speed-up button: time scale 1.5 from 1, else 1.
  void ChangeSpeedUp();
  /// Makes the pause and speed-up buttons stop reacting (while the tutorial holds the run), or react again.
  void DisableButtons();
  void EnableButtons();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Flash {
    float left = 0.0f;      // seconds of the flash still to run
    float duration = 0.3f;  // its whole length
    glm::vec4 baseColor{1.0f};
    bool baseRead = false;
  };

  void BindController();
  void UnbindController();
  void BindHealth();
  void UnbindHealth();
  void ReadAutoAim();
  void WriteAutoAim();
  void ShowHealth();
  void ShowWaves(int wavesPassed);
  void ShowSpeedUp();
  void StartFlash(Flash& flash, Engine::Image* image, float duration, bool restart);
  void StepFlash(Flash& flash, Engine::Image* image, float delta);
  void OnBossComing();
  void OnBossInAttackZone();
  void OnBossKilled();
  void OnBossHealthChanged(Events::BossHealthChangedEvent& event);
  void OnGameplayEnd();
  void SubscribeBossEvents();
  void UnsubscribeBossEvents();

  // Settings
  Engine::ComponentHandle<Engine::Image> _healthBarFill;
  Engine::ComponentHandle<Engine::Image> _expBarFill;
  Engine::ComponentHandle<Engine::Image> _bossHealthBarFill;
  Engine::ComponentHandle<Engine::Text> _killsText;
  Engine::ComponentHandle<Engine::Text> _wavesText;
  Engine::ComponentHandle<Engine::Text> _timerText;
  Engine::ComponentHandle<Engine::Text> _levelText;
  Engine::ComponentHandle<Engine::Text> _speedUpText;
  Engine::ComponentHandle<Engine::Button> _pauseButton;
  Engine::ComponentHandle<Engine::Button> _timeScaleButton;
  Engine::ObjectHandle _bossComingImage;
  Engine::ObjectHandle _bossHealthBar;
  float _healthBarFlashDuration = 0.3f;
  float _expBarFlashDuration = 0.3f;
  float _bossHealthBarFlashDuration = 0.3f;
  float _bossComingScaleFrequency = 0.6f;
  glm::vec4 _flashColor{1.0f};

  // Run state
  Events::EventsManager* _eventsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::shared_ptr<UI::IUiManager> _uiManager;
  Engine::ComponentHandle<Gameplay::GameplayController> _controller;
  std::shared_ptr<Equipments::HealthAttribute> _health;
  Flash _healthFlash;
  Flash _expFlash;
  Flash _bossFlash;
  int _wavesCount = 0;
  bool _bossEventsSubscribed = false;
  bool _bossComing = false;  // the warning pulses
  bool _bossInZone = false;  // the clock blinks
  float _bossPulseTime = 0.0f;
  float _timerBlinkTime = 0.0f;
  Engine::SubscriptionToken _killedToken, _wavesToken, _experienceToken, _healthToken, _endToken;
  Engine::SubscriptionToken _pauseClickToken, _speedUpClickToken;
};

}  // namespace Implementations::GameplayUI
