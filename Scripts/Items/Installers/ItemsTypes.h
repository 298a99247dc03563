#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Items {

/// Registers the items, their data, kinds and attributes. Registers the attribute model
/// first; registering again does nothing.
void RegisterItemsTypes(Engine::TypeRegistry& registry);

/// The only classes that a saved item may name: the item, the tags of owned items and
/// the attributes that owned items carry. Records of items are read with it, so a
/// "$type" naming any other class fails the read with the file and the path.
/// Features that put other attributes on owned items register them here too.
Engine::TypeRegistry& ItemRecordTypes();

}  // namespace Implementations::Items
