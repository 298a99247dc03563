/*
 * Turns handles to scene objects and components into JSON references and back. Writing gives a
 * target its path in the written tree or, when it has none, an entry in an external table of the
 * `ContentContext`. Reading takes such an entry back out of the table at once, but records a path
 * as a fixup, because its target may not be built yet. The tables tie the two directions of a copy
 * together, so both must run with the same context on their archives.
 */
#include "Engine/Content/ObjectReferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "Engine/Core/TypeRegistry.h"

namespace Engine {
namespace Detail {

// A null reference is handled before this call, so an archive without a context can still carry
// null handles. The dereference below relies on `Fail` not returning.
ContentContext& RequireContext(JsonArchive& archive) {
  ContentContext* context = ContentContext::Of(archive);
  if (context == nullptr) archive.Fail("expected object references only in content files and object copies");
  return *context;
}

// Accepts "$external" only while copying; in a content file such a node falls through to the
// "$ref" check and is refused there. Callers must test `isExternal` before they use the path.
ReferenceForm ReadReferenceForm(JsonArchive& a, ContentContext& context) {
  const Json& j = a.Current();
  ReferenceForm form;
  if (j.is_object() && j.contains("$external") && context.IsCopying()) {
    const Json& index = j["$external"];
    if (!index.is_number_unsigned()) a.Fail("expected an external reference index");
    form.isExternal = true;
    form.external = index.get<std::size_t>();
    // The field's kind is unknown here, so the bound is the longer of the two tables and each
    // caller checks its own again. With 2 objects and 5 components, index 3 passes here but an
    // object handle still refuses it.
    const std::size_t limit = std::max(context.externalObjects.size(), context.externalComponents.size());
    if (form.external >= limit) a.Fail("expected an external reference index below " + std::to_string(limit));
    return form;
  }
  // The type tests come before `get`, which throws on a value that is no string. An empty path is
  // refused because `PathOf` uses it to mean that an object has no path here.
  if (!j.is_object() || !j.contains("$ref") || !j["$ref"].is_string() || j["$ref"].get<std::string>().empty())
    a.Fail(std::string("expected a reference {\"$ref\": \"Root/Child\"} or null, found ") + j.type_name());
  form.path = j["$ref"].get<std::string>();
  if (j.contains("$index"))
    a.Fail("expected {\"$ref\": path, \"$component\": type} instead of the positional \"$index\", which shifts "
           "when a component is added");
  if (j.contains("$component")) {
    const Json& type = j["$component"];
    if (!type.is_string()) a.Fail("expected \"$component\" to name a registered component type");
    form.component = a.Registry().Find(type.get<std::string>());
    // Being registered is not enough: the registry also knows types that are not components, and
    // those could never be found on an object.
    if (form.component == nullptr || !a.Registry().IsA(form.component->type, typeid(Component)))
      a.Fail("expected \"$component\" to name a registered component type, found \"" + type.get<std::string>() + "\"");
  }
  if (j.contains("$nth")) {
    if (form.component == nullptr) a.Fail("expected \"$nth\" only beside \"$component\"");
    if (!j["$nth"].is_number_unsigned()) a.Fail("expected \"$nth\" to be a non-negative integer");
    form.nth = j["$nth"].get<std::size_t>();
    // Kept beside `nth` because 0 is a valid choice: "$nth": 0 takes the first of several, while
    // leaving it out demands that there be exactly one.
    form.hasNth = true;
  }
  return form;
}

namespace {
/// The live components of `object` whose registered type is exactly `type`, in order.
std::vector<Component*> OfExactType(const GameObject& object, const TypeInfo& type, const TypeRegistry& registry) {
  std::vector<Component*> found;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    // Writing and reading both count through this function, so skipping destroyed components here
    // keeps their "$nth" values in step.
    if (component.IsDestroyed()) continue;
    // Compares registry entries by address, so a component of a derived type does not match its
    // base, and an unregistered one, which has no entry, matches nothing.
    if (registry.Find(typeid(component)) == &type) found.push_back(&component);
  }
  return found;
}
}  // namespace

// Needs `form.component` to be set. With two matches, no "$nth" gives null, 1 gives the second and
// 2 gives null again.
Component* FindNamedComponent(GameObject& object, const ReferenceForm& form, const TypeRegistry& registry) {
  const std::vector<Component*> found = OfExactType(object, *form.component, registry);
  if (form.hasNth) return form.nth < found.size() ? found[form.nth] : nullptr;
  return found.size() == 1 ? found.front() : nullptr;
}

std::string NamedComponentExpectation(const ReferenceForm& form, const std::string& fieldType) {
  std::string expected = "expected a path to an object of this file with ";
  // "$nth" counts from 0, so a reference with 2 needs at least 3 components of the type.
  expected += form.hasNth ? "at least " + std::to_string(form.nth + 1) + " components" : "exactly one component";
  return expected + " of type " + form.component->name + ", which must be a " + fieldType;
}

void WriteComponentReference(JsonArchive& a, ContentContext& context, Component& component) {
  GameObject& owner = component.GetGameObject();
  const std::string path = context.PathOf(owner);
  Json out = Json::object();
  const TypeInfo* type = a.Registry().Find(typeid(component));
  // A type without a registered name cannot be written as "$component", so such a component goes
  // to the external table even when its owner is inside the tree. The copy's field then points at
  // the original component.
  if (path.empty() || type == nullptr) {
    // The size before the push is the index the new entry gets, 0 for an empty table.
    out["$external"] = context.externalComponents.size();
    context.externalComponents.push_back(ComponentHandle<Component>(&component));
  } else {
    out["$ref"] = path;
    out["$component"] = type->name;
    const std::vector<Component*> same = OfExactType(owner, *type, a.Registry());
    // The position within the filtered list, not among all components of the owner: the third of
    // three is written as 2. A lone component gets no "$nth".
    if (same.size() > 1)
      out["$nth"] = static_cast<std::size_t>(std::find(same.begin(), same.end(), &component) - same.begin());
  }
  a.CurrentOut() = std::move(out);
}

}  // namespace Detail

void JsonCodec<ObjectHandle>::Write(JsonArchive& a, const ObjectHandle& handle) {
  GameObject* object = handle.Get();
  if (object == nullptr) {
    a.CurrentOut() = nullptr;
    return;
  }
  Detail::ContentContext& context = Detail::RequireContext(a);
  const std::string path = context.PathOf(*object);
  Json out = Json::object();
  if (path.empty()) {
    out["$external"] = context.externalObjects.size();
    context.externalObjects.push_back(handle);
  } else {
    out["$ref"] = path;
  }
  a.CurrentOut() = std::move(out);
}

void JsonCodec<ObjectHandle>::Read(JsonArchive& a, ObjectHandle& handle) {
  if (a.Current().is_null()) {
    handle = {};
    return;
  }
  Detail::ContentContext& context = Detail::RequireContext(a);
  const Detail::ReferenceForm form = Detail::ReadReferenceForm(a, context);
  if (form.isExternal) {
    // The shared check only bounds the index by the longer table, so this one guards the access
    // below.
    if (form.external >= context.externalObjects.size()) a.Fail("expected an external object reference");
    handle = context.externalObjects[form.external];
    return;
  }
  // The fixup keeps a reference to the field itself, so the object holding `handle` must stay at
  // its address until `ResolveFixups` has run.
  context.AddFixup(a.Path(), form.path, "expected a path to an object of this file", [&handle](GameObject& object) {
    handle = object.Handle();
    return true;
  });
}

}  // namespace Engine
