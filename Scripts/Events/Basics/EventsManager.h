#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "Events/Basics/IEventObserver.h"
#include "Events/Basics/ReferenceEvent.h"
#include "Events/Basics/Subscriber.h"

namespace Implementations::Events {

/// The run's synchronous event bus, keyed by the static type of the event.
///
/// Dispatch walks a copy of the subscriber list taken when `Fire` starts, in
/// subscription order: a handler added during a dispatch is first called by the
/// next one, a removed one is still called if not yet reached. Events fired by a
/// handler are dispatched at once. A handler that throws stops the dispatch and
/// the exception reaches the caller of `Fire`.
///
/// Every `Subscribe` refuses a handler that cannot be called (an empty callable,
/// a null object or member function) with `std::invalid_argument` naming the
/// event type, so that a broken subscription never reaches a dispatch.
class EventsManager {
 public:
  /// Subscribes a member function that receives the event.
  template <class T, class C>
  void Subscribe(C* object, void (C::*method)(T&));
  /// Subscribes a member function that takes no argument.
  template <class T, class C>
  void Subscribe(C* object, void (C::*method)());
  /// Removes the first subscription made with the same object and function.
  template <class T, class C>
  void Unsubscribe(C* object, void (C::*method)(T&));
  template <class T, class C>
  void Unsubscribe(C* object, void (C::*method)());

  /// Subscribes a callable; the token is its identity for `Unsubscribe`.
  template <class T>
  Engine::SubscriptionToken Subscribe(std::function<void(T&)> handler);
  template <class T>
  Engine::SubscriptionToken SubscribeWithoutArgument(std::function<void()> handler);
  /// Removes the subscription of the token.
  template <class T>
  void Unsubscribe(Engine::SubscriptionToken token);

  /// Dispatches the event to the subscriptions of exactly its static type.
  /// Value records reach each handler as a copy; reference records (derived
  /// from `ReferenceEvent`) are the caller's own object, shared by every handler.
  template <class E>
  void Fire(E&& event);

  /// Sets the one observer that sees every fired event first (null for none); the
  /// caller keeps it alive while it is set.
  void SetObserver(IEventObserver* observer) { _observer = observer; }
  IEventObserver* Observer() const { return _observer; }

  /// Number of subscriptions of `T` (for diagnostics and tests).
  template <class T>
  std::size_t SubscriberCount() const;

 private:
  using List = std::vector<Subscriber>;

  template <class T>
  void Add(Subscriber subscriber);
  template <class T>
  void Remove(const Subscriber::Identity& identity);
  template <class T, class C, class M>
  static Subscriber::Identity MethodIdentity(C* object, M method, bool typed);
  template <class T, class H>
  static std::function<void(void*)> Wrap(H handler);
  /// Throws `std::invalid_argument` naming the event type and what is missing.
  [[noreturn]] static void RefuseHandler(const std::type_info& event, const char* what);

  std::unordered_map<std::type_index, List> _eventsDictionary;
  std::uint64_t _lastToken = 0;
  IEventObserver* _observer = nullptr;
};

template <class T, class C, class M>
Subscriber::Identity EventsManager::MethodIdentity(C* object, M method, bool typed) {
  Subscriber::Identity identity;
  identity.object = object;
  identity.method = typeid(M);
  static_assert(sizeof(M) <= sizeof(identity.methodBits), "member function pointer too large");
  std::memcpy(identity.methodBits, &method, sizeof(M));
  identity.typed = typed;
  return identity;
}

template <class T, class H>
std::function<void(void*)> EventsManager::Wrap(H handler) {
  return [handler = std::move(handler)](void* raw) {
    T& original = *static_cast<T*>(raw);
    if constexpr (std::is_base_of_v<ReferenceEvent, T>) {
      handler(original);
    } else {
      // Value records reach every handler as a copy of what was fired.
      T copy = original;
      handler(copy);
    }
  };
}

template <class T>
void EventsManager::Add(Subscriber subscriber) {
  _eventsDictionary[typeid(T)].push_back(std::move(subscriber));
}

template <class T>
void EventsManager::Remove(const Subscriber::Identity& identity) {
  auto found = _eventsDictionary.find(typeid(T));
  if (found == _eventsDictionary.end()) return;
  List& list = found->second;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->identifier == identity) {
      list.erase(it);
      return;
    }
  }
}

template <class T, class C>
void EventsManager::Subscribe(C* object, void (C::*method)(T&)) {
  if (!object || !method) RefuseHandler(typeid(T), object ? "a null member function" : "a null object");
  Add<T>(Subscriber{Wrap<T>([object, method](T& event) { (object->*method)(event); }),
                    MethodIdentity<T>(object, method, true)});
}

template <class T, class C>
void EventsManager::Subscribe(C* object, void (C::*method)()) {
  if (!object || !method) RefuseHandler(typeid(T), object ? "a null member function" : "a null object");
  Add<T>(Subscriber{[object, method](void*) { (object->*method)(); }, MethodIdentity<T>(object, method, false)});
}

template <class T, class C>
void EventsManager::Unsubscribe(C* object, void (C::*method)(T&)) {
  Remove<T>(MethodIdentity<T>(object, method, true));
}

template <class T, class C>
void EventsManager::Unsubscribe(C* object, void (C::*method)()) {
  Remove<T>(MethodIdentity<T>(object, method, false));
}

template <class T>
Engine::SubscriptionToken EventsManager::Subscribe(std::function<void(T&)> handler) {
  if (!handler) RefuseHandler(typeid(T), "an empty handler");
  Subscriber::Identity identity;
  identity.token = ++_lastToken;
  identity.typed = true;
  Add<T>(Subscriber{Wrap<T>(std::move(handler)), identity});
  return Engine::SubscriptionToken{identity.token};
}

template <class T>
Engine::SubscriptionToken EventsManager::SubscribeWithoutArgument(std::function<void()> handler) {
  if (!handler) RefuseHandler(typeid(T), "an empty handler");
  Subscriber::Identity identity;
  identity.token = ++_lastToken;
  Add<T>(Subscriber{[handler = std::move(handler)](void*) { handler(); }, identity});
  return Engine::SubscriptionToken{identity.token};
}

template <class T>
void EventsManager::Unsubscribe(Engine::SubscriptionToken token) {
  auto found = _eventsDictionary.find(typeid(T));
  if (found == _eventsDictionary.end()) return;
  List& list = found->second;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->identifier.token == token.value && token.value != 0) {
      list.erase(it);
      return;
    }
  }
}

template <class E>
void EventsManager::Fire(E&& event) {
  using T = std::remove_cvref_t<E>;
  if (_observer) _observer->OnEventFired(typeid(T), static_cast<const void*>(&event));
  auto found = _eventsDictionary.find(typeid(T));
  if (found == _eventsDictionary.end()) return;
  const List snapshot = found->second;
  T& target = const_cast<T&>(static_cast<const T&>(event));
  for (const Subscriber& subscriber : snapshot) subscriber.Callback(&target);
}

template <class T>
std::size_t EventsManager::SubscriberCount() const {
  auto found = _eventsDictionary.find(typeid(T));
  return found == _eventsDictionary.end() ? 0 : found->second.size();
}

}  // namespace Implementations::Events
