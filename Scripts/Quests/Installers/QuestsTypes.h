#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Quests {

/// Registers the quest data, configuration, condition attributes and installer, after the
/// conditions and rewards they hold.
void RegisterQuestsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Quests
