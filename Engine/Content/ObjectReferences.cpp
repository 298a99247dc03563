#include "Engine/Content/ObjectReferences.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace Detail {

ContentContext& RequireContext(JsonArchive& archive) {
  ContentContext* context = ContentContext::Of(archive);
  if (context == nullptr) archive.Fail("expected object references only in content files and object copies");
  return *context;
}

ReferenceForm ReadReferenceForm(JsonArchive& a, ContentContext& context) {
  const Json& j = a.Current();
  ReferenceForm form;
  if (j.is_object() && j.contains("$external") && context.IsCopying()) {
    const Json& index = j["$external"];
    if (!index.is_number_unsigned()) a.Fail("expected an external reference index");
    form.isExternal = true;
    form.external = index.get<std::size_t>();
    const std::size_t limit = std::max(context.externalObjects.size(), context.externalComponents.size());
    if (form.external >= limit) a.Fail("expected an external reference index below " + std::to_string(limit));
    return form;
  }
  if (!j.is_object() || !j.contains("$ref") || !j["$ref"].is_string() || j["$ref"].get<std::string>().empty())
    a.Fail(std::string("expected a reference {\"$ref\": \"Root/Child\"} or null, found ") + j.type_name());
  form.path = j["$ref"].get<std::string>();
  if (j.contains("$index")) {
    if (!j["$index"].is_number_unsigned()) a.Fail("expected \"$index\" to be a non-negative integer");
    form.index = j["$index"].get<std::size_t>();
  }
  return form;
}

void WriteComponentReference(JsonArchive& a, ContentContext& context, Component& component, std::size_t index) {
  const std::string path = context.PathOf(component.GetGameObject());
  Json out = Json::object();
  if (path.empty()) {
    out["$external"] = context.externalComponents.size();
    context.externalComponents.push_back(ComponentHandle<Component>(&component));
  } else {
    out["$ref"] = path;
    if (index != 0) out["$index"] = index;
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
    if (form.external >= context.externalObjects.size()) a.Fail("expected an external object reference");
    handle = context.externalObjects[form.external];
    return;
  }
  context.AddFixup(a.Path(), form.path, "expected a path to an object of this file", [&handle](GameObject& object) {
    handle = object.Handle();
    return true;
  });
}

}  // namespace Engine
