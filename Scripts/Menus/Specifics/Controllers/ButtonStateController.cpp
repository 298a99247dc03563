/*
 * Maps a button's state to a look and plays it. OnEnable prepares the looks, plays the current one
 * and subscribes to the button's state, up and down events, all of which lead to PlayCurrent;
 * OnDisable undoes the subscriptions. _listened is the button in use while enabled, kept apart
 * from the authored _button.
 */
#include "Menus/Specifics/Controllers/ButtonStateController.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Basics/BehaviourLists.h"
#include "UI/Specifics/Behaviours/ButtonStateBehaviour.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::Menus {

void ButtonStateController::Construct(Engine::Resolver& resolver) {
  UI::BehaviourList looks;
  for (const auto& [state, look] : _buttonStates)
    if (look) looks.push_back(look);
  UI::InjectBehaviours(resolver, looks);
}

void ButtonStateController::PlayCurrent(bool pressed) {
  UI::Button* button = _listened.Get();
  if (button == nullptr) return;
  const UI::ButtonState state = button->GetButtonState();
  for (const auto& [entry, look] : _buttonStates) {
    // The first usable entry for the state wins, so a duplicate further down is not played. An
    // entry with a null look counts as missing.
    if (entry != state || !look) continue;
    (pressed ? look->ExecutePressed() : look->Execute()).Forget();
    return;
  }
  // One flag serves the whole controller: after the first report, other states without a look stay
  // silent too.
  if (!_missingReported) {
    _missingReported = true;
    Engine::Log::Error("The button '{}' has no look for its state {}", GetGameObject().Name(),
                       static_cast<int>(state));
  }
}

void ButtonStateController::OnEnable() {
  UI::Button* button = _button.Get();
  if (button == nullptr) return;
  for (const auto& [state, look] : _buttonStates)
    if (look) look->Initialize();
  // Set before PlayCurrent, which reads the button from _listened and would otherwise do nothing.
  _listened = _button;
  PlayCurrent(false);
  _stateToken = button->OnButtonStateChanged.Subscribe([this] { PlayCurrent(false); });
  _upToken = button->OnPointerUp.Subscribe([this] { PlayCurrent(false); });
  _downToken = button->OnPointerDown.Subscribe([this] { PlayCurrent(true); });
}

void ButtonStateController::OnDisable() {
  // Unsubscribes from the button that was subscribed to, since SetLooks may have replaced _button
  // in the meantime. A button already gone needs no unsubscribing.
  if (UI::Button* button = _listened.Get()) {
    button->OnButtonStateChanged.Unsubscribe(_stateToken);
    button->OnPointerUp.Unsubscribe(_upToken);
    button->OnPointerDown.Unsubscribe(_downToken);
  }
  _listened = {};
  _stateToken = _upToken = _downToken = {};
}

void ButtonStateController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_button", _button);
  // Saved by the state's number.
  std::vector<std::pair<int, std::shared_ptr<UI::ButtonStateBehaviour>>> looks;
  for (const auto& [state, look] : _buttonStates) looks.emplace_back(static_cast<int>(state), look);
  archive.PairsField("_buttonStates", looks);
  if (archive.IsReading()) {
    _buttonStates.clear();
    for (auto& [state, look] : looks) {
      // Tested before the cast, so a number outside the enum is reported. The upper bound relies
      // on Unactive being the last state.
      if (state < 0 || state > static_cast<int>(UI::ButtonState::Unactive))
        archive.Fail("\"_buttonStates\" keys to be button states from 0 to 3, not " + std::to_string(state));
      _buttonStates.emplace_back(static_cast<UI::ButtonState>(state), std::move(look));
    }
  }
}

}  // namespace Implementations::Menus
