#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Injection/Detail/Registration.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Injection/IPostInitializable.h"
#include "Engine/Injection/RegistrationBuilder.h"
#include "Engine/Injection/Resolver.h"

namespace Engine {

/// Collects registrations, then builds the scope. Building makes every
/// registered instance (types are default-constructed), then calls each one's
/// `Construct` in registration order, then the build callbacks, then every
/// entry point's `Initialize`, then every `PostInitialize`, each in registration
/// order. Since everything exists before any `Construct` runs, dependencies may
/// form cycles, as long as `Construct` only keeps what it is given.
class ContainerBuilder {
 public:
  ContainerBuilder() = default;
  ContainerBuilder(const ContainerBuilder&) = delete;
  ContainerBuilder& operator=(const ContainerBuilder&) = delete;

  /// Registers `T`, made by the container, resolvable as `T` unless `As<I>()` says otherwise.
  template <class T>
  RegistrationBuilder<T> Register(Lifetime lifetime = Lifetime::Singleton);
  /// Registers `T` as a single-instance entry point: its initialise, post-initialise
  /// and dispose steps run. Resolvable only through `AsSelf()` or `As<I>()`.
  template <class T>
  RegistrationBuilder<T> RegisterEntryPoint();
  /// Registers an object made elsewhere, resolvable as its type unless `As<I>()` says
  /// otherwise. The container neither injects nor disposes it.
  template <class T>
  RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance);
  /// As above for an object the caller owns and keeps alive while the scope lives.
  template <class T>
  RegistrationBuilder<T> RegisterInstance(T& instance);
  /// Runs `callback` once the scope's objects are injected, before the initialise steps.
  void RegisterBuildCallback(std::function<void(Resolver&)> callback);

  /// Builds the root scope and runs its entry points. A missing dependency throws
  /// `InjectionError`. The builder is spent afterwards.
  std::unique_ptr<Resolver> Build();

 private:
  friend class Resolver;

  template <class T>
  Detail::Registration& Add(Lifetime lifetime);
  std::unique_ptr<Resolver> BuildScope(Resolver* parent);

  std::vector<std::unique_ptr<Detail::Registration>> _registrations;
  std::vector<std::function<void(Resolver&)>> _buildCallbacks;
  bool _built = false;
};

template <class T>
Detail::Registration& ContainerBuilder::Add(Lifetime lifetime) {
  auto registration = std::make_unique<Detail::Registration>();
  registration->type = typeid(T);
  registration->lifetime = lifetime;
  registration->inject = [](Resolver& resolver, const Detail::Erased& object, const Detail::Registration& self) {
    resolver.InjectLayers(*static_cast<T*>(object.get()), &self);
  };
  if constexpr (std::derived_from<T, IDisposable>)
    registration->dispose = [](const Detail::Erased& object) { static_cast<T*>(object.get())->Dispose(); };
  _registrations.push_back(std::move(registration));
  return *_registrations.back();
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::Register(Lifetime lifetime) {
  static_assert(
      std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
      "the container makes registered types with their default constructor: take dependencies in Construct(...)");
  Detail::Registration& registration = Add<T>(lifetime);
  registration.create = [] { return Detail::Erased(std::make_shared<T>()); };
  return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterEntryPoint() {
  static_assert(std::derived_from<T, IInitializable> || std::derived_from<T, IPostInitializable> ||
                    std::derived_from<T, IDisposable>,
                "an entry point implements IInitializable, IPostInitializable or IDisposable");
  RegistrationBuilder<T> builder = Register<T>(Lifetime::Singleton);
  Detail::Registration& registration = *_registrations.back();
  registration.isEntryPoint = true;
  if constexpr (std::derived_from<T, IInitializable>)
    registration.initialize = [](const Detail::Erased& object) { static_cast<T*>(object.get())->Initialize(); };
  if constexpr (std::derived_from<T, IPostInitializable>)
    registration.postInitialize = [](const Detail::Erased& object) { static_cast<T*>(object.get())->PostInitialize(); };
  return builder;
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterInstance(std::shared_ptr<T> instance) {
  Detail::Registration& registration = Add<T>(Lifetime::Singleton);
  registration.dispose = nullptr;  // not the container's to end
  registration.instance = std::move(instance);
  return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterInstance(T& instance) {
  // An owner-less pointer: the caller keeps the object alive.
  return RegisterInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
}

}  // namespace Engine
