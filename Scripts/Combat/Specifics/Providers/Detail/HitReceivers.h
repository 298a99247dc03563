#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

namespace Implementations::Combat::Detail {

/// The damage receiver on the scene object of a collider found by a query, or null.
IDamageReceiver* ReceiverOf(Engine::ColliderHandle collider);
/// True when the collider is a trigger volume.
bool IsTriggerHit(Engine::ColliderHandle collider);

}  // namespace Implementations::Combat::Detail
