/*
 * Maps the two fields of an element's display record to their content keys, using one method for
 * both directions.
 */
#include "UI/Basics/UiElementParameters.h"

#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/UiElement.h"

namespace Implementations::UI {

// Both fields start from the default record's values: no contract and not single-instance.
void UiElementParameters::Serialize(Engine::JsonArchive& archive) {
  archive.Field("Contract", _contract);
  archive.Field("IsSingleton", _isSingleton);
}

}  // namespace Implementations::UI
