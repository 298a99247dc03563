/*
 * Clears the registry entry under the provider's id, unless `Construct` never ran.
 */
#include "Units/Specifics/Components/UnitProvider.h"

namespace Implementations::Units {

void UnitProvider::OnDestroy() {
  if (_dataManager != nullptr) _dataManager->ResetData<Unit>(Id());
}

}  // namespace Implementations::Units
