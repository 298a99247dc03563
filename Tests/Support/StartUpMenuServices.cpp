#include "Support/StartUpMenuServices.h"

#include <memory>
#include <string>

#include "Converters/Basics/ConvertorsManager.h"
#include "Converters/Specifics/ItemDataConvertor.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Input/Specifics/InputManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Tokens/Basics/TokensConfig.h"
#include "Tokens/Basics/TokensManager.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/IUiManager.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"

namespace TestSupport {

using namespace Implementations;

Engine::IInjectable* RegisterStartUpMenuServices(Engine::ContainerBuilder& builder, SceneWorld& world) {
  // The supports panel reads the supports' unit data.
  builder.Register<Units::UnitsManager>().AsSelf().WithParameter(
      "unitsConfig", world.content.Assets().Load<Units::UnitsConfig>("UnitsConfig"));
  // The menu's drag and tap hints listen to the pointers (an input manager that no
  // application feeds), and its case lesson to the tokens.
  builder.RegisterInstance(std::make_shared<Input::InputManager>()).AsSelf();
  builder.RegisterEntryPoint<Tokens::TokensManager>().AsSelf().WithParameter(
      "tokensConfig", world.content.Assets().Load<Tokens::TokensConfig>("TokensConfig"));
  // The menu scene's lessons follow the tutorial of the game's configuration.
  builder.RegisterInstance(world.content.Assets().Load<Tutorial::TutorialConfig>("TutorialConfig")).AsSelf();
  builder.RegisterEntryPoint<Tutorial::TutorialManager>().AsSelf();
  // The supports panel's cards show the item kinds' names through the convertors.
  auto itemDataConvertor = std::make_shared<Converters::ItemDataConvertor>();
  builder.RegisterInstance(itemDataConvertor).As<Converters::IConvertor>();
  builder.Register<Converters::ConvertorsManager>().AsSelf();
  return dynamic_cast<Engine::IInjectable*>(itemDataConvertor.get());
}

}  // namespace TestSupport
