/*
 * Runs one scope of the container, from making its objects to disposing them. Build creates
 * everything, then injects, then runs callbacks and entry points. Lookups start at this scope and
 * climb the parents, then InstanceOf picks the shared object or this scope's own, and Upcast turns
 * it into the requested service. _instances answers lookups, while _created keeps the order of
 * creation that injection follows and Dispose reverses.
 */
#include "Engine/Injection/Resolver.h"

#include <cassert>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Detail/TypeNames.h"

namespace Engine {

Resolver::Resolver(Resolver* parent, std::vector<std::unique_ptr<Detail::Registration>> registrations,
                   std::vector<std::function<void(Resolver&)>> buildCallbacks)
    : _parent(parent), _registrations(std::move(registrations)), _buildCallbacks(std::move(buildCallbacks)) {
  // The count lets Dispose assert that no child, which holds a plain pointer to this scope, is
  // still alive.
  if (_parent != nullptr) ++_parent->_children;
  // Registrations of one service stay in registration order, so the last in each list is the one a
  // single lookup returns.
  for (const auto& registration : _registrations)
    for (const auto& service : registration->services) _byService[service.first].push_back(registration.get());
}

Resolver::~Resolver() {
  Dispose();
  if (_parent != nullptr) --_parent->_children;
}

void Resolver::Build() {
  // Everything first, so that `Construct` may meet any instance, cycles included.
  for (const auto& registration : _registrations) {
    // Registered instances are skipped, so this scope never injects or disposes them; InstanceOf
    // takes them straight from the registration.
    if (!registration->create) continue;
    Detail::Erased object = registration->create();
    _instances.emplace(registration.get(), object);
    _created.emplace_back(registration.get(), std::move(object));
  }
  // Scoped services of a parent made while injecting are appended and injected when made.
  const std::size_t made = _created.size();
  for (std::size_t i = 0; i < made; ++i) {
    // The pair is copied, not referenced: injection may append to _created and reallocate it.
    const auto [registration, object] = _created[i];
    registration->inject(*this, object, *registration);
  }
  for (const auto& callback : _buildCallbacks) callback(*this);
  for (const auto& registration : _registrations)
    if (registration->isEntryPoint && registration->initialize)
      registration->initialize(_instances.at(registration.get()));
  for (const auto& registration : _registrations)
    if (registration->isEntryPoint && registration->postInitialize)
      registration->postInitialize(_instances.at(registration.get()));
}

void Resolver::Dispose() {
  if (_disposed) return;
  assert(_children == 0 && "end child scopes before their parent");
  // Set before the dispose steps run, so a nested call returns at once and the destructor does not
  // repeat the work. From here on, resolving trips the asserts.
  _disposed = true;
  // After a Build that threw, this also reaches objects that were made but never injected or
  // initialised, so a Dispose method must cope with that state.
  for (auto it = _created.rbegin(); it != _created.rend(); ++it)
    if (it->first->dispose) it->first->dispose(it->second);
  // What the scope made is let go newest first, as it was disposed: an object whose
  // destructor still uses what it was built with (a last queued save) finds it alive.
  _instances.clear();
  while (!_created.empty()) _created.pop_back();
}

// The child keeps a plain pointer to this scope, which must therefore outlive it. An empty
// configure gives a child with no registrations of its own.
std::unique_ptr<Resolver> Resolver::CreateChild(const std::function<void(ContainerBuilder&)>& configure) {
  ContainerBuilder builder;
  if (configure) configure(builder);
  return builder.BuildScope(this);
}

Resolver::Found Resolver::FindLast(std::type_index service) {
  // The nearest scope that knows the service wins, so a child's registration hides its parent's.
  // The owner is returned too, because singletons live there.
  for (Resolver* scope = this; scope != nullptr; scope = scope->_parent) {
    auto found = scope->_byService.find(service);
    if (found != scope->_byService.end() && !found->second.empty()) return {found->second.back(), scope};
  }
  return {};
}

Detail::Erased Resolver::InstanceOf(const Detail::Registration& registration, Resolver& owner) {
  if (registration.instance) return registration.instance;
  // The owner's Build made all its singletons before injecting any, so the entry exists by the
  // time something resolves it.
  if (registration.lifetime == Lifetime::Singleton) return owner._instances.at(&registration);
  // Scoped: this scope has its own, made and injected on first use.
  if (auto mine = _instances.find(&registration); mine != _instances.end()) return mine->second;
  Detail::Erased object = registration.create();
  // Stored before injection, so a dependency cycle leading back here finds this object instead of
  // making another without end.
  _instances.emplace(&registration, object);
  _created.emplace_back(&registration, object);
  registration.inject(*this, object, registration);
  return object;
}

namespace {
Detail::Erased Upcast(const Detail::Registration& registration, std::type_index service, const Detail::Erased& object) {
  for (const auto& [type, cast] : registration.services)
    if (type == service) return cast(object);
  return nullptr;
}
}  // namespace

Detail::Erased Resolver::TryResolveErased(std::type_index service) {
  assert(!_disposed && "the scope has ended");
  Found found = FindLast(service);
  if (found.registration == nullptr) return nullptr;
  // InstanceOf runs on this scope, not on the owner, so a scoped service registered in a parent
  // gets an instance here.
  return Upcast(*found.registration, service, InstanceOf(*found.registration, *found.owner));
}

Detail::Erased Resolver::ResolveErased(std::type_index service, const Context* context) {
  if (Detail::Erased object = TryResolveErased(service)) return object;
  // Without a context the request came directly, not from a Construct, so there is no dependent
  // type to name.
  if (context == nullptr)
    throw InjectionError("Cannot resolve '" + Detail::TypeNameOf(service) +
                         "': it is not registered in this scope or its parents");
  throw InjectionError("Cannot build '" + Detail::TypeNameOf(context->building) + "': its Construct needs '" +
                       Detail::TypeNameOf(service) + "', which is not registered in this scope or its parents");
}

std::vector<Detail::Erased> Resolver::ResolveAllErased(std::type_index service) {
  assert(!_disposed && "the scope has ended");
  std::vector<Resolver*> chain;
  // Outermost scope first: if the parent registers A and this scope B for one service, the result
  // is A, B, while a single lookup gives B.
  for (Resolver* scope = this; scope != nullptr; scope = scope->_parent) chain.insert(chain.begin(), scope);
  std::vector<Detail::Erased> all;
  for (Resolver* scope : chain) {
    auto found = scope->_byService.find(service);
    if (found == scope->_byService.end()) continue;
    for (const Detail::Registration* registration : found->second)
      all.push_back(Upcast(*registration, service, InstanceOf(*registration, *scope)));
  }
  return all;
}

// Matches by name alone, and the first of two equal names wins; the type only serves the message.
// The reference leads to the value stored in the registration, so changes made through it persist.
// A context without a registration has no parameters and throws.
std::any& Resolver::NamedParameter(const Context& context, std::string_view name, std::type_index type) {
  if (context.registration != nullptr)
    for (const Detail::Parameter& parameter : context.registration->parameters)
      if (parameter.name == name) return parameter.value;
  throw InjectionError("Cannot build '" + Detail::TypeNameOf(context.building) +
                       "': its Construct needs the parameter \"" + std::string(name) + "\" of type '" +
                       Detail::TypeNameOf(type) + "', which its registration does not give (add WithParameter)");
}

void Resolver::ThrowWrongParameter(const Context& context, std::string_view name, std::type_index type) {
  throw InjectionError("Cannot build '" + Detail::TypeNameOf(context.building) + "': its parameter \"" +
                       std::string(name) + "\" does not hold a '" + Detail::TypeNameOf(type) + "'");
}

void Resolver::ThrowByValue(const Context& context, std::type_index type) {
  throw InjectionError(
      "Cannot build '" + Detail::TypeNameOf(context.building) + "': its Construct takes '" + Detail::TypeNameOf(type) +
      "' by value, which only a parameter of its registration can give (take it by reference instead)");
}

}  // namespace Engine
