/*
 * Feeds a level's HUD from events and from a per-frame update. Construct must come first, since it
 * supplies the services, and Initialize then attaches the screen to one run. Kills, waves,
 * experience and health arrive through subscriptions that exist only while the screen is enabled,
 * whereas the level clock, the flashes and the boss animations advance in Update. Subscription
 * tokens double as "already bound" marks: zero means free, so the Bind methods can run from both
 * Initialize and OnEnable without subscribing twice. Each Unbind needs the old controller or
 * health still in place, so it runs before these are replaced. The end of the run releases the
 * controller and stores the auto-aim choice.
 */
#include "GameplayUI/Specifics/GameplayScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Database/Basics/DatabaseManager.h"
#include "DpsManager/Basics/DpsData.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/UI/Slider.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "UI/Basics/ITutorialProgress.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "GameplayUI/Specifics/BloodScreen.h"
#include "GameplayUI/Specifics/PauseScreen.h"
#include "UI/Basics/IUiManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::GameplayUI {

namespace {
// The layer of the pause screen, above the HUD.
constexpr int kPauseLayer = 7;
constexpr int kBloodLayer = 7;

// Gives the fill of a bar in the range 0 to 1. A whole of zero or less yields 0 instead of a
// division by zero; 30 of 120 gives 0.25, and 150 of 100 is cut to 1.
float SafeFraction(float value, float whole) { return whole > 0.0f ? std::clamp(value / whole, 0.0f, 1.0f) : 0.0f; }

// The tolerance absorbs float rounding: scales strictly between 0.99 and 1.01 count as normal.
bool IsNormalSpeed() { return std::fabs(Engine::Time::TimeScale() - 1.0f) < 0.01f; }
// True for every scale under about 4.91, so 1 and 1.5 pass, while 5 leaves a difference of 0.1 and
// fails.
bool IsBelowDebugSpeed() { return Engine::Time::TimeScale() - 4.9f < 0.01f; }

// The forced level-up, the x5 button, the readout and the slider are developer tools.
#ifndef NDEBUG
constexpr bool kDebugWidgets = true;
#else
constexpr bool kDebugWidgets = false;
#endif

// The arguments must match the printf-style format. Results longer than 159 characters are cut by
// snprintf, not written past the buffer.
template <class... Args>
std::string Format(const char* format, Args... args) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Thousands grouped with commas, no decimals.
std::string Grouped(float value) {
  // The magnitude is rounded first and the sign is added at the end, so the comma positions count
  // digits only. For 1234567.6 the digits are "1234568"; commas go in at 4 and then at 1, which
  // gives "1,234,568". Working from the right keeps the positions still to come valid.
  std::string digits = std::to_string(static_cast<long long>(std::llround(std::fabs(value))));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  // The second test keeps a small negative number from reading "-0": -0.4 rounds to 0 and loses
  // its sign.
  return (value < 0.0f && std::llround(std::fabs(value)) != 0 ? "-" : "") + digits;
}

// A handle that resolves to nothing is skipped, which is what lets content leave a label out.
void SetText(const Engine::ComponentHandle<Engine::Text>& handle, std::string text) {
  if (Engine::Text* label = handle.Get()) label->SetText(std::move(text));
}

void SetActive(const Engine::ObjectHandle& handle, bool active) {
  if (Engine::GameObject* object = handle.Get()) object->SetActive(active);
}

}  // namespace

// The managers taken by reference are kept as plain pointers, so they must outlive their use here.
// The last two services may be absent, and the code that uses them checks for null.
void GameplayScreen::Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager,
                               Database::DatabaseManager& databaseManager, std::shared_ptr<UI::IUiManager> uiManager,
                               Engine::Resolver& resolver) {
  _eventsManager = &eventsManager;
  _gameplayManager = &gameplayManager;
  _databaseManager = &databaseManager;
  _uiManager = std::move(uiManager);
  _tutorialProgress = resolver.TryResolve<UI::ITutorialProgress>();
  _dpsManager = resolver.TryResolve<DpsManager::DpsManager>();
}

// Can be called again for a new run, on a visible or a hidden screen. The old subscriptions go
// first because the unbinding reads the controller and the health that are replaced below.
void GameplayScreen::Initialize(Units::Unit* player, Gameplay::GameplayController& controller) {
  UnbindController();
  UnbindHealth();
  _controller = Engine::ComponentHandle<Gameplay::GameplayController>(&controller);
  // This subscription is not dropped in OnDisable, so the end of the run is handled even while the
  // HUD is hidden. OnGameplayEnd releases it.
  if (_gameplayManager != nullptr && _endToken.value == 0)
    _endToken = _gameplayManager->OnGameplayEnd.Subscribe([this] { OnGameplayEnd(); });
  _player = Engine::ComponentHandle<Units::Unit>(player);
  ReadAutoAim();
  // ReadAutoAim has just put the saved choice into the manager, and here it reaches the player's
  // target search. Before the lesson is passed the search keeps whatever setting the player came
  // with.
  if (IsLessonPassed(_autoAimSequence)) {
    if (Combat::CombatTargetController* targets = PlayerTargets()) targets->SetScan(_gameplayManager->IsAutoAimActive());
  }
  HideBlood();
  // The attribute is shared with the player, so the health pointer stays valid for UnbindHealth
  // even if the player object goes first.
  _health = player != nullptr ? player->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>()
                              : nullptr;
  if (_health == nullptr)
    Engine::Log::Warning("The HUD finds no player health (HealthAttribute under CharacteristicsTag); its bar stays full");
  if (Engine::Image* fill = _healthBarFill.Get()) fill->SetFillAmount(1.0f);
  if (Engine::Image* fill = _expBarFill.Get()) fill->SetFillAmount(0.0f);
  SetText(_killsText, "0");
  SetText(_levelText, std::to_string(controller.CurrentPlayerLevel()));
  // Clearing the remaining time lets the next health or experience change start a flash at once,
  // since StartFlash ignores non-restarting calls while time is left.
  _healthFlash.left = _expFlash.left = _bossFlash.left = 0.0f;
  _bossComing = _bossInZone = false;
  SetActive(_bossComingImage, false);
  SetActive(_bossHealthBar, false);
  // The blink in Update may have stopped at any transparency in the previous run, so the clock is
  // made opaque again.
  if (Engine::Text* timer = _timerText.Get()) {
    glm::vec4 color = timer->Color();
    color.a = 1.0f;
    timer->SetColor(color);
  }
  // Must be set before ShowWaves, which prints it: with three waves the text starts as "0/3".
  _wavesCount = controller.WavesCount();
  ShowWaves(0);
  ShowSpeedUp();
  ShowButtonStates();
  SubscribeBossEvents();
  // A hidden screen stays unbound here; OnEnable binds it later, using the controller and health
  // stored above.
  if (IsActiveAndEnabled()) {
    BindController();
    BindHealth();
  }
}

// The click subscriptions need no run, but the rest waits for a controller. Before the first
// Initialize, and after a run has ended, the handle is empty and that block is skipped.
void GameplayScreen::OnEnable() {
  AbstractScreen::OnEnable();
  if (Engine::Button* button = _pauseButton.Get(); button != nullptr && _pauseClickToken.value == 0)
    _pauseClickToken = button->OnClick.Subscribe([this] { RequestPause(); });
  if (Engine::Button* button = _timeScaleButton.Get(); button != nullptr && _speedUpClickToken.value == 0)
    _speedUpClickToken = button->OnClick.Subscribe([this] { ChangeSpeedUp(); });
  if (Engine::Button* button = _autoAimButton.Get(); button != nullptr && _autoAimClickToken.value == 0)
    _autoAimClickToken = button->OnClick.Subscribe([this] { ChangeAutoAim(); });
  BindDebugWidgets();
  if (_controller.Get() != nullptr) {
    BindController();
    BindHealth();
    // OnDisable dropped these events, so a HUD that is shown again in the middle of a run has to
    // take them up again.
    SubscribeBossEvents();
    ShowButtonStates();
  }
  RefreshButtons();
}

// With the developer tools off, this hides their widgets and subscribes nothing. With them on, it
// hooks up the widgets that exist, and the token checks keep a repeated call from adding a second
// handler.
void GameplayScreen::BindDebugWidgets() {
  if constexpr (!kDebugWidgets) {
    for (const auto* handle : {&_levelupButton, &_timeScaleButtonTEMP})
      if (Engine::Button* button = handle->Get()) button->GetGameObject().SetActive(false);
    for (const auto* handle : {&_dpsText, &_spawnRateText})
      if (Engine::Text* label = handle->Get()) label->GetGameObject().SetActive(false);
    if (Engine::Slider* slider = _slider.Get()) slider->GetGameObject().SetActive(false);
    for (const Engine::ObjectHandle& object : _debugWidgets) SetActive(object, false);
    return;
  }
  if (Engine::Button* button = _levelupButton.Get(); button != nullptr && _levelupClickToken.value == 0)
    _levelupClickToken = button->OnClick.Subscribe([this] { ForceLevelUp(); });
  if (Engine::Button* button = _timeScaleButtonTEMP.Get(); button != nullptr && _debugClickToken.value == 0)
    _debugClickToken = button->OnClick.Subscribe([this] { ChangeDebugTimeScale(); });
  if (Engine::Slider* slider = _slider.Get(); slider != nullptr && _sliderToken.value == 0) {
    // The level's own interval holds until the slider is moved (a debug build must play
    // the levels as a release build does).
    SetText(_spawnRateText, Format("%.2f", slider->Value()));
    _sliderToken = slider->OnValueChanged.Subscribe([this](float value) { SetSpawnInterval(value); });
  }
}

// The tokens are cleared even when a widget no longer resolves, so a later BindDebugWidgets sees
// them as free.
void GameplayScreen::UnbindDebugWidgets() {
  if (Engine::Button* button = _levelupButton.Get(); button != nullptr && _levelupClickToken.value != 0)
    button->OnClick.Unsubscribe(_levelupClickToken);
  if (Engine::Button* button = _timeScaleButtonTEMP.Get(); button != nullptr && _debugClickToken.value != 0)
    button->OnClick.Unsubscribe(_debugClickToken);
  if (Engine::Slider* slider = _slider.Get(); slider != nullptr && _sliderToken.value != 0)
    slider->OnValueChanged.Unsubscribe(_sliderToken);
  _levelupClickToken = _debugClickToken = _sliderToken = {};
}

// The label follows the slider even if no spawner is found. The spawner is looked up under the
// controller's object at each move, so no pointer to it can go stale between runs.
void GameplayScreen::SetSpawnInterval(float seconds) {
  SetText(_spawnRateText, Format("%.2f", seconds));
  Gameplay::GameplayController* controller = _controller.Get();
  auto* spawner = controller != nullptr
                      ? controller->GetGameObject().GetComponentInChildren<Spawners::EnemiesSpawnController>(true)
                      : nullptr;
  if (spawner == nullptr) {
    Engine::Log::Warning("The HUD's spawn-interval slider finds no EnemiesSpawnController beside the level's controller");
    return;
  }
  spawner->SetSpawnInterval(seconds);
}

// Looked up at each call instead of being stored, because the player can disappear while the HUD
// remains. Callers must handle null.
Combat::CombatTargetController* GameplayScreen::PlayerTargets() const {
  Units::Unit* player = _player.Get();
  return player != nullptr ? player->GetGameObject().GetComponentInChildren<Combat::CombatTargetController>(true) : nullptr;
}

// An empty id counts as passed. A named lesson without a progress service counts as not passed, so
// its button stays hidden.
bool GameplayScreen::IsLessonPassed(const std::string& sequenceId) const {
  if (sequenceId.empty()) return true;
  return _tutorialProgress != nullptr && _tutorialProgress->IsTutorialSequenceCompleted(sequenceId);
}

// Lesson progress is read only at the moment of the call. Nothing here listens for a finished
// lesson, so after one passes this has to run again, through OnEnable or a direct call, before the
// button appears.
void GameplayScreen::RefreshButtons() {
  const bool autoAim = IsLessonPassed(_autoAimSequence);
  const bool speedUp = IsLessonPassed(_speedUpSequence);
  if (Engine::Button* button = _autoAimButton.Get()) button->GetGameObject().SetActive(autoAim);
  if (Engine::Button* button = _timeScaleButton.Get()) button->GetGameObject().SetActive(speedUp);
  Engine::Log::Info("HUD buttons: auto aim {}, speed-up {}", autoAim ? "shown" : "hidden", speedUp ? "shown" : "hidden");
}

Engine::Button* GameplayScreen::GetAutoAimButton() const { return _autoAimButton.Get(); }

Engine::Button* GameplayScreen::GetSpeedUpButton() const { return _timeScaleButton.Get(); }

// The player's actual search decides the direction, and the saved flag is only the fallback when
// there is no target controller. The two can differ before the lesson is passed: with the flag off
// but the player searching, this switches the search off.
void GameplayScreen::ChangeAutoAim() {
  const Combat::CombatTargetController* targets = PlayerTargets();
  const bool scanning = targets != nullptr ? targets->Scan() : (_gameplayManager && _gameplayManager->IsAutoAimActive());
  SetAutoAim(!scanning);
}

// Changes the manager's flag and the live search together, but not the database; the flag is
// stored by WriteAutoAim when the run ends. The button state comes last because it is read back
// from the search.
void GameplayScreen::SetAutoAim(bool active) {
  if (_gameplayManager != nullptr) _gameplayManager->SetAutoAimActive(active);
  if (Combat::CombatTargetController* targets = PlayerTargets()) targets->SetScan(active);
  Engine::Log::Info("Auto aim {}", active ? "on" : "off");
  ShowButtonStates();
}

// From 1 or 1.5 the scale goes to 5, and from 5 it returns to 1, so an earlier speed-up is not
// restored. The speed-up label and the button states depend on the same scale and are refreshed
// too.
void GameplayScreen::ChangeDebugTimeScale() {
  Engine::Time::SetTimeScale(IsBelowDebugSpeed() ? kDebugTimeScale : 1.0f);
  Engine::Log::Info("Time scale {}", Engine::Time::TimeScale());
  ShowSpeedUp();
  ShowButtonStates();
}

void GameplayScreen::ForceLevelUp() {
  if (_eventsManager == nullptr) return;
  Engine::Log::Info("Forced level-up");
  _eventsManager->Fire(Events::GameplayLevelUp{.Level = 0});
}

// Derives the states from the live target search and time scale instead of toggling stored values.
// They are snapshots: code that changes either source has to call this afterwards. Without a
// target controller auto aim reads "TAP".
void GameplayScreen::ShowButtonStates() {
  const Combat::CombatTargetController* targets = PlayerTargets();
  _autoAimState = targets != nullptr && targets->Scan() ? UI::ButtonState::Active : UI::ButtonState::Unactive;
  _speedUpState = IsNormalSpeed() ? UI::ButtonState::Unactive : UI::ButtonState::Active;
  _debugTimeScaleState = IsBelowDebugSpeed() ? UI::ButtonState::Unactive : UI::ButtonState::Active;
  SetText(_autoAimText, _autoAimState == UI::ButtonState::Active ? "AUTO" : "TAP");
}

// A source with 1500 damage, activated at 10 and read at 40, gives "id:(30s) 1,500 (DPS 50.0)". If
// records exist but none dealt damage, only the totals appear, with zeros.
std::string GameplayScreen::FormatDps(const std::vector<std::shared_ptr<DpsManager::DpsData>>& records, float now) {
  if (records.empty()) return {};
  std::string text;
  float totalDamage = 0.0f;
  float totalTime = 0.0f;
  for (const auto& data : records) {
    // Skipped records add neither damage nor time, so idle sources do not lower the total rate.
    if (data == nullptr || data->Damage() <= 0.0f) continue;
    const float elapsed = now - data->ActivationTime();
    // The time is printed as it is, but the rate divides by at least one second. This avoids
    // dividing by zero and keeps a source that has just started from showing a huge rate.
    text += data->Id() + ":(" + Grouped(elapsed) + "s) " + Grouped(data->Damage()) + " (DPS " +
            Format("%.1f", data->Damage() / std::max(elapsed, 1.0f)) + ")\n";
    totalDamage += data->Damage();
    totalTime += elapsed;
  }
  // The total rate divides by the sum of the sources' times, not by the time of the run. Two
  // sources active for 30 seconds each, with 1500 and 300 damage, give 1800 / 60 = 30.0.
  text += "\n--- Total Stats ---\n";
  text += "Damage: " + Grouped(totalDamage) + ", DPS: " + Format("%.1f", totalDamage / std::max(totalTime, 1.0f));
  return text;
}

// Undoes the bindings of OnEnable but keeps the controller, the health and the end-of-run
// subscription, so that the screen can be shown again within the same run.
void GameplayScreen::OnDisable() {
  if (Engine::Button* button = _pauseButton.Get(); button != nullptr && _pauseClickToken.value != 0)
    button->OnClick.Unsubscribe(_pauseClickToken);
  if (Engine::Button* button = _timeScaleButton.Get(); button != nullptr && _speedUpClickToken.value != 0)
    button->OnClick.Unsubscribe(_speedUpClickToken);
  if (Engine::Button* button = _autoAimButton.Get(); button != nullptr && _autoAimClickToken.value != 0)
    button->OnClick.Unsubscribe(_autoAimClickToken);
  // Cleared whether or not the buttons still resolve; a token left over would stop OnEnable from
  // subscribing again.
  _pauseClickToken = _speedUpClickToken = _autoAimClickToken = {};
  UnbindDebugWidgets();
  UnbindController();
  UnbindHealth();
  // A hidden HUD does not follow the boss: the next Initialize subscribes again.
  UnsubscribeBossEvents();
  AbstractScreen::OnDisable();
}

// The kill token stands for all three subscriptions, which are always made and cleared together.
void GameplayScreen::BindController() {
  Gameplay::GameplayController* controller = _controller.Get();
  if (controller == nullptr || _killedToken.value != 0) return;
  // Kills made while the HUD was unbound raised no update here, so the current count is read once
  // before following the event.
  SetText(_killsText, std::to_string(controller->UnitsKilled()));
  _killedToken = controller->OnUnitKilled.Subscribe([this](Units::Unit&) {
    if (Gameplay::GameplayController* c = _controller.Get()) SetText(_killsText, std::to_string(c->UnitsKilled()));
  });
  _wavesToken = controller->OnWavePasssed.Subscribe([this](int wavesPassed) { ShowWaves(wavesPassed); });
  // Gains that arrive during a flash update the fill and the level but let the flash run on,
  // because the last argument asks for no restart.
  _experienceToken = controller->OnExperienceGained.Subscribe([this](int current, int required) {
    if (Engine::Image* fill = _expBarFill.Get())
      fill->SetFillAmount(SafeFraction(static_cast<float>(current), static_cast<float>(required)));
    if (Gameplay::GameplayController* c = _controller.Get())
      SetText(_levelText, std::to_string(c->CurrentPlayerLevel()));
    StartFlash(_expFlash, _expBarFill.Get(), _expBarFlashDuration, false);
  });
}

// Call this while `_controller` still points to the controller that was bound. If that one is
// already gone, clearing the tokens is enough to allow a new binding.
void GameplayScreen::UnbindController() {
  if (Gameplay::GameplayController* controller = _controller.Get()) {
    if (_killedToken.value != 0) controller->OnUnitKilled.Unsubscribe(_killedToken);
    if (_wavesToken.value != 0) controller->OnWavePasssed.Unsubscribe(_wavesToken);
    if (_experienceToken.value != 0) controller->OnExperienceGained.Unsubscribe(_experienceToken);
  }
  _killedToken = _wavesToken = _experienceToken = {};
}

// Shows the real health before subscribing, which replaces the full bar that Initialize set.
void GameplayScreen::BindHealth() {
  if (_health == nullptr || _healthToken.value != 0) return;
  ShowHealth();
  _healthToken = _health->OnValueChanged.Subscribe([this](const float&) {
    ShowHealth();
    StartFlash(_healthFlash, _healthBarFill.Get(), _healthBarFlashDuration, false);
    // The task is started and left to itself. It gets a handle and its own share of the UI
    // manager, because it may still be waiting when this screen is gone.
    if (_uiManager) FlashBlood(Engine::ComponentHandle<GameplayScreen>(this), _uiManager, _bloodFrameDuration).Forget();
  });
}

void GameplayScreen::UnbindHealth() {
  if (_health != nullptr && _healthToken.value != 0) _health->OnValueChanged.Unsubscribe(_healthToken);
  _healthToken = {};
}

// Static, with its parameters by value, so the waiting coroutine never depends on `this`. After
// each wait the handle is resolved again, since the screen may have been destroyed meanwhile.
Engine::Task<> GameplayScreen::FlashBlood(Engine::ComponentHandle<GameplayScreen> self,
                                          std::shared_ptr<UI::IUiManager> ui, float seconds) {
  const Engine::ComponentHandle<Engine::Component> shown = co_await ui->ShowUiElement(typeid(BloodScreen), kBloodLayer);
  if (GameplayScreen* screen = self.Get()) screen->_bloodScreen = shown;
  co_await Engine::Delay(seconds, {});
  // When flashes overlap, the task that finishes first hides the remembered frame and clears it.
  // Another that ends with nothing newly remembered then finds an empty handle, and HideBlood does
  // nothing.
  if (GameplayScreen* screen = self.Get()) {
    screen->HideBlood();
  } else {
    ui->HideUiElement(shown);  // the HUD went first: the frame must not stay on screen
  }
}

// Can be called with no frame on display. Forgetting the handle keeps a second call from hiding
// the same frame again.
void GameplayScreen::HideBlood() {
  if (_bloodScreen && _uiManager) _uiManager->HideUiElement(_bloodScreen);
  _bloodScreen = {};
}

void GameplayScreen::ShowHealth() {
  if (Engine::Image* fill = _healthBarFill.Get(); fill != nullptr && _health != nullptr)
    fill->SetFillAmount(SafeFraction(_health->Value(), _health->MaxValue()));
}

void GameplayScreen::ShowWaves(int wavesPassed) {
  SetText(_wavesText, std::to_string(wavesPassed) + "/" + std::to_string(_wavesCount));
}

void GameplayScreen::ShowSpeedUp() { SetText(_speedUpText, IsNormalSpeed() ? "x1" : "x1.5"); }

// Leaves the manager's flag matching the record, or off if the record is missing or unreadable. In
// those two cases the value is also written back through WriteAutoAim.
void GameplayScreen::ReadAutoAim() {
  if (_databaseManager == nullptr || _gameplayManager == nullptr) return;
  bool active = false;
  bool readable = false;
  if (_databaseManager->Contain(kAutoAimKey)) {
    std::string text = _databaseManager->Receive(kAutoAimKey);
    // Trims surrounding blanks, so " true\n" is accepted as "true". On an all-blank text the first
    // erase empties the string; the second search then finds nothing, its result plus one wraps to
    // 0, and erasing from 0 is valid.
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    readable = text == "true" || text == "false";
    active = text == "true";
    if (!readable)
      Engine::Log::Warning("The auto-aim record \"{}\" holds '{}', not true or false: it reads as off", kAutoAimKey,
                           text.substr(0, 40));
  }
  // Has to come before the write below, because WriteAutoAim takes the value from the manager and
  // not from this method.
  _gameplayManager->SetAutoAimActive(active);
  if (!readable) WriteAutoAim();
}

void GameplayScreen::WriteAutoAim() {
  if (_databaseManager == nullptr || _gameplayManager == nullptr) return;
  _databaseManager->ProvideByQueue(kAutoAimKey, _gameplayManager->IsAutoAimActive() ? "true" : "false");
}

// Refuses when no run is active, when the run is already paused, or when the time scale is 0. A
// second tap therefore cannot open a second pause screen.
void GameplayScreen::RequestPause() {
  if (_gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive() ||
      _gameplayManager->IsGameplayPaused() || Engine::Time::TimeScale() == 0.0f) {
    Engine::Log::Info("Pause refused: the run is not going or is paused by the game");
    return;
  }
  _gameplayManager->Clock().Pause();
  // The run counts as paused from the tap on, not only once the pause screen is up: a
  // level-up draw due in these frames would otherwise open under it, and its pick would
  // start the clock again behind the pause screen.
  _gameplayManager->PauseGameplay();
  Engine::Log::Info("Paused");
  if (_uiManager) _uiManager->ShowUiElement<PauseScreen>(kPauseLayer).Forget();
}

// Any scale that is not normal goes back to 1, including the debug scale of 5.
void GameplayScreen::ChangeSpeedUp() {
  Engine::Time::SetTimeScale(IsNormalSpeed() ? kSpeedUpValue : 1.0f);
  Engine::Log::Info("Time scale {}", Engine::Time::TimeScale());
  ShowSpeedUp();
  ShowButtonStates();
}

// With `restart` false a flash in progress is left alone; with true it begins again from the base
// colour. A duration of zero or less leaves no time to run, so no flash is seen.
void GameplayScreen::StartFlash(Flash& flash, Engine::Image* image, float duration, bool restart) {
  if (image == nullptr) return;
  if (flash.left > 0.0f && !restart) return;  // a running flash goes on; only the fill changed
  // The base colour is read once and kept for later runs too. Reading it at every start could
  // catch the image in mid-flash and make the tinted colour permanent.
  if (!flash.baseRead) {
    flash.baseColor = image->Color();
    flash.baseRead = true;
  }
  image->SetColor(flash.baseColor);
  flash.duration = std::max(duration, 0.0f);
  flash.left = flash.duration;
}

void GameplayScreen::StepFlash(Flash& flash, Engine::Image* image, float delta) {
  if (flash.left <= 0.0f || image == nullptr) return;
  flash.left = std::max(0.0f, flash.left - delta);
  // Towards the flash colour in the first half, back in the second.
  const float progress = flash.duration > 0.0f ? 1.0f - flash.left / flash.duration : 1.0f;
  const float weight = progress < 0.5f ? progress * 2.0f : (1.0f - progress) * 2.0f;
  image->SetColor(flash.baseColor + (_flashColor - flash.baseColor) * weight);
}

void GameplayScreen::Update() {
  const float delta = Engine::Time::DeltaTime();
  if constexpr (kDebugWidgets) {
    _dpsUpdateTimer += delta;
    // Limits the readout to about five rebuilds a second, since each one formats all the damage
    // records again.
    if (_dpsUpdateTimer >= kDpsUpdateIntervalSeconds) {
      _dpsUpdateTimer = 0.0f;
      if (_dpsManager != nullptr && _dpsText.Get() != nullptr)
        SetText(_dpsText, FormatDps(_dpsManager->DpsDatas(), static_cast<float>(Engine::Time::TimeSinceStart())));
    }
  }
  // The clock: total minutes and seconds of the level.
  const int seconds = _gameplayManager ? static_cast<int>(_gameplayManager->Clock().GameplayTime()) : 0;
  char clock[16];
  // Minutes are not folded into hours: 3725 seconds reads "62:05".
  std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
  SetText(_timerText, clock);
  StepFlash(_healthFlash, _healthBarFill.Get(), delta);
  StepFlash(_expFlash, _expBarFill.Get(), delta);
  StepFlash(_bossFlash, _bossHealthBarFill.Get(), delta);
  // The setting is the length in seconds of one shrink, and growing back takes as long again.
  // Requiring it to be positive also keeps the division below valid.
  if (_bossComing && _bossComingScaleFrequency > 0.0f) {
    _bossPulseTime += delta;
    // The phase runs from 0 to 2. At 0.6 the scale is 0.95 after 0.3 seconds, 0.9 after 0.6, 0.95
    // after 0.9, and 1 again after 1.2.
    const float phase = std::fmod(_bossPulseTime, 2.0f * _bossComingScaleFrequency) / _bossComingScaleFrequency;
    const float scale = 1.0f - 0.1f * (phase < 1.0f ? phase : 2.0f - phase);
    if (Engine::GameObject* image = _bossComingImage.Get()) image->GetTransform().SetLocalScale(glm::vec3(scale));
  }
  if (_bossInZone) {
    _timerBlinkTime += delta;
    // Fades the clock out and in once per second: the alpha is 0.5 at 0.25 seconds, 0 at 0.5, and
    // 0.5 again at 0.75. Only the alpha is changed, so the label keeps its own colour.
    const float phase = std::fmod(_timerBlinkTime, 1.0f) / 0.5f;
    if (Engine::Text* timer = _timerText.Get()) {
      glm::vec4 color = timer->Color();
      color.a = phase < 1.0f ? 1.0f - phase : phase - 1.0f;
      timer->SetColor(color);
    }
  }
}

// The scale is reset because an earlier warning may have been hidden in the middle of a pulse.
void GameplayScreen::OnBossComing() {
  _bossComing = true;
  _bossPulseTime = 0.0f;
  if (Engine::GameObject* image = _bossComingImage.Get()) {
    image->GetTransform().SetLocalScale(glm::vec3(1.0f));
    image->SetActive(true);
  }
}

// Ends the warning and starts the fight display. "Boss" replaces the wave count until ShowWaves
// runs again, on the next passed wave or the next Initialize.
void GameplayScreen::OnBossInAttackZone() {
  _bossComing = false;
  SetActive(_bossComingImage, false);
  SetText(_wavesText, "Boss");
  Engine::Log::Info("HUD: the boss is on the field; the waves text reads \"Boss\"");
  // Filled before the bar is shown, so it does not appear with the fill of an earlier boss while
  // waiting for the first health event.
  if (Engine::Image* fill = _bossHealthBarFill.Get()) fill->SetFillAmount(1.0f);
  SetActive(_bossHealthBar, true);
  _bossInZone = true;
  _timerBlinkTime = 0.0f;
}

void GameplayScreen::OnBossHealthChanged(Events::BossHealthChangedEvent& event) {
  if (Engine::Image* fill = _bossHealthBarFill.Get())
    fill->SetFillAmount(SafeFraction(event.CurrentHealth, event.MaxHealth));
  // Unlike the player's bars, each change restarts the flash, so every hit on the boss shows even
  // when hits come quickly.
  StartFlash(_bossFlash, _bossHealthBarFill.Get(), _bossHealthBarFlashDuration, true);
}

void GameplayScreen::OnBossKilled() {
  SetActive(_bossHealthBar, false);
  _bossInZone = false;
  // Stopping the blink leaves the clock at its last alpha, possibly invisible, so it is made
  // opaque here.
  if (Engine::Text* timer = _timerText.Get()) {
    glm::vec4 color = timer->Color();
    color.a = 1.0f;
    timer->SetColor(color);
  }
}

// The controller is released after unbinding, which still needs it. From here OnEnable binds
// nothing until the next Initialize.
void GameplayScreen::OnGameplayEnd() {
  UnbindController();
  _controller = {};
  if (_gameplayManager != nullptr && _endToken.value != 0) _gameplayManager->OnGameplayEnd.Unsubscribe(_endToken);
  _endToken = {};
  // Choices made with the auto-aim button during the run reach the database here.
  WriteAutoAim();
}

// One flag covers all four subscriptions, so an event added here must also be added to
// UnsubscribeBossEvents or its handler would outlive the others.
void GameplayScreen::SubscribeBossEvents() {
  if (_eventsManager == nullptr || _bossEventsSubscribed) return;
  _eventsManager->Subscribe<Events::BossComingEvent>(this, &GameplayScreen::OnBossComing);
  _eventsManager->Subscribe<Events::BossInAttackZoneEvent>(this, &GameplayScreen::OnBossInAttackZone);
  _eventsManager->Subscribe<Events::BossKilledEvent>(this, &GameplayScreen::OnBossKilled);
  _eventsManager->Subscribe<Events::BossHealthChangedEvent>(this, &GameplayScreen::OnBossHealthChanged);
  _bossEventsSubscribed = true;
}

void GameplayScreen::UnsubscribeBossEvents() {
  if (_eventsManager == nullptr || !_bossEventsSubscribed) return;
  _eventsManager->Unsubscribe<Events::BossComingEvent>(this, &GameplayScreen::OnBossComing);
  _eventsManager->Unsubscribe<Events::BossInAttackZoneEvent>(this, &GameplayScreen::OnBossInAttackZone);
  _eventsManager->Unsubscribe<Events::BossKilledEvent>(this, &GameplayScreen::OnBossKilled);
  _eventsManager->Unsubscribe<Events::BossHealthChangedEvent>(this, &GameplayScreen::OnBossHealthChanged);
  _bossEventsSubscribed = false;
}

// The strings are the keys used in the screen's content. Renaming one without changing the content
// would cut the field off from its stored value.
void GameplayScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_healthBarFill", _healthBarFill);
  archive.Field("_expBarFill", _expBarFill);
  archive.Field("_bossHealthBarFill", _bossHealthBarFill);
  archive.Field("_killsText", _killsText);
  archive.Field("_wavesText", _wavesText);
  archive.Field("_timerText", _timerText);
  archive.Field("_levelText", _levelText);
  archive.Field("_speedUpText", _speedUpText);
  archive.Field("_pauseButton", _pauseButton);
  archive.Field("_timeScaleButton", _timeScaleButton);
  archive.Field("_autoAimButton", _autoAimButton);
  archive.Field("_autoAimText", _autoAimText);
  archive.Field("_autoAimSequence", _autoAimSequence);
  archive.Field("_speedUpSequence", _speedUpSequence);
  archive.Field("_levelupButton", _levelupButton);
  archive.Field("_timeScaleButtonTEMP", _timeScaleButtonTEMP);
  archive.Field("_dpsText", _dpsText);
  archive.Field("_spawnRateText", _spawnRateText);
  archive.Field("_slider", _slider);
  archive.Field("_debugWidgets", _debugWidgets);
  archive.Field("_bossComingImage", _bossComingImage);
  archive.Field("_bossHealthBar", _bossHealthBar);
  archive.Field("_healthBarFlashDuration", _healthBarFlashDuration);
  archive.Field("_bloodFrameDuration", _bloodFrameDuration);
  archive.Field("_expBarFlashDuration", _expBarFlashDuration);
  archive.Field("_bossHealthBarFlashDuration", _bossHealthBarFlashDuration);
  archive.Field("_bossComingScaleFrequency", _bossComingScaleFrequency);
  archive.Field("_flashColor", _flashColor);
}

// Changes only whether the buttons react, not whether they are shown, so it works independently of
// RefreshButtons.
void GameplayScreen::DisableButtons() {
  for (const auto* handle : {&_pauseButton, &_timeScaleButton, &_autoAimButton, &_levelupButton, &_timeScaleButtonTEMP})
    if (Engine::Button* button = handle->Get()) button->SetIsInteractable(false);
}

// Calls are not counted: one call here undoes any number of DisableButtons calls. Buttons hidden
// for an unfinished lesson stay hidden.
void GameplayScreen::EnableButtons() {
  for (const auto* handle : {&_pauseButton, &_timeScaleButton, &_autoAimButton, &_levelupButton, &_timeScaleButtonTEMP})
    if (Engine::Button* button = handle->Get()) button->SetIsInteractable(true);
}

}  // namespace Implementations::GameplayUI
