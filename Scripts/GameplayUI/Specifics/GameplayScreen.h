#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Basics/ButtonState.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
class Image;
class Resolver;
class Slider;
class Text;
}  // namespace Engine
namespace Implementations::Combat {
class CombatTargetController;
}
namespace Implementations::DpsManager {
class DpsData;
class DpsManager;
}  // namespace Implementations::DpsManager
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
class ITutorialProgress;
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
/// The auto-aim button switches the player's own target search (auto aim) on or off; it
/// is shown only once the lesson "_autoAimSequence" is passed, and until then the player
/// keeps searching targets by itself, as its template says (the first lesson tells the
/// player the hero shoots on his own). The speed-up button is shown once "_speedUpSequence"
/// is passed; an empty sequence id needs no lesson. Button states: auto aim `Active` while
/// the player searches, speed-up `Active` while sped up, the debug x5 button `Active` at 5.
/// Debug builds add the forced level-up button (fires `GameplayLevelUp` with level 0), the
/// x5 time-scale button, the damage-per-second readout and the spawn-interval slider; a
/// Release build hides them.
///
/// Content: the screen's fields, "_healthBarFill", "_expBarFill", "_bossHealthBarFill"
/// (images), "_killsText", "_wavesText", "_timerText", "_levelText", "_speedUpText"
/// (labels), "_pauseButton", "_timeScaleButton", "_autoAimButton" (engine buttons),
/// "_autoAimText" (label), "_autoAimSequence", "_speedUpSequence" (tutorial sequence ids),
/// the debug "_levelupButton", "_timeScaleButtonTEMP" (buttons), "_dpsText",
/// "_spawnRateText" (labels), "_slider" (slider), "_debugWidgets" (objects), "_bossComingImage",
/// "_bossHealthBar" (objects), "_healthBarFlashDuration", "_expBarFlashDuration",
/// "_bossHealthBarFlashDuration" (seconds, 0.3), "_bossComingScaleFrequency" (seconds of one
/// pulse, 0.6), "_flashColor" (white); every reference is optional.
class GameplayScreen
    : public Engine::Injectable<GameplayScreen, Engine::Registered<GameplayScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.GameplayScreen, Game";

  static constexpr const char* kAutoAimKey = "AutoAimKey";
  static constexpr float kSpeedUpValue = 1.5f;
  static constexpr float kDebugTimeScale = 5.0f;
  static constexpr float kDpsUpdateIntervalSeconds = 0.2f;

  /// Also takes, when registered, the tutorial's progress (for the lesson-locked buttons)
  /// and the damage-per-second records (for the debug readout).
  void Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager,
                 Database::DatabaseManager& databaseManager, std::shared_ptr<UI::IUiManager> uiManager,
                 Engine::Resolver& resolver);

  /// Binds the HUD to one run: reads the auto-aim record, follows the player's health and
  /// the controller's kills, waves and experience, and resets every bar and text.
  void Initialize(Units::Unit* player, Gameplay::GameplayController& controller);

  /// The pause button: pauses the level and shows the pause screen when a pause is allowed.
  void RequestPause();
  /// The speed-up button: time scale 1.5 from 1, else 1.
  void ChangeSpeedUp();
  /// The auto-aim button: switches the player's own target search the other way.
  void ChangeAutoAim();
  /// Switches auto aim on or off: the saved flag, the player's target search, the button.
  void SetAutoAim(bool active);
  /// The debug x5 button: time scale 5 from below 4.91, else 1.
  void ChangeDebugTimeScale();
  /// The debug level-up button: a level-up of level 0, drawn as any other.
  void ForceLevelUp();
  /// Makes the HUD's buttons stop reacting (while the tutorial holds the run), or react again.
  void DisableButtons();
  void EnableButtons();
  /// Shows the auto-aim and speed-up buttons whose lessons are passed, hides the others.
  void RefreshButtons();
  Engine::Button* GetAutoAimButton() const;
  Engine::Button* GetSpeedUpButton() const;
  UI::ButtonState AutoAimButtonState() const { return _autoAimState; }
  UI::ButtonState SpeedUpButtonState() const { return _speedUpState; }
  UI::ButtonState DebugTimeScaleButtonState() const { return _debugTimeScaleState; }
  /// Names the lessons that unlock the auto-aim and speed-up buttons ("" needs none).
  void SetLessonSequences(std::string autoAim, std::string speedUp) {
    _autoAimSequence = std::move(autoAim);
    _speedUpSequence = std::move(speedUp);
  }
  /// The debug readout built from the damage records at game time `now` (seconds): a line
  /// per source that dealt damage, then the totals; empty without records.
  static std::string FormatDps(const std::vector<std::shared_ptr<DpsManager::DpsData>>& records, float now);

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
  void ShowButtonStates();
  bool IsLessonPassed(const std::string& sequenceId) const;
  Combat::CombatTargetController* PlayerTargets() const;
  void SetSpawnInterval(float seconds);
  void BindDebugWidgets();
  void UnbindDebugWidgets();
  void StartFlash(Flash& flash, Engine::Image* image, float duration, bool restart);
  void StepFlash(Flash& flash, Engine::Image* image, float delta);
  void OnBossComing();
  void OnBossInAttackZone();
  void OnBossKilled();
  void OnBossHealthChanged(Events::BossHealthChangedEvent& event);
  void OnGameplayEnd();
  /// Shows the blood frame, then hides the frame remembered last after `_bloodFrameDuration`
  /// of game time (so it stretches with a slower time scale and holds at 0).
  static Engine::Task<> FlashBlood(Engine::ComponentHandle<GameplayScreen> self, std::shared_ptr<UI::IUiManager> ui,
                                   float seconds);
  void HideBlood();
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
  Engine::ComponentHandle<Engine::Button> _autoAimButton;
  Engine::ComponentHandle<Engine::Text> _autoAimText;
  std::string _autoAimSequence;
  std::string _speedUpSequence;
  Engine::ComponentHandle<Engine::Button> _levelupButton;
  Engine::ComponentHandle<Engine::Button> _timeScaleButtonTEMP;
  Engine::ComponentHandle<Engine::Text> _dpsText;
  Engine::ComponentHandle<Engine::Text> _spawnRateText;
  Engine::ComponentHandle<Engine::Slider> _slider;
  std::vector<Engine::ObjectHandle> _debugWidgets;
  Engine::ObjectHandle _bossComingImage;
  Engine::ObjectHandle _bossHealthBar;
  float _healthBarFlashDuration = 0.3f;
  float _expBarFlashDuration = 0.3f;
  float _bossHealthBarFlashDuration = 0.3f;
  float _bossComingScaleFrequency = 0.6f;
  float _bloodFrameDuration = 0.1f;
  glm::vec4 _flashColor{1.0f};

  // Run state
  Events::EventsManager* _eventsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::shared_ptr<UI::IUiManager> _uiManager;
  std::shared_ptr<UI::ITutorialProgress> _tutorialProgress;
  std::shared_ptr<DpsManager::DpsManager> _dpsManager;
  Engine::ComponentHandle<Gameplay::GameplayController> _controller;
  Engine::ComponentHandle<Units::Unit> _player;
  UI::ButtonState _autoAimState = UI::ButtonState::Unactive;
  UI::ButtonState _speedUpState = UI::ButtonState::Unactive;
  UI::ButtonState _debugTimeScaleState = UI::ButtonState::Unactive;
  float _dpsUpdateTimer = 0.0f;
  std::shared_ptr<Equipments::HealthAttribute> _health;
  Engine::ComponentHandle<Engine::Component> _bloodScreen;  // the blood frame on display, or none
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
  Engine::SubscriptionToken _pauseClickToken, _speedUpClickToken, _autoAimClickToken;
  Engine::SubscriptionToken _levelupClickToken, _debugClickToken, _sliderToken;
};

}  // namespace Implementations::GameplayUI
