/*
 * Counts down to a task list's reset. Initialize stores the list and draws at once; FixedUpdate
 * then redraws through the same Refresh, which works out the time from the clock on each call, so
 * no drift builds up between steps.
 */
#include "DailyTasks/Specifics/Views/TaskTimerView.h"

#include <cstdio>
#include <cstdlib>

#include "DailyTasks/Basics/TasksConfig.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/IWallClock.h"
#include "Engine/UI/Text.h"

namespace Implementations::DailyTasks {
namespace {

// A part with at least two digits and its own sign, as "00" formats a negative number.
std::string TwoDigits(long long value) {
  // The longest value, a sign and 19 digits plus the terminator, takes 21 bytes.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
  return buffer;
}

}  // namespace

std::string TaskTimerView::FormatRemaining(std::chrono::milliseconds remaining) {
  const long long totalSeconds = remaining.count() / 1000;  // truncated toward zero
  // 108307 seconds (30 h 5 min 7 s) give 30 % 24 = 6, 1805 % 60 = 5 and 7, so "6:05:07". The
  // remainder keeps the sign of the dividend, so -3907 seconds give "-1:-05:-07".
  const long long hours = totalSeconds / 3600 % 24, minutes = totalSeconds / 60 % 60, seconds = totalSeconds % 60;
  return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void TaskTimerView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  auto config = std::dynamic_pointer_cast<TasksConfig>(data);
  if (!config) return;
  _lastData = data;
  _tasksConfig = std::move(config);
  Refresh();
}

void TaskTimerView::FixedUpdate() { Refresh(); }

void TaskTimerView::Refresh() {
  // Until both a list and a clock are present, the label keeps its text.
  if (!_tasksConfig || !_clock) return;
  const auto remaining = (_tasksConfig->StartDateTime() + _tasksConfig->ResetTimer()) - _clock->Now();
  if (Engine::Text* label = _tasksTimerLabel.Get()) label->SetText(FormatRemaining(remaining));
}

void TaskTimerView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_tasksTimerLabel", _tasksTimerLabel);
}

}  // namespace Implementations::DailyTasks
