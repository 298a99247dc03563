/*
 * Fills a type registry with everything loading content is built from, so a caller needs one call
 * for the whole group.
 */
#include "Loading/Installers/LoadingTypes.h"

#include "Assets/Installers/AssetsTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Loading/Basics/LoadingConfig.h"
#include "Loading/Basics/LoadingData.h"
#include "Loading/Basics/LoadingParameters.h"
#include "Loading/Installers/LoadingManagerInstaller.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::Loading {

void RegisterLoadingTypes(Engine::TypeRegistry& registry) {
  // The asset, scene object and UI groups go in first, and loading's own types are added last.
  Assets::RegisterAssetsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  UI::RegisterUiTypes(registry);
  Engine::RegisterTypes<LoadingParameters, LoadingData, LoadingConfig, LoadingManagerInstaller>(registry);
}

}  // namespace Implementations::Loading
