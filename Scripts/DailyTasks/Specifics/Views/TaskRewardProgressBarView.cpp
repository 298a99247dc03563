/*
 * Fills the ladder's bar from the held amount of the list's experience item, read once per
 * Initialize, so a balance that changes later shows only after another call.
 */
#include "DailyTasks/Specifics/Views/TaskRewardProgressBarView.h"

#include "DailyTasks/Basics/TasksConfig.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::DailyTasks {

void TaskRewardProgressBarView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto config = std::dynamic_pointer_cast<TasksConfig>(data);
  if (!config) return;
  _lastData = data;
  // Without injected inventories the balance counts as 0.
  const int held = _inventoriesManager ? _inventoriesManager->GetItemAmountByDataId(config->ExpId()) : 0;
  const int most = config->MaxExperience();
  // 30 held of 120 fills 0.25; the check on the largest threshold keeps an empty ladder from
  // dividing by zero.
  if (Engine::Image* image = _progressImage.Get())
    image->SetFillAmount(most > 0 ? static_cast<float>(held) / static_cast<float>(most) : 0.0f);
}

void TaskRewardProgressBarView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_progressImage", _progressImage);
}

}  // namespace Implementations::DailyTasks
