#pragma once

#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Units {

/// Hands one object of a unit (`_typeObject`, a component that is a TType) to the
/// components of `_linkedList` (each a TLinked, an `ILinked<TType>`) whenever the
/// linker is enabled, in list order. Both are authored component references.
template <class TLinked, class TType>
class Linker : public Engine::Component {
 public:
  void SetTypeObject(Engine::Component* typeObject) { _typeObject = Engine::ComponentHandle<Engine::Component>(typeObject); }
  void AddLinked(Engine::Component* linked) { _linkedList.emplace_back(linked); }

  /// Calls `SetLink` on every linked component that still exists.
  void OnEnable() override {
    auto* typeObject = dynamic_cast<TType*>(_typeObject.Get());
    if (typeObject == nullptr) {
      Engine::Log::Warning("{}: the linker has no object to hand out; set \"_typeObject\" to a component of the unit",
                           GetGameObject().Name());
      return;
    }
    // A copy: a linked component may change the list while it is told.
    const std::vector<Engine::ComponentHandle<Engine::Component>> linkedList = _linkedList;
    for (const auto& handle : linkedList)
      if (auto* linked = dynamic_cast<TLinked*>(handle.Get())) linked->SetLink(*typeObject);
  }

  /// Reads or writes "_typeObject" and "_linkedList".
  void Serialize(Engine::JsonArchive& archive) override {
    archive.Field("_typeObject", _typeObject);
    archive.Field("_linkedList", _linkedList);
  }

 private:
  Engine::ComponentHandle<Engine::Component> _typeObject;
  std::vector<Engine::ComponentHandle<Engine::Component>> _linkedList;
};

}  // namespace Implementations::Units
