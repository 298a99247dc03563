/*
 * Adds the UI's effects and attribute views to the given registry in three groups: the effects
 * with the currency classes, then two lists of views. The lists are template arguments, so a class
 * is chosen at compile time and its header has to be included above. `RegisterUiTypes` calls this
 * after its own groups, so the elements and data views are already present. A class that is
 * included but not listed stays unregistered by this function, and content naming it would then
 * depend on some other registration.
 */
#include "UI/Installers/UiViewTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Interactable.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "UI/Specifics/Effects/AnimationOscillationSynchronizer.h"
#include "UI/Specifics/Effects/CurrencyAnimation.h"
#include "UI/Specifics/Effects/CurrencyImage.h"
#include "UI/Specifics/Effects/FadeInEffect.h"
#include "UI/Specifics/Effects/FloatingButtonAnimationController.h"
#include "UI/Specifics/Effects/IndicatorEffect.h"
#include "UI/Specifics/Effects/PointingEffect.h"
#include "UI/Specifics/Effects/PulsatingEffect.h"
#include "UI/Specifics/Effects/ScaleEaseEffect.h"
#include "UI/Specifics/Effects/ScaleInEffect.h"
#include "UI/Specifics/Effects/SlideEffect.h"
#include "UI/Specifics/Effects/TwinklEffect.h"
#include "UI/Specifics/Effects/VFXBounceEffect.h"
#include "UI/Specifics/Views/Attributes/ActivityView.h"
#include "UI/Specifics/Views/Attributes/AttributableAdditionalValueView.h"
#include "UI/Specifics/Views/Attributes/AttributableAmountView.h"
#include "UI/Specifics/Views/Attributes/AttributableBackgroundSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableBigIconView.h"
#include "UI/Specifics/Views/Attributes/AttributableClassView.h"
#include "UI/Specifics/Views/Attributes/AttributableColorNameView.h"
#include "UI/Specifics/Views/Attributes/AttributableDescriptionView.h"
#include "UI/Specifics/Views/Attributes/AttributableIconSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableLevelItemView.h"
#include "UI/Specifics/Views/Attributes/AttributableLevelSkillView.h"
#include "UI/Specifics/Views/Attributes/AttributableNameView.h"
#include "UI/Specifics/Views/Attributes/AttributableRewardAmountView.h"
#include "UI/Specifics/Views/Attributes/AttributableShortNameView.h"
#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableStarsView.h"
#include "UI/Specifics/Views/Attributes/AttributableStatIconSpriteView.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"
#include "UI/Specifics/Views/Attributes/ConvertorView.h"
#include "UI/Specifics/Views/Attributes/EquipmentTypeAttributeView.h"
#include "UI/Specifics/Views/Attributes/InAppPriceView.h"
#include "UI/Specifics/Views/Attributes/ItemAmountDisplay.h"
#include "UI/Specifics/Views/Attributes/RarityBackgroundSpriteView.h"

namespace Implementations::UI {

void RegisterUiViewTypes(Engine::TypeRegistry& registry) {
  // `CurrencyAnimation` appears here as a type and again in the next statement for its instantiate
  // contracts, which are what lets an asset reference be instantiated as that class.
  // `CurrencyImage` and the effects get only the type registration, so adding an effect normally
  // means extending this list alone.
  Engine::RegisterTypes<FadeInEffect, ScaleInEffect, IndicatorEffect, SlideEffect, PointingEffect, PulsatingEffect,
                        TwinklEffect, VFXBounceEffect, ScaleEaseEffect, FloatingButtonAnimationController,
                        AnimationOscillationSynchronizer, CurrencyImage, CurrencyAnimation>(registry);
  ::Services::Assets::RegisterInstantiateContracts<CurrencyAnimation>(registry);
  // `AttributableView` leads the list, ahead of the more specific attribute views; keep that place
  // when adding views. The names have to be spelled exactly as the classes are, since each
  // argument is the class itself and not a string.
  Engine::RegisterTypes<AttributableView, AttributableNameView, AttributableClassView, AttributableLevelItemView,
                        AttributableLevelSkillView, AttributableAmountView, AttributableAdditionalValueView,
                        AttributableSpriteView, AttributableBackgroundSpriteView, AttributableIconSpriteView,
                        AttributableStatIconSpriteView, AttributableStarsView, ActivityView, ConvertorView>(registry);
  // Continues the views in a second call on the same registry. The split has no effect on the
  // result: both calls add to one set of types, so a view belongs in just one of the two lists.
  Engine::RegisterTypes<AttributableShortNameView, AttributableDescriptionView, AttributableColorNameView,
                        AttributableBigIconView, RarityBackgroundSpriteView, EquipmentTypeAttributeView,
                        AttributableRewardAmountView, InAppPriceView, ItemAmountDisplay>(registry);
}

}  // namespace Implementations::UI
