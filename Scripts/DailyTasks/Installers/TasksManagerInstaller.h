#pragma once

#include <string_view>

#include "DailyTasks/Basics/TasksConfig.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::DailyTasks {

/// Registers the device's local clock as the game's `IWallClock`, and the daily and main
/// task managers as entry points with the named parameters "dailyTasksConfig" and "mainTasksConfig".
class TasksManagerInstaller
    : public Engine::Registered<TasksManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TasksManagerInstaller, Game";

  /// Throws when either list asset is missing.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_dailyTasksConfig" and "_mainTasksConfig" (both required).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<TasksConfig> _dailyTasksConfig;
  Engine::AssetPtr<TasksConfig> _mainTasksConfig;
};

}  // namespace Implementations::DailyTasks
