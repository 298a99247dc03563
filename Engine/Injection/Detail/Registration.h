#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class Resolver;

/// How many instances a registration makes.
enum class Lifetime {
  Singleton,  ///< one, made by the scope that registers it and shared by its child scopes
  Scoped,     ///< one per scope: a child scope that resolves it makes its own
};

namespace Detail {

using Erased = std::shared_ptr<void>;

/// A value bound to a name for one registration's `Construct`.
struct Parameter {
  std::string name;
  mutable std::any value;  // handed out by reference to `Construct`
};

/// One registration as the container keeps it, with its type erased.
struct Registration {
  std::type_index type = typeid(void);
  Lifetime lifetime = Lifetime::Singleton;
  bool isEntryPoint = false;
  bool asSelf = false;
  std::vector<std::pair<std::type_index, std::function<Erased(const Erased&)>>> services;  ///< with up-casts
  std::function<Erased()> create;  ///< null for a registered instance
  Erased instance;                 ///< the registered instance, if any
  std::function<void(Resolver&, const Erased&, const Registration&)> inject;
  std::function<void(const Erased&)> initialize;
  std::function<void(const Erased&)> postInitialize;
  std::function<void(const Erased&)> dispose;
  std::vector<Parameter> parameters;
};

}  // namespace Detail
}  // namespace Engine
