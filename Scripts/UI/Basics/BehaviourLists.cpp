/*
 * Shared helpers for steps that own lists of other steps or act on a target: reading and writing a
 * list, injecting it, and reporting a missing target as a std::runtime_error.
 */
#include "UI/Basics/BehaviourLists.h"

#include <stdexcept>
#include <string>

#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void SerializeBehaviours(Engine::JsonArchive& archive, std::string_view name, BehaviourList& list) {
  archive.Field(name, list);
  if (!archive.IsReading()) return;
  for (const auto& step : list)
    if (!step) archive.Fail("expected every entry of \"" + std::string(name) + "\" to be a step, found null");
}

void InjectBehaviours(Engine::Resolver& resolver, const BehaviourList& list) {
  for (const auto& step : list)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(step.get())) resolver.Inject(*injectable);
}

void ThrowMissingTarget(std::string_view kind, std::string_view field) {
  throw std::runtime_error(std::string(kind) + " has no \"" + std::string(field) + "\" to act on");
}

}  // namespace Implementations::UI
