#pragma once

// JSON form of references to scene objects and components inside content:
//   {"$ref": "Root/Child"}               the object at that path of the same file
//   {"$ref": "Root/Child", "$index": 1}  the second component of the field's type there
// A field typed as an interface counts the components there that implement it.
// A path is '/'-separated names from a root of the file; "Name[k]" picks the k-th
// child of that name (from 0). References resolve once the whole file is read.
// Copies of live objects also write {"$external": k} for targets outside the copy.

#include <algorithm>
#include <type_traits>

#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

namespace Detail {
/// The path and component index of a reference being read; fails the read on a bad form.
struct ReferenceForm {
  std::string path;          // empty for an external reference
  std::size_t index = 0;     // component index among those of the type
  std::size_t external = 0;  // index into the copy's external table
  bool isExternal = false;
};
ReferenceForm ReadReferenceForm(JsonArchive& archive, ContentContext& context);
ContentContext& RequireContext(JsonArchive& archive);
/// Writes a reference to `component`, the `index`-th of its type on its object:
/// a path within the copy, or an entry of the copy's external table.
void WriteComponentReference(JsonArchive& archive, ContentContext& context, Component& component, std::size_t index);
}  // namespace Detail

template <>
struct JsonCodec<ObjectHandle> {
  static void Write(JsonArchive& a, const ObjectHandle& handle);
  static void Read(JsonArchive& a, ObjectHandle& handle);
};

template <class T>
struct JsonCodec<ComponentHandle<T>> {
  static void Write(JsonArchive& a, const ComponentHandle<T>& handle) {
    T* component = handle.Get();
    if (component == nullptr) {
      a.WriteNull();
      return;
    }
    Detail::ContentContext& context = Detail::RequireContext(a);
    Component* asComponent = nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
      asComponent = static_cast<Component*>(component);
    else
      asComponent = dynamic_cast<Component*>(component);
    GameObject& owner = asComponent->GetGameObject();
    const std::vector<T*> same = owner.GetComponents<T>();
    const auto at = std::find(same.begin(), same.end(), component);
    Detail::WriteComponentReference(a, context, *asComponent, static_cast<std::size_t>(at - same.begin()));
  }

  static void Read(JsonArchive& a, ComponentHandle<T>& handle) {
    if (a.IsNull()) {
      handle = {};
      return;
    }
    Detail::ContentContext& context = Detail::RequireContext(a);
    const Detail::ReferenceForm form = Detail::ReadReferenceForm(a, context);
    const std::string typeName = JsonTypeName<T>::Get(a.Registry());
    if (form.isExternal) {
      if (form.external >= context.externalComponents.size()) a.Fail("expected an external component reference");
      T* found = dynamic_cast<T*>(context.externalComponents[form.external].Get());
      handle = ComponentHandle<T>(found);
      return;
    }
    const std::size_t index = form.index;
    context.AddFixup(a.Path(), form.path,
                     "expected a path to an object of this file with " +
                         (index == 0 ? std::string("a component ") : "component " + std::to_string(index) + " ") +
                         "of type " + typeName,
                     [&handle, index](GameObject& object) {
                       const std::vector<T*> found = object.GetComponents<T>();
                       if (index >= found.size()) return false;
                       handle = ComponentHandle<T>(found[index]);
                       return true;
                     });
  }
};

}  // namespace Engine
