/*
 * Keeps one entry per registered type, found by type index or by name and listed in registration
 * order. Each entry maps every ancestor to the chain of casts that leads to it. That map answers
 * the ancestry questions and lets an object be created by name and handed out as one of its bases.
 * Bases must be registered, with their own bases added, before the types built on them, because
 * their chains are copied.
 */
#include "Engine/Core/TypeRegistry.h"

#include <algorithm>

namespace Engine {

// Cuts the name at the first comma: "Engine.SetObjectActiveCall, Engine" gives
// "Engine.SetObjectActiveCall". The view points into this object's name and must not outlive it.
std::string_view TypeInfo::ClassName() const {
  std::string_view full = name;
  const auto comma = full.find(',');
  return comma == std::string_view::npos ? full : full.substr(0, comma);
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

// Null means the type is new. Registering a type again under the same name yields the existing
// info, while a different name throws.
const TypeInfo* TypeRegistry::FindRegistered(std::type_index type, const std::string& name) const {
  auto found = _byType.find(type);
  if (found == _byType.end()) return nullptr;
  const TypeInfo& existing = found->second->info;
  if (existing.name != name) throw TypeError("type '" + existing.name + "' registered again as '" + name + "'");
  return &existing;
}

// Only the name is checked here, before anything changes; the caller must make sure the type is
// new, as FindRegistered tells.
TypeRegistry::Entry& TypeRegistry::Add(std::string name, std::type_index type) {
  if (_byName.contains(name)) throw TypeError("type name '" + name + "' is registered twice");
  auto entry = std::make_unique<Entry>();
  entry->info.name = std::move(name);
  entry->info.type = type;
  Entry* raw = entry.get();
  _byName.emplace(raw->info.name, raw);
  _byType.emplace(type, std::move(entry));
  _order.push_back(raw);
  // An empty chain to itself makes a type count as its own ancestor, and creating it as itself
  // applies no cast.
  raw->upcasts.emplace(type, std::vector<Cast>{});
  return *raw;
}

void TypeRegistry::AddBase(Entry& entry, std::type_index base, Cast toBase) {
  const Entry& baseEntry = Require(base, entry.info.name);
  for (const auto& [ancestor, steps] : baseEntry.upcasts) {
    // An ancestor reached through several bases keeps the chain of the base added first.
    if (entry.upcasts.contains(ancestor)) continue;
    // If C derives from B and B from A, C's chain to A is the cast C to B followed by B's own step
    // to A.
    std::vector<Cast> path{toBase};
    path.insert(path.end(), steps.begin(), steps.end());
    entry.upcasts.emplace(ancestor, std::move(path));
  }
  // The first listed base is the base class; the others are interfaces.
  if (entry.info.base == nullptr && entry.info.interfaces.empty())
    entry.info.base = &baseEntry.info;
  else
    entry.info.interfaces.push_back(&baseEntry.info);
}

// The second argument only names the dependent type in the error message.
const TypeRegistry::Entry& TypeRegistry::Require(std::type_index type, std::string_view usedBy) const {
  auto found = _byType.find(type);
  if (found == _byType.end())
    throw TypeError("a base of '" + std::string(usedBy) + "' (" + type.name() +
                    ") is not registered: register bases before the types built on them");
  return *found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : &found->second->info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = _byName.find(std::string(name));
  return found == _byName.end() ? nullptr : &found->second->info;
}

bool TypeRegistry::IsA(const TypeInfo& type, const TypeInfo& ancestor) const {
  return IsA(type.type, ancestor.type);
}

bool TypeRegistry::IsA(std::type_index type, std::type_index ancestor) const {
  auto found = _byType.find(type);
  return found != _byType.end() && found->second->upcasts.contains(ancestor);
}

// The result includes the ancestor itself when it is registered.
std::vector<const TypeInfo*> TypeRegistry::TypesDerivedFrom(std::type_index ancestor) const {
  std::vector<const TypeInfo*> result;
  for (const Entry* entry : _order)
    if (entry->upcasts.contains(ancestor)) result.push_back(&entry->info);
  return result;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
  std::vector<const TypeInfo*> result;
  result.reserve(_order.size());
  for (const Entry* entry : _order) result.push_back(&entry->info);
  return result;
}

// Throws for an unknown name, then for an unrelated target, then for a type without a factory, so
// nothing is created unless the whole request can be met.
TypeRegistry::Erased TypeRegistry::CreateAs(std::string_view name, std::type_index target,
                                            std::string_view targetName) const {
  auto found = _byName.find(std::string(name));
  if (found == _byName.end()) throw TypeError("unknown type '" + std::string(name) + "'");
  const Entry& entry = *found->second;
  auto cast = entry.upcasts.find(target);
  if (cast == entry.upcasts.end()) {
    // The caller's name for the target serves only when the target is not registered.
    const TypeInfo* targetInfo = Find(target);
    throw TypeError("type '" + std::string(name) + "' is not a '" +
                    (targetInfo ? targetInfo->name : std::string(targetName)) + "'");
  }
  if (entry.factory == nullptr)
    throw TypeError("type '" + std::string(name) + "' is abstract and cannot be created");
  Erased object = entry.factory();
  // Each step expects the pointer the previous one produced, as a cast to a base can shift the
  // address, so the order matters.
  for (Cast step : cast->second) object = step(object);
  return object;
}

}  // namespace Engine
