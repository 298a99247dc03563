/*
 * Releasing passes the object itself to the `OnReleased` subscribers and changes no state here.
 */
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Implementations::Fundamentals {

void SceneObject::Release() { _onReleased.Raise(*this); }

}  // namespace Implementations::Fundamentals
