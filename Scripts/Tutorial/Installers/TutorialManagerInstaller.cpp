/*
 * Puts the tutorial's configuration and its manager into the injection container, and refuses to
 * do so without the configuration asset.
 */
#include "Tutorial/Installers/TutorialManagerInstaller.h"

#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/ITutorialProgress.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::Tutorial {

void TutorialManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // An installer filled through SetTutorialConfig skips the required-field check in Serialize, so
  // the asset is checked here too, before anything is registered.
  if (!_tutorialConfig)
    throw std::invalid_argument("TutorialManagerInstaller: \"_tutorialConfig\" names no TutorialConfig asset");
  builder.RegisterInstance(_tutorialConfig.Shared()).AsSelf();
  // A single registration answers for both the class and the progress interface of the UI.
  builder.RegisterEntryPoint<TutorialManager>().AsSelf().As<UI::ITutorialProgress>();
}

void TutorialManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_tutorialConfig", _tutorialConfig, "a TutorialConfig asset");
}

}  // namespace Implementations::Tutorial
