#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Implementations::Cases {
class CasesManager;
}
namespace Implementations::Levels {
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Menus {

class RewardBox;

/// The level-progress reward panel of the main menu. It shows the first progress record (in
/// level order) with a box not yet opened: "LVL n", the fill of its waves completed over the
/// level's waves, and its boxes; a box is ready once the progress is strictly above its
/// threshold. The states are written back into the record and saved. A click on a ready box
/// opens it (one "Level Case" granted and shown on the reward screen, layer 10); when every
/// box is ready, one click opens all of them and shows their rewards together. With no
/// record left to open the panel hides its content. Content: "_content" (the object shown
/// while a record is left), "_fillProgressImage", "_levelProgressText", "_rewardBoxes"
/// (as many as a record's boxes: two).
class MainMenuRewardPanel : public Engine::Registered<MainMenuRewardPanel, Engine::Component>,
                            public Engine::Injectable<MainMenuRewardPanel> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.MainMenuRewardPanel, Game";
  /// The case every box opens.
  static constexpr const char* kLevelCase = "Level Case";

  void Construct(Levels::ProgressLevelManager& progressLevelManager, Levels::LevelsManager& levelsManager,
                 Cases::CasesManager& casesManager, std::shared_ptr<UI::UiManager> uiManager);

  /// Refreshes the panel from the saved records; does nothing before the services arrive.
  void UpdateView();
  /// The box handler: opens box `index` (or all, when all are ready); completes once the
  /// reward screen shows the rewards. A box that is not ready, or a press while an opening
  /// is still being shown (the reward screen loading or up), is ignored.
  Engine::Task<> Open(int index);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  Cases::CasesManager* _casesManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ObjectHandle _content;
  Engine::ComponentHandle<Engine::Image> _fillProgressImage;
  Engine::ComponentHandle<Engine::Text> _levelProgressText;
  std::vector<Engine::ComponentHandle<RewardBox>> _rewardBoxes;
  Engine::ScopedCancellation _enabled;
  bool _isConstructed = false;
  bool _isOpening = false;  // from a box press until the reward screen shows its rewards
};

}  // namespace Implementations::Menus
