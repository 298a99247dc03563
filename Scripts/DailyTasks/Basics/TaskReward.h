#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IData.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::DailyTasks {

/// One rung of a task list's ladder: the reward paid once the list's experience balance
/// reaches the rung's threshold. `SetClaimed` and `SetCompleted` only set their flag; the
/// caller saves the list.
class TaskReward : public Engine::Registered<TaskReward, Engine::ISerializable, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TasksConfig+TaskReward, Game";

  TaskReward() = default;
  TaskReward(std::shared_ptr<Rewards::ItemReward> reward, bool isClaimed, bool isCompleted)
      : _reward(std::move(reward)), _isClaimed(isClaimed), _isCompleted(isCompleted) {}

  const std::shared_ptr<Rewards::ItemReward>& Reward() const { return _reward; }
  bool IsClaimed() const { return _isClaimed; }
  bool IsCompleted() const { return _isCompleted; }
  void SetClaimed() { _isClaimed = true; }
  void SetCompleted() { _isCompleted = true; }
  /// Sets both flags as a saved state says.
  void Restore(bool isClaimed, bool isCompleted) {
    _isClaimed = isClaimed;
    _isCompleted = isCompleted;
  }

  /// Reads or writes "_reward", "_isClaimed" and "_isCompleted".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Rewards::ItemReward> _reward;
  bool _isClaimed = false;
  bool _isCompleted = false;
};

}  // namespace Implementations::DailyTasks
