/*
 * Carries the configuration asset from content to the container builder, where it becomes a
 * constructor parameter of `UiManager`. `Serialize` or `SetUiConfig` has to supply the asset
 * before `Install` runs.
 */
#include "UI/Installers/UiManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::UI {

void UiManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_uiConfig) throw std::invalid_argument("UiManagerInstaller: \"_uiConfig\" names no UiConfig asset");
  // The parameter name has to match `uiConfig` in `UiManager::Construct`; the assets manager is
  // not passed here.
  builder.RegisterEntryPoint<UiManager>().AsSelf().As<IUiManager>().WithParameter("uiConfig", _uiConfig.Shared());
}

void UiManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_uiConfig", _uiConfig, "a UiConfig asset");
}

}  // namespace Implementations::UI
