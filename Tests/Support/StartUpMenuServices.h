#pragma once

#include "Support/SceneBuilders.h"

namespace Engine {
class ContainerBuilder;
class IInjectable;
}  // namespace Engine

namespace TestSupport {

/// Registers the managers the start-up world's menu screens read besides the economy
/// (supports, pointers, tokens and the tutorial) over the game's configurations loaded from `world`'s catalogue, and the
/// item kinds' convertors the supports panel's cards read. Returns the item data
/// convertor, registered as an instance, for the caller to inject once the root is built.
Engine::IInjectable* RegisterStartUpMenuServices(Engine::ContainerBuilder& builder, SceneWorld& world);

}  // namespace TestSupport
