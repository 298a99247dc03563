#pragma once

#include <functional>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class NavMeshAgent;
}

namespace Implementations::Units::Detail {

/// For a move flow that heads for a target: the mover's agent once it stands on the mesh,
/// waiting for that from update to update when it does not yet; null when the mover is no
/// longer active (`isActive`) or the agent is gone by then. Ends at once when the agent is
/// on the mesh already. `agent` must outlive the wait (it is the mover's own handle).
Engine::Task<Engine::NavMeshAgent*> AgentOnMesh(const Engine::ComponentHandle<Engine::NavMeshAgent>& agent,
                                                std::function<bool()> isActive, Engine::CancellationToken token);

}  // namespace Implementations::Units::Detail
