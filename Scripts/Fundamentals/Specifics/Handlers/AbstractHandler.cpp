/*
 * Only the activity flag goes through the archive, so a handler can be authored as inactive.
 */
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void AbstractHandler::Serialize(Engine::JsonArchive& archive) { archive.Field("_isActive", _isActive); }

}  // namespace Implementations::Fundamentals
