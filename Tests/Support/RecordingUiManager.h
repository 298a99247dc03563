#pragma once

#include <string>
#include <vector>

#include "UI/Basics/IUiManager.h"
#include "UI/Specifics/LoadingScreen.h"

namespace TestSupport {

/// A loading screen that writes every progress value it is given into a list
/// and "progress" into the step log.
class RecordingLoadingScreen : public Implementations::UI::LoadingScreen {
 public:
  void SetProgress(float fraction) override;
  std::vector<float>* progress = nullptr;
  std::vector<std::string>* steps = nullptr;
};

/// A UI manager that shows only the loading screen and writes "show <layer>"
/// and "hide <layer>" into a shared step log; the screen records its progress.
/// Any other element class cannot be shown.
class RecordingUiManager : public Implementations::UI::IUiManager {
 public:
  explicit RecordingUiManager(std::vector<std::string>& steps) : _steps(&steps) {}

  Engine::Task<Engine::ComponentHandle<Engine::Component>> ShowUiElement(std::type_index elementClass, int layer) override;
  void HideUiElement(Engine::ComponentHandle<Engine::Component> element) override;
  using IUiManager::ShowUiElement;

  /// True while the screen is shown.
  bool IsShown() const { return _shown; }
  std::vector<float> progress;

 private:
  std::vector<std::string>* _steps;
  Engine::ComponentHandle<Engine::Component> _screen;
  int _layer = 0;
  bool _shown = false;
};

}  // namespace TestSupport
