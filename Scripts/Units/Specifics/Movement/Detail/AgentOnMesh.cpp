/*
 * Polls the agent's handle while a move flow is suspended, and hands back a pointer resolved after
 * the wait, not before it.
 */
#include "Units/Specifics/Movement/Detail/AgentOnMesh.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::Units::Detail {

Engine::Task<Engine::NavMeshAgent*> AgentOnMesh(const Engine::ComponentHandle<Engine::NavMeshAgent>& agent,
                                                std::function<bool()> isActive, Engine::CancellationToken token) {
  if (const Engine::NavMeshAgent* current = agent.Get(); current != nullptr && !current->IsOnNavMesh()) {
    // An inactive mover or a vanished agent ends the wait too, since the mesh might otherwise
    // never be reached.
    co_await Engine::WaitUntil(
        [&agent, &isActive] {
          const Engine::NavMeshAgent* waiting = agent.Get();
          return !isActive() || waiting == nullptr || waiting->IsOnNavMesh();
        },
        token);
  }
  // Resolved again because the agent may have gone during the wait.
  Engine::NavMeshAgent* current = agent.Get();
  if (!isActive() || current == nullptr || !current->IsOnNavMesh()) co_return nullptr;
  co_return current;
}

}  // namespace Implementations::Units::Detail
