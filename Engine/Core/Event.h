#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Identifies one subscription of an `Event`. Zero means none.
struct SubscriptionToken {
  std::uint64_t value = 0;

  explicit operator bool() const { return value != 0; }
  friend bool operator==(SubscriptionToken, SubscriptionToken) = default;
};

/// A typed multicast event.
///
/// Dispatch walks a snapshot of the subscriber list taken when the raise starts,
/// in subscription order: a handler added or removed during a dispatch takes
/// effect from the next raise. Raises from inside a handler are dispatched at
/// once. An exception thrown by a handler stops the dispatch and reaches the
/// raiser. The same callable may be subscribed several times; each subscription
/// has its own token and one `Unsubscribe` removes one.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  /// Answers whether the subscriber's owner still exists; a dead one is skipped.
  using Liveness = std::function<bool()>;

  Event() = default;
  // Subscribers belong to the object that owns the event: copies start empty.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  /// Adds a handler at the end of the list and returns its token.
  SubscriptionToken Subscribe(Handler handler, Liveness isAlive = {}) {
    List& list = Writable();
    SubscriptionToken token{++_lastToken};
    list.push_back(Entry{token, std::make_shared<Handler>(std::move(handler)), std::move(isAlive)});
    return token;
  }

  /// Removes the subscription of the token; an unknown token does nothing.
  void Unsubscribe(SubscriptionToken token) {
    if (!_subscribers || !token) return;
    for (std::size_t i = 0; i < _subscribers->size(); ++i) {
      if ((*_subscribers)[i].token == token) {
        List& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (list.empty()) _subscribers.reset();
        return;
      }
    }
  }

  /// Removes every subscription.
  void Clear() { _subscribers.reset(); }

  bool HasSubscribers() const { return _subscribers && !_subscribers->empty(); }
  std::size_t SubscriberCount() const { return _subscribers ? _subscribers->size() : 0; }

  /// Calls every handler of the snapshot in subscription order.
  void Raise(Args... args) const {
    if (!_subscribers) return;
    // Holding the list keeps it alive even if a handler replaces it.
    std::shared_ptr<const List> snapshot = _subscribers;
    for (const Entry& entry : *snapshot) {
      if (entry.isAlive && !entry.isAlive()) continue;
      (*entry.handler)(args...);
    }
  }

  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    SubscriptionToken token;
    std::shared_ptr<Handler> handler;
    Liveness isAlive;
  };
  using List = std::vector<Entry>;

  // The list to change: edited in place unless a dispatch holds it as its
  // snapshot, in which case the change goes to a fresh copy.
  List& Writable() {
    if (!_subscribers) _subscribers = std::make_shared<List>();
    else if (_subscribers.use_count() > 1) _subscribers = std::make_shared<List>(*_subscribers);
    return *_subscribers;
  }

  std::shared_ptr<List> _subscribers;
  std::uint64_t _lastToken = 0;
};

}  // namespace Engine
