/*
 * Enters the tutorial's types into the type registry, so that content can refer to them by their
 * type names. One function does it all: it runs the registration of the injection and conditions
 * modules, then hands the tutorial's own types to RegisterTypes in batches. It keeps no state of
 * its own; everything goes into the registry it is given. A new behaviour, anchor or controller
 * has to be added to one of the batches, and its header included here, because RegisterTypes takes
 * its types as template arguments.
 */
#include "Tutorial/Installers/TutorialTypes.h"

#include "Conditions/Installers/ConditionsTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Data/Basics/DataManager.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Input/Specifics/InputManager.h"
#include "UI/Basics/UiManager.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "Tutorial/Basics/TutorialSequence.h"
#include "Tutorial/Basics/TutorialSequenceCompletedCondition.h"
#include "Tutorial/Basics/TutorialStepCompletedCondition.h"
#include "Tutorial/Installers/TutorialManagerInstaller.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepAttributeOverride.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepCallHandlers.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeAttribute.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeTimescale.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSceneEvent.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetComponentsEnabled.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetLocalPosition.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetNavigationSpeed.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetParent.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetPositionLikeTarget.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepTargetOffsetYPosition.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetObjectsActive.h"
#include "Tutorial/Specifics/Behaviors/TutorialStepSetText.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Tutorial/Specifics/Gameplay/HighlightedUiController.h"
#include "Tutorial/Specifics/Gameplay/ManualAimTutorialController.h"
#include "Tutorial/Specifics/Gameplay/AutoAimTutorialController.h"
#include "Tutorial/Specifics/Gameplay/HudButtonLessonController.h"
#include "Tutorial/Specifics/Gameplay/SpeedUpTutorialController.h"
#include "Tutorial/Specifics/Gameplay/TutorialSelectedTargetChecker.h"
#include "Tutorial/Specifics/Gameplay/TutorialOperationCall.h"
#include "Tutorial/Specifics/Gameplay/GameplayDropTutorialController.h"
#include "Tutorial/Specifics/Gameplay/HighlightedDropPickup.h"
#include "Tutorial/Specifics/Gameplay/TutorialDropCarrier.h"
#include "Tutorial/Specifics/Gameplay/TutorialGameplayDropChecker.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "Tutorial/Specifics/TutorialStepAutoAnchor.h"
#include "Tutorial/Specifics/TutorialStepConditionAnchor.h"
#include "Tutorial/Specifics/TutorialStepInteractableAnchor.h"
#include "Tutorial/Specifics/TutorialStepTapAnchor.h"
#include "Tutorial/Specifics/TutorialStepTriggerAnchor.h"

namespace Implementations::Tutorial {

// Registers the modules it builds on by itself, so a caller that wants tutorial content needs no
// separate calls for injection and conditions.
void RegisterTutorialTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterInjectionTypes(registry);
  // The tutorial's own conditions name Conditions::Condition as their base, so the conditions
  // module goes in ahead of them.
  Conditions::RegisterConditionsTypes(registry);
  // ISerializable and ITutorialStepBehavior are the bases that the step behaviours name, and they
  // stand in this first batch, ahead of the larger batch of behaviours further down.
  // TutorialStepEnableObjects and TutorialStepDisableObjects are here the two instantiations of
  // TutorialStepSetObjectsActive.
  Engine::RegisterTypes<Engine::ISerializable, TutorialSequence, TutorialConfig, TutorialManagerInstaller,
                        ITutorialStepBehavior, TutorialStepChangeTimescale, TutorialStepEnableObjects,
                        TutorialStepDisableObjects, TutorialStepSetText, TutorialStepAnchor, TutorialStepAutoAnchor,
                        TutorialStepConditionAnchor, TutorialStepTapAnchor>(registry);
  // TutorialStepCompletedCondition lists only Condition in its RegisteredBases, not ISerializable
  // or a step behaviour.
  Engine::RegisterTypes<TutorialSequenceCompletedCondition, TutorialStepCompletedCondition>(registry);
  Engine::RegisterTypes<TutorialStepInteractableAnchor, TutorialStepTriggerAnchor>(registry);
  // Paired kinds such as TutorialStepActivateHandlers and TutorialStepDeactivateHandlers are
  // instantiations of one template, yet distinct types with distinct type names. Each has to be
  // listed, since registering one does not bring in the other.
  Engine::RegisterTypes<TutorialStepActivateHandlers, TutorialStepDeactivateHandlers, TutorialStepAddAttribute,
                        TutorialStepRemoveAttribute, TutorialStepAttributeOverride, TutorialStepEnableComponents,
                        TutorialStepDisableComponents, TutorialStepSetLocalPosition, TutorialStepSetNavigationSpeed,
                        TutorialStepSetParent, TutorialStepSetPositionLikeTarget, TutorialStepTargetOffsetYPosition,
                        TutorialStepSceneEvent>(registry);
  Engine::RegisterTypes<HighlightController, HighlightedUiController, ManualAimTutorialController>(registry);
  Engine::RegisterTypes<TutorialSelectedTargetChecker, HudButtonLessonController, AutoAimTutorialController,
                        SpeedUpTutorialController, TutorialOperationCall>(registry);
  Engine::RegisterTypes<TutorialGameplayDropChecker, GameplayDropTutorialController, HighlightedDropPickup,
                        TutorialDropCarrier>(registry);
}

}  // namespace Implementations::Tutorial
