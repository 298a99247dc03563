#include "Tutorial/Installers/TutorialTypes.h"

#include "Conditions/Installers/ConditionsTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Input/Specifics/InputManager.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "Tutorial/Basics/TutorialSequence.h"
#include "Tutorial/Installers/TutorialManagerInstaller.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeTimescale.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepDisableObjects.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepEnableObjects.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetText.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "Tutorial/Specifics/TutorialStepAutoAnchor.h"
#include "Tutorial/Specifics/TutorialStepConditionAnchor.h"
#include "Tutorial/Specifics/TutorialStepTapAnchor.h"

namespace Implementations::Tutorial {

void RegisterTutorialTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterInjectionTypes(registry);
  Conditions::RegisterConditionsTypes(registry);
  Engine::RegisterTypes<Engine::ISerializable, TutorialSequence, TutorialConfig, TutorialManagerInstaller,
                        ITutorialStepBehavior, TutorialStepChangeTimescale, TutorialStepEnableObjects,
                        TutorialStepDisableObjects, TutorialStepSetText, TutorialStepAnchor, TutorialStepAutoAnchor,
                        TutorialStepConditionAnchor, TutorialStepTapAnchor>(registry);
}

}  // namespace Implementations::Tutorial
