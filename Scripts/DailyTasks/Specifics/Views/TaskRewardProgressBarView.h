#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Image;
}
namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::DailyTasks {

/// The ladder's bar: fill = the list's experience balance / its largest threshold (0 for
/// an empty ladder). Content: "_progressImage"; the inventories are injected.
class TaskRewardProgressBarView
    : public Engine::Injectable<TaskRewardProgressBarView,
                                Engine::Registered<TaskRewardProgressBarView, UI::AbstractDataView>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskRewardProgressBarView, Game";

  void Construct(std::shared_ptr<Inventories::InventoriesManager> inventoriesManager) {
    _inventoriesManager = std::move(inventoriesManager);
  }
  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Takes a task list; other data leaves the view as it is.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void SetImage(Engine::ComponentHandle<Engine::Image> image) { _progressImage = image; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Image> _progressImage;
  std::shared_ptr<Inventories::InventoriesManager> _inventoriesManager;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::DailyTasks
