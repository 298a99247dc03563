/*
 * Holds the factories as a list of name and object pairs and finds them by comparing type names.
 * SetFactory and GetFactory both build the key with ClassName, so an entry is reached only through
 * the exact type it was entered under. After a read, Serialize checks that keys and objects agree
 * with the type registry.
 */
#include "Factories/Basics/FactoriesConfig.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Factories {

std::vector<std::shared_ptr<IFactory>> FactoriesConfig::Factories() const {
  std::vector<std::shared_ptr<IFactory>> factories;
  factories.reserve(_factories.size());
  for (const auto& entry : _factories) factories.push_back(entry.second);
  return factories;
}

std::string FactoriesConfig::ClassName(const std::type_info& type) {
  const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type);
  return info ? info->name : std::string(type.name());
}

std::string FactoriesConfig::ShortName(const std::type_info& type) {
  const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type);
  return info ? std::string(info->ClassName()) : std::string(type.name());
}

// The linear search keeps the table's order: with entries A and B, setting A again swaps the
// object at index 0, while a new name C goes to index 2.
void FactoriesConfig::SetEntry(std::string name, std::shared_ptr<IFactory> factory) {
  auto found =
      std::find_if(_factories.begin(), _factories.end(), [&](const Entry& entry) { return entry.first == name; });
  if (found != _factories.end())
    found->second = std::move(factory);
  else
    _factories.emplace_back(std::move(name), std::move(factory));
}

void FactoriesConfig::Serialize(Engine::JsonArchive& archive) {
  archive.PairsField("_factories", _factories);
  if (!archive.IsReading()) return;
  const Engine::TypeRegistry& registry = archive.Registry();
  for (std::size_t i = 0; i < _factories.size(); ++i) {
    const auto& [key, factory] = _factories[i];
    const Engine::TypeInfo* info = registry.Find(key);
    const std::string where = "\"_factories\" entry " + std::to_string(i);
    // This check comes first because the next one reads info->type, and it relies on Fail not
    // returning. An entry with a null factory passes the second check, as there is no object to
    // compare.
    if (info == nullptr)
      archive.Fail("expected " + where + " to name a registered factory class, found \"" + key + "\"");
    if (factory && !registry.IsA(typeid(*factory), info->type))
      archive.Fail(
          "expected " + where + " to hold a " + std::string(info->ClassName()) + ", found " +
          std::string(registry.FindOf(*factory) ? registry.FindOf(*factory)->ClassName() : "an unregistered class"));
  }
}

}  // namespace Implementations::Factories
