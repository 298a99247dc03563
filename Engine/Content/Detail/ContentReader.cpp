/*
 * Builds object trees from JSON and writes them back in the same form. Reading goes from
 * `ReadObjects` or `ReadObject` through `ReadObjectAt` to `ReadNode`, which creates the object in
 * the template scene, attaches its components and then recurses into its children. The archive's
 * cursor moves along with each step through `Descend`, so a failure names the exact JSON path. New
 * roots are added to the `ContentContext`, where deferred references look them up. `WriteObject`
 * mirrors this for copies.
 */
#include "Engine/Content/Detail/ContentReader.h"

#include <nlohmann/json.hpp>

#include <string>

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine::Detail {
namespace {

constexpr const char* kObjectType = "Engine.GameObject, Engine";
constexpr const char* kComponentListType =
    "System.Collections.Generic.List`1[[Engine.Component, Engine]], System.Private.CoreLib";
constexpr const char* kObjectListType =
    "System.Collections.Generic.List`1[[Engine.GameObject, Engine]], System.Private.CoreLib";

/// Calls `body` with the cursor on each element of the sequence member `name`
/// ({"$values": [...]} or a bare array), with the JSON path kept right.
template <class Body>
void ForEachElement(JsonArchive& a, const char* name, Body&& body) {
  // A missing member is an empty sequence, which makes "components" and "children" optional.
  if (!a.Has(name)) return;
  const Json& member = a.Current()[name];
  a.Descend(std::string(".") + name, &member, nullptr, [&] {
    // The prefix keeps error paths true to the form in the file: the third child is
    // ".children.$values[2]" in the wrapped form and ".children[2]" in a bare array.
    const Json* array = &member;
    std::string prefix;
    if (member.is_object() && member.contains(kValuesMember) && member[kValuesMember].is_array()) {
      array = &member[kValuesMember];
      prefix = std::string(".") + kValuesMember;
    } else if (!member.is_array()) {
      a.Fail(std::string("expected a sequence, found ") + member.type_name());
    }
    for (std::size_t i = 0; i < array->size(); ++i)
      a.Descend(prefix + "[" + std::to_string(i) + "]", &(*array)[i], nullptr, [&] { body(); });
  });
}

// Creates the component the current node names and lets it read its own members. The checks run
// from the name to the type to the factory, so each failure says which condition was not met, and
// nothing is attached to the object until all of them have passed.
void ReadComponent(JsonArchive& a, GameObject& object) {
  const Json& node = a.Current();
  if (!node.is_object() || !node.contains(kTypeMember) || !node[kTypeMember].is_string())
    a.Fail(std::string("expected a component object with \"$type\", found ") + node.type_name());
  const std::string name = node[kTypeMember].get<std::string>();
  const TypeRegistry& registry = a.Registry();
  const TypeInfo* info = registry.Find(name);
  if (info == nullptr) a.Fail("expected a registered component type, found unknown \"" + name + "\"");
  if (!registry.IsA(info->type, typeid(Component)))
    a.Fail("expected a type derived from Engine.Component, Engine, found \"" + name + "\"");
  // The transform's values are read from the object node itself in `ReadNode`, so a second source
  // for them is refused.
  if (info->type == typeid(Transform))
    a.Fail("expected a component other than the transform (position, rotation and scale belong to the object)");
  const ComponentFactory* factory = ComponentRegistry::Find(info->type);
  if (factory == nullptr || factory->make == nullptr)
    a.Fail("expected a concrete component type registered with RegisterComponent, found \"" + name + "\"");
  // Attached first so that Serialize may use its object; the template never wakes.
  Component& component = object.AddComponent(factory->make(), factory->callbacks);
  a.ReadObject([&] {
    // A component without "$enabled" keeps the state it was made with. The flag is applied before
    // `Serialize`, which therefore sees the final value.
    if (a.Has("$enabled")) {
      bool enabled = true;
      a.Field("$enabled", enabled);
      component.SetEnabled(enabled);
    }
    component.Serialize(a);
  });
}

GameObject& ReadObjectAt(JsonArchive& a, ContentContext& context, GameObject* parent, int depth);

/// An object node marked "debugOnly": true (developer tools) is made in Debug builds only;
/// other builds skip it with everything under it, unread, so its component types need not exist there.
bool SkippedInThisBuild(const Json& node) {
#ifdef NDEBUG
  // Only the boolean true skips a node. The list readers ask this before they descend;
  // `ContentReader::ReadObject` does not, so an object read directly through it is built whatever
  // its mark says.
  return node.is_object() && node.contains("debugOnly") && node["debugOnly"].is_boolean() &&
         node["debugOnly"].get<bool>();
#else
  (void)node;
  return false;
#endif
}

// Reads the object's own members into a definition, creates the object from it, then fills in
// components and children. The members are read and the layer is checked first, so a bad value
// among them fails before an object exists.
GameObject& ReadNode(JsonArchive& a, ContentContext& context, GameObject* parent, int depth) {
  const Json& node = a.Current();
  // Checked on entry, so the recursion stops at the limit however deep the file nests.
  if (depth > ContentReader::kMaxObjectDepth)
    a.Fail("expected objects nested at most " + std::to_string(ContentReader::kMaxObjectDepth) +
           " deep, found a deeper object");
  if (!node.is_object()) a.Fail(std::string("expected an object node, found ") + node.type_name());
  if (node.contains(kTypeMember) && node[kTypeMember] != kObjectType)
    a.Fail(std::string("expected \"$type\" to be \"") + kObjectType + "\", found " + node[kTypeMember].dump());
  ObjectDef def;
  def.scene = &context.Scenes().TemplateScene();
  def.parent = parent ? &parent->GetTransform() : nullptr;
  a.Field("name", def.name);
  a.Field("active", def.active);
  a.Field("layer", def.layer);
  // The cursor moves to the member so that the error path ends in ".layer" instead of at the
  // object. "layer" is sure to exist here if the default is in range, because only a value from
  // the file can then be out of range.
  if (def.layer < 0 || def.layer > 31)
    a.Descend(".layer", &node["layer"], nullptr,
              [&] { a.Fail("expected a layer from 0 to 31, found " + std::to_string(def.layer)); });
  a.Field("position", def.localPosition);
  a.Field("rotation", def.localRotation);
  a.Field("scale", def.localScale);
  bool debugOnly = false;  // read so the member is known; see SkippedInThisBuild
  a.Field("debugOnly", debugOnly);

  GameObject& object = context.Scenes().CreateObject(def);
  // Only objects without a parent are noted, since reference paths start at a root and reach the
  // rest through children.
  if (parent == nullptr) context.AddRoot(object);
  try {
    ForEachElement(a, "components", [&] { ReadComponent(a, object); });
    ForEachElement(a, "children", [&] {
      if (!SkippedInThisBuild(a.Current())) ReadObjectAt(a, context, &object, depth + 1);
    });
  } catch (...) {
    // A nested object just passes the error on, and the root of the tree being read is the one
    // destroyed. An object read under an existing parent is therefore left to the caller.
    if (parent == nullptr) object.Destroy();
    throw;
  }
  return object;
}

// Reads one object node, with its members checked against what the reader asked for.
GameObject& ReadObjectAt(JsonArchive& a, ContentContext& context, GameObject* parent, int depth) {
  GameObject* read = nullptr;
  // The pointer carries the result of `ReadNode` out of the lambda.
  a.ReadObject([&] { read = &ReadNode(a, context, parent, depth); });
  return *read;
}

}  // namespace

GameObject& ContentReader::ReadObject(JsonArchive& a, ContentContext& context, GameObject* parent) {
  // Objects above `parent` count towards the depth limit: with no parent the object is at depth 1,
  // under a root it is at 2.
  int depth = 1;
  for (const GameObject* above = parent; above != nullptr; above = above->Parent()) ++depth;
  return ReadObjectAt(a, context, parent, depth);
}

std::vector<GameObject*> ContentReader::ReadObjects(JsonArchive& a, ContentContext& context) {
  std::vector<GameObject*> roots;
  auto readAll = [&](const Json& array, const std::string& prefix) {
    // The index is the position in the file even when debug-only entries are skipped, so error
    // paths still point at the right element.
    for (std::size_t i = 0; i < array.size(); ++i)
      if (!SkippedInThisBuild(array[i]))
        a.Descend(prefix + "[" + std::to_string(i) + "]", &array[i], nullptr,
                [&] { roots.push_back(&ReadObject(a, context, nullptr)); });
  };
  try {
    const Json& j = a.Current();
    if (j.is_array())
      readAll(j, "");
    else if (j.is_object() && j.contains(kValuesMember) && j[kValuesMember].is_array())
      a.Descend(std::string(".") + kValuesMember, &j[kValuesMember], nullptr, [&] { readAll(j[kValuesMember], ""); });
    else
      a.Fail(std::string("expected a sequence of objects, found ") + j.type_name());
  } catch (...) {
    // Roots finished before the failure are destroyed, so the caller does not have to clean up a
    // partial list.
    for (GameObject* root : roots) root->Destroy();
    throw;
  }
  return roots;
}

void ContentReader::WriteObject(JsonArchive& a, ContentContext& context, const GameObject& object) {
  a.CurrentOut() = Json::object();
  a.CurrentOut()[kTypeMember] = kObjectType;
  std::string name = object.Name();
  bool active = object.ActiveSelf();
  int layer = object.Layer();
  const Transform& transform = object.GetTransform();
  glm::vec3 position = transform.LocalPosition();
  glm::quat rotation = transform.LocalRotation();
  glm::vec3 scale = transform.LocalScale();
  a.Field("name", name);
  a.Field("active", active);
  a.Field("layer", layer);
  a.Field("position", position);
  a.Field("rotation", rotation);
  a.Field("scale", scale);

  Json& components = a.CurrentOut()["components"];
  components = Json::object();
  components[kTypeMember] = kComponentListType;
  components[kValuesMember] = Json::array();
  Json& componentValues = components[kValuesMember];
  // Starts at 1 because the transform is already written as position, rotation and scale, and
  // `ReadComponent` refuses it in the list.
  for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (component.IsDestroyed()) continue;
    // `typeid` on the reference gives the component's actual class, so a derived component is
    // written under its own registered name.
    const TypeInfo* info = a.Registry().Find(typeid(component));
    if (info == nullptr)
      throw ContentError("cannot copy '" + object.Name() + "': its component " + typeid(component).name() +
                         " is not a registered type; register it with RegisterComponent");
    componentValues.push_back(Json::object());
    // The reference into the array holds only until the next `push_back`, so the component is
    // written completely within this pass. The path uses the size of the output, not `i`: if the
    // second of three components is destroyed, the third is written at index 1.
    Json& slot = componentValues.back();
    a.Descend(".components[" + std::to_string(componentValues.size() - 1) + "]", nullptr, &slot, [&] {
      slot[kTypeMember] = info->name;
      // Written only when disabled, since the reader leaves a component without the member as it
      // was made.
      if (!component.Enabled()) slot["$enabled"] = false;
      component.Serialize(a);
    });
  }

  Json& children = a.CurrentOut()["children"];
  children = Json::object();
  children[kTypeMember] = kObjectListType;
  children[kValuesMember] = Json::array();
  Json& childValues = children[kValuesMember];
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    // Destroyed children are left out along with everything below them, so the copy holds only
    // live objects.
    if (child.IsDestroyed()) continue;
    childValues.push_back(nullptr);
    Json& slot = childValues.back();
    a.Descend(".children[" + std::to_string(childValues.size() - 1) + "]", nullptr, &slot,
              [&] { WriteObject(a, context, child); });
  }
}

}  // namespace Engine::Detail
