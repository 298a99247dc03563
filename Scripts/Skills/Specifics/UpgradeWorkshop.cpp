/*
 * Passes a control's merge request, by its key text, to the injected upgrade manager, and ignores
 * it until Construct has run.
 */
#include "Skills/Specifics/UpgradeWorkshop.h"

#include "Skills/Basics/UpgradeGameplayManager.h"

namespace Implementations::Skills {

UpgradeWorkshop::UpgradeWorkshop() = default;

UpgradeWorkshop::~UpgradeWorkshop() = default;

void UpgradeWorkshop::TryMerge(const UpgradeId& id) {
  if (_upgradeGameplayManager != nullptr) _upgradeGameplayManager->TryMerge(id.Value);
}

}  // namespace Implementations::Skills
