#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class IWallClock;
class Text;
}  // namespace Engine

namespace Implementations::DailyTasks {

class TasksConfig;

/// Shows, at every physics step while a list is bound, the time left until the list's
/// start plus its reset timer on the injected wall clock. Content: "_tasksTimerLabel".
class TaskTimerView
    : public Engine::Injectable<TaskTimerView, Engine::Registered<TaskTimerView, UI::AbstractDataView>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskTimerView, Game";

  /// "H:MM:SS" with the hours of the day part only (30 hours show as 6) and no leading
  /// zero; once the time has passed every part is negative ("-0:-05:-07").
  static std::string FormatRemaining(std::chrono::milliseconds remaining);

  /// Takes the wall clock (which may end before the view).
  void Construct(std::shared_ptr<Engine::IWallClock> clock) { _clock = std::move(clock); }
  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Takes a task list; other data leaves the view as it is.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void FixedUpdate() override;
  void SetLabel(Engine::ComponentHandle<Engine::Text> label) { _tasksTimerLabel = label; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Refresh();

  Engine::ComponentHandle<Engine::Text> _tasksTimerLabel;
  std::shared_ptr<TasksConfig> _tasksConfig;
  std::shared_ptr<Fundamentals::IData> _lastData;
  std::shared_ptr<Engine::IWallClock> _clock;
};

}  // namespace Implementations::DailyTasks
