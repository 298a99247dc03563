/*
 * Turns the collected registrations into a running scope. BuildScope serves both the root, which
 * has no parent, and child scopes; it settles which services each registration offers, moves
 * everything into a Resolver and starts it.
 */
#include "Engine/Injection/ContainerBuilder.h"

#include <cassert>
#include <stdexcept>

namespace Engine {

void ContainerBuilder::RegisterBuildCallback(std::function<void(Resolver&)> callback) {
  _buildCallbacks.push_back(std::move(callback));
}

std::unique_ptr<Resolver> ContainerBuilder::Build() { return BuildScope(nullptr); }

std::unique_ptr<Resolver> ContainerBuilder::BuildScope(Resolver* parent) {
  if (_built) throw std::logic_error("a container builder builds once: make a new builder for another scope");
  // Set before any work, so a build that throws spends the builder too.
  _built = true;
  for (auto& registration : _registrations) {
    // Without `As` a registration is its own service; an entry point is one only when asked.
    if (registration->services.empty() && !registration->isEntryPoint) registration->asSelf = true;
    if (registration->asSelf)
      registration->services.emplace(registration->services.begin(), registration->type,
                                     [](const Detail::Erased& object) { return object; });
  }
  std::unique_ptr<Resolver> scope(new Resolver(parent, std::move(_registrations), std::move(_buildCallbacks)));
  // If this throws, the unique_ptr destroys the scope, which disposes what was already made.
  scope->Build();
  return scope;
}

}  // namespace Engine
