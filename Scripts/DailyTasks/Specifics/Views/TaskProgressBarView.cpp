/*
 * Turns a task's completion condition into a counter label and a bar fill. Initialize keeps the
 * task and passes it to Progress, which reads no view state; label and image are then set
 * separately, so a view with only one of them still works.
 */
#include "DailyTasks/Specifics/Views/TaskProgressBarView.h"

#include "Conditions/Basics/ValueCondition.h"
#include "DailyTasks/Basics/Task.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Implementations::DailyTasks {

std::pair<std::string, float> TaskProgressBarView::Progress(const Task& task) {
  // A dynamic_cast of a null pointer is null, so a task without a condition takes the yes-or-no
  // path below, like one whose condition does not count in int.
  if (const auto* value = dynamic_cast<const Conditions::ValueCondition<int>*>(task.CompleteCondition().get())) {
    const int current = value->GetCurrentValue(), target = value->SatisfyingValue();
    // The casts avoid integer division: 3 of 5 gives 0.6, not 0. A target of 0 is never divided
    // by: 0 of 0 is full, -1 of 0 is empty.
    const float fill = target != 0 ? static_cast<float>(current) / static_cast<float>(target) : (current >= 0 ? 1.0f : 0.0f);
    return {std::to_string(current) + "/" + std::to_string(target), fill};
  }
  const bool done = task.IsSatisfied();
  return {done ? "1/1" : "0/1", done ? 1.0f : 0.0f};
}

void TaskProgressBarView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto task = std::dynamic_pointer_cast<Task>(data);
  if (!task) return;
  _lastData = data;
  const auto [label, fill] = Progress(*task);
  if (Engine::Text* text = _taskCounterLabel.Get()) text->SetText(label);
  if (Engine::Image* image = _progressImage.Get()) image->SetFillAmount(fill);
}

void TaskProgressBarView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_taskCounterLabel", _taskCounterLabel);
  archive.Field("_progressImage", _progressImage);
}

}  // namespace Implementations::DailyTasks
