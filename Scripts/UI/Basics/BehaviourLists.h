#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "UI/Basics/IBehaviour.h"

namespace Engine {
class JsonArchive;
class Resolver;
}  // namespace Engine

namespace Implementations::UI {

using BehaviourList = std::vector<std::shared_ptr<IBehaviour>>;

/// Reads or writes a list of steps; a null entry fails the read with file and path.
void SerializeBehaviours(Engine::JsonArchive& archive, std::string_view name, BehaviourList& list);
/// Injects every injectable step of the list, in list order.
void InjectBehaviours(Engine::Resolver& resolver, const BehaviourList& list);
/// Fails with a message naming the step kind when a target it needs is missing.
[[noreturn]] void ThrowMissingTarget(std::string_view kind, std::string_view field);

}  // namespace Implementations::UI
