#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Text;
}

namespace Implementations::DailyTasks {

/// Shows a task's text. Content: "_taskTextLabel".
class TaskTextView : public Engine::Registered<TaskTextView, UI::AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskTextView, Game";

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Takes a task; other data leaves the view as it is.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void SetLabel(Engine::ComponentHandle<Engine::Text> label) { _taskTextLabel = label; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _taskTextLabel;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::DailyTasks
