#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {
class GameplayController;
}
namespace Implementations::UI {
class IUiManager;
}

namespace Implementations::GameplayUI {

class EndGameScreen;

/// The level's end step that shows the win or lose screen: the end screen class "_type" (a
/// registered `EndGameScreen` kind's "$type" name) on layer "_layer" (10), initialised with
/// the finished run of "_gameplayController". The step completes at once; the screen then
/// waits for its button. `Release` hides it.
class LoadEndScreenBehaviour : public Engine::Registered<LoadEndScreenBehaviour, Gameplay::IGameplayBehaviour>,
                               public Engine::Injectable<LoadEndScreenBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.LoadEndScreenBehaviour, Game";

  void Construct(std::shared_ptr<UI::IUiManager> uiManager) { _uiManager = std::move(uiManager); }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Release() override;
  /// Reads or writes "_type", "_layer" and "_gameplayController"; a read fails, naming file
  /// and path, when "_type" names no registered end screen class.
  void Serialize(Engine::JsonArchive& archive) override;

  Engine::ComponentHandle<EndGameScreen> Screen() const { return _screen; }

 private:
  Engine::Task<> ShowScreen(Engine::CancellationToken token);

  std::string _type;
  std::type_index _screenClass = typeid(void);
  int _layer = 10;
  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;
  std::shared_ptr<UI::IUiManager> _uiManager;
  Engine::ComponentHandle<EndGameScreen> _screen;
  Engine::CancellationSource _showing;
};

}  // namespace Implementations::GameplayUI
