#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Data {
class DataManager;
}
namespace Implementations::Gameplay {
class GameplayController;
}
namespace Implementations::UI {
class IUiManager;
}

namespace Implementations::GameplayUI {

class GameplayScreen;

/// The level's start step that shows the HUD (`GameplayScreen`) on layer "_layer" (5) and
/// binds it to the run of "_gameplayController" and the unit registered as "Player". The
/// step completes at once and the HUD comes up on its own, so the start list keeps its
/// pace; `Release` (when the level's scene goes) hides the HUD.
class LoadGameplayScreenBehaviour
    : public Engine::Registered<LoadGameplayScreenBehaviour, Gameplay::IGameplayBehaviour>,
      public Engine::Injectable<LoadGameplayScreenBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.LoadGameplayScreenBehaviour, Game";

  /// Shared: the step may be released after the root scope has ended (at quit).
  void Construct(std::shared_ptr<UI::IUiManager> uiManager, std::shared_ptr<Data::DataManager> dataManager);

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Release() override;
  void Serialize(Engine::JsonArchive& archive) override;

  /// The shown HUD, or an empty handle.
  Engine::ComponentHandle<GameplayScreen> Screen() const { return _screen; }

 private:
  Engine::Task<> ShowScreen(Engine::CancellationToken token);

  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;
  int _layer = 5;
  std::shared_ptr<UI::IUiManager> _uiManager;
  std::shared_ptr<Data::DataManager> _dataManager;
  Engine::ComponentHandle<GameplayScreen> _screen;
  Engine::CancellationSource _showing;
};

}  // namespace Implementations::GameplayUI
