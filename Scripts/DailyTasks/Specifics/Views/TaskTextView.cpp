/*
 * Puts a bound task's text on a label; the text is read once per Initialize, so a later change
 * needs another call.
 */
#include "DailyTasks/Specifics/Views/TaskTextView.h"

#include "DailyTasks/Basics/Task.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"

namespace Implementations::DailyTasks {

void TaskTextView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto task = std::dynamic_pointer_cast<Task>(data);
  if (!task) return;
  _lastData = data;
  // A view without a label still remembers the task for LastData.
  if (Engine::Text* label = _taskTextLabel.Get()) label->SetText(task->TaskText());
}

void TaskTextView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_taskTextLabel", _taskTextLabel);
}

}  // namespace Implementations::DailyTasks
