#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::DailyTasks {

/// Registers the task lists, tasks, ladder rungs and installer, after the conditions,
/// rewards and UI steps they hold.
void RegisterDailyTasksTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::DailyTasks
