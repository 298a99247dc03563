/*
 * Puts the sample content behind a scene loader, with physics and optional navigation handed to
 * what is spawned. Types are registered before the catalogue is loaded.
 */
#include "Support/ContentWorld.h"

#include <stdexcept>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Support/ContentFolder.h"
#include "Support/SystemsInjection.h"

namespace TestSupport {

ContentWorld::ContentWorld(ContentWorldOptions options) {
  Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
  Implementations::Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
  if (options.navigation) _navigation = std::make_unique<Engine::NavigationSystem>(_loop);
  _content.Assets().LoadIndex(SampleContentDir() + "/catalogue.json");
  // The lambda reads the navigation pointer at each call and passes null in a world made without
  // navigation. It captures this, so the world must stay at one address.
  _scenes.SetInjector([this](Engine::GameObject& object) { InjectSystems(object, _physics, _navigation.get()); });
}

ContentWorld::~ContentWorld() = default;

Engine::NavigationSystem& ContentWorld::Navigation() {
  if (!_navigation) throw std::logic_error("this content world was made without navigation");
  return *_navigation;
}

}  // namespace TestSupport
