#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Implementations::Skills {

/// Registers the skill units' shoot handlers and the skill projectiles' controllers,
/// after the combat and target types.
void RegisterSkillShotsTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Skills
