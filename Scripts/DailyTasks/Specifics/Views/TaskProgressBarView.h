#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Implementations::DailyTasks {

class Task;

/// Shows how far a task is: "current/target" and the fill current / target for a counting
/// condition, "1/1" (full) or "0/1" (empty) for a yes-or-no one.
/// Content: "_taskCounterLabel", "_progressImage".
class TaskProgressBarView : public Engine::Registered<TaskProgressBarView, UI::AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskProgressBarView, Game";

  /// The label and the fill (0 to 1) for the task.
  static std::pair<std::string, float> Progress(const Task& task);

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Takes a task; other data leaves the view as it is.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void SetParts(Engine::ComponentHandle<Engine::Text> label, Engine::ComponentHandle<Engine::Image> image) {
    _taskCounterLabel = label;
    _progressImage = image;
  }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _taskCounterLabel;
  Engine::ComponentHandle<Engine::Image> _progressImage;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::DailyTasks
