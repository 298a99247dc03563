#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Vocabulary/Interfaces/IFactory.h"

namespace Implementations::Factories {

/// The table of the run's factories: one entry per factory class, in authored order.
/// Content form: "_factories" in the Key/Value pair form, each key the "$type" name
/// of a class and each value a factory of that class (or null).
class FactoriesConfig : public Engine::Registered<FactoriesConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.FactoriesConfig, Game";

  using Entry = std::pair<std::string, std::shared_ptr<IFactory>>;

  /// The factory of the entry whose class is exactly T (a base or derived class
  /// does not match); null when that entry holds none. Throws `std::logic_error`
  /// "No factory available with type {T}" when no entry is of T, and when the
  /// entry's object is not a T.
  template <class T>
  std::shared_ptr<T> GetFactory() const {
    const std::string name = ClassName(typeid(T));
    for (const auto& [key, factory] : _factories) {
      if (key != name) continue;
      if (!factory) return nullptr;
      auto typed = std::dynamic_pointer_cast<T>(factory);
      if (!typed) throw std::logic_error("The factory registered under " + ClassName(typeid(T)) + " is not one");
      return typed;
    }
    throw std::logic_error("No factory available with type " + ShortName(typeid(T)));
  }

  /// A new list of the table's factory objects, in table order (null entries included).
  std::vector<std::shared_ptr<IFactory>> Factories() const;

  /// Enters `factory` under the registered class T; replaces an entry of T.
  template <class T>
  void SetFactory(std::shared_ptr<T> factory) {
    SetEntry(ClassName(typeid(T)), std::move(factory));
  }

  /// Reads or writes "_factories". A read refuses a key that names no registered
  /// class, a key given twice, and a factory that is not of its key's class.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  /// The registered "$type" name of a class, or its compiler name when unregistered.
  static std::string ClassName(const std::type_info& type);
  /// "Namespace.Class" of a registered class, or its compiler name.
  static std::string ShortName(const std::type_info& type);
  void SetEntry(std::string name, std::shared_ptr<IFactory> factory);

  std::vector<Entry> _factories;
};

}  // namespace Implementations::Factories
