#pragma once

#include "Support/SceneBuilders.h"

namespace Engine {
class ContainerBuilder;
}  // namespace Engine

namespace TestSupport {

/// Registers the managers the start-up world's main menu counts and sells with: items and
/// the default inventory "Main", events, the gameplay state, level progress, rewards
/// and purchases, over the game's configurations in `world`'s catalogue.
void RegisterStartUpEconomyServices(Engine::ContainerBuilder& builder, SceneWorld& world);

}  // namespace TestSupport
