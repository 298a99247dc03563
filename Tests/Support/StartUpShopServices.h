#pragma once

#include "Support/SceneBuilders.h"

namespace Engine {
class ContainerBuilder;
}  // namespace Engine

namespace TestSupport {

/// Registers the managers of the start-up world's main menu that open cases, sell
/// offers and upgrade the supports, over the game's configurations in `world`'s catalogue.
void RegisterStartUpShopServices(Engine::ContainerBuilder& builder, SceneWorld& world);

}  // namespace TestSupport
