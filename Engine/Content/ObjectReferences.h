#pragma once

// JSON form of references to scene objects and components inside content:
//   {"$ref": "Root/Child"}   the object at that path of the same file; for a component
//                            field, the first component of the field's type there
//   {"$ref": "Root/Child", "$component": "Ns.Type, Assembly"}
//                            the one component of exactly that registered type there
//                            (it must also fit the field's type)
// A field typed as an interface takes a component there that implements it.
// A path is '/'-separated names from a root of the file; "Name[k]" picks the k-th
// child of that name (from 0). References resolve once the whole file is read.
// Neither form names a position in the component list, so adding a component to an
// object shifts no reference. An object holding two components of one type is
// referenced by "$nth": k besides "$component" (the k-th of them, from 0): copies of
// live objects write it; content avoids it (a content test refuses it, and the old
// positional "$index" is refused everywhere, naming the file and the JSON path).
// Copies of live objects also write {"$external": k} for targets outside the copy.

#include <string>
#include <type_traits>

#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

namespace Detail {
/// The path and component index of a reference being read; fails the read on a bad form.
struct ReferenceForm {
  std::string path;                           // empty for an external reference
  const TypeInfo* component = nullptr;        // "$component": the exact type named, or null
  std::size_t nth = 0;                        // "$nth": which of several of that type
  bool hasNth = false;
  std::size_t external = 0;                   // index into the copy's external table
  bool isExternal = false;
};
ReferenceForm ReadReferenceForm(JsonArchive& archive, ContentContext& context);
ContentContext& RequireContext(JsonArchive& archive);
/// The component of `object` a reference with "$component" names, or null when the
/// object has none of that type (or several, and the reference gives no "$nth").
Component* FindNamedComponent(GameObject& object, const ReferenceForm& form, const TypeRegistry& registry);
/// What a reference with "$component" expects, for the error of a broken one.
std::string NamedComponentExpectation(const ReferenceForm& form, const std::string& fieldType);
/// Writes a reference to `component`: its object's path within the copy and its
/// registered type (with "$nth" when its object holds several of that type), or an
/// entry of the copy's external table.
void WriteComponentReference(JsonArchive& archive, ContentContext& context, Component& component);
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
    Detail::WriteComponentReference(a, context, *asComponent);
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
    if (form.component != nullptr) {
      const TypeRegistry& registry = a.Registry();
      context.AddFixup(a.Path(), form.path, Detail::NamedComponentExpectation(form, typeName),
                       [&handle, form, &registry](GameObject& object) {
                         T* found = dynamic_cast<T*>(Detail::FindNamedComponent(object, form, registry));
                         if (found == nullptr) return false;
                         handle = ComponentHandle<T>(found);
                         return true;
                       });
      return;
    }
    context.AddFixup(a.Path(), form.path, "expected a path to an object of this file with a component of type " + typeName,
                     [&handle](GameObject& object) {
                       T* found = object.GetComponent<T>();
                       if (found == nullptr) return false;
                       handle = ComponentHandle<T>(found);
                       return true;
                     });
  }
};

}  // namespace Engine
