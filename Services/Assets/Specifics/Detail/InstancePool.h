#pragma once

#include <algorithm>
#include <cassert>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Services/Assets/Basics/AssetKind.h"
#include "Services/Assets/Basics/IAssetInstance.h"

namespace Services::Assets::Detail {

/// The pools of an instantiate provider: returned instances per asset key, in
/// the order they came back; the instances in use, each charged to the contract
/// whose request made it (its owner); and the revoked contracts that still
/// have objects out (waiting). A returned instance whose owner waits is
/// destroyed instead of pooled. Instances destroyed elsewhere (with their
/// scene) are dropped and their owner's count falls, so a destroyed object is
/// never handed out and a waiting contract is not kept waiting by it.
template <class Contract>
class InstancePool {
 public:
  using ContractPtr = std::shared_ptr<Contract>;

  /// How the provider counts and ends the objects of a contract.
  struct Hooks {
    int (*count)(const Contract&) = nullptr;
    void (*setCount)(Contract&, int) = nullptr;
    /// Ends a live object made for the contract.
    void (*destroy)(Contract&, Engine::GameObject& root) = nullptr;
    /// Settles an object of the contract that was destroyed elsewhere.
    void (*forget)(Contract&, const std::string& key) = nullptr;
  };

  enum class Taken {
    Instance,   ///< an instance left the pool and is in use again
    Empty,      ///< the key's pool holds no live instance
    WrongKind,  ///< the first pooled instance is not of the requested kind; it stays pooled
  };

  explicit InstancePool(Hooks hooks) : _hooks(hooks) {}
  ~InstancePool() {
    // Instances that outlive the provider must not call back into it.
    for (auto& [id, record] : _inUse) StopListening(record);
  }
  InstancePool(const InstancePool&) = delete;
  InstancePool& operator=(const InstancePool&) = delete;

  bool HasPool(const std::string& key) const { return _assetsInstances.contains(key); }
  void EnsurePool(const std::string& key) { _assetsInstances.try_emplace(key); }
  /// Pooled instances of a key, the destroyed ones included until they are dropped.
  std::size_t PooledCount(const std::string& key) const {
    auto found = _assetsInstances.find(key);
    return found == _assetsInstances.end() ? 0 : found->second.size();
  }
  bool IsWaiting(const Contract& contract) const {
    return std::any_of(_assetsContractsReleaseQueue.begin(), _assetsContractsReleaseQueue.end(),
                       [&](const ContractPtr& waiting) { return waiting.get() == &contract; });
  }

  /// Takes the first live pooled instance of `key` when it is of `kind` and
  /// listens to it again; `taken` receives its component. Nothing moves.
  Taken Take(const std::string& key, const AssetKind& kind, Engine::Component*& taken) {
    taken = nullptr;
    std::deque<Record>& pool = _assetsInstances[key];
    while (!pool.empty() && !pool.front().IsAlive()) {
      Record dead = std::move(pool.front());
      pool.pop_front();
      Forget(dead);
    }
    if (pool.empty()) return Taken::Empty;
    Engine::Component* component = pool.front().instance.Get();
    if (kind.form != AssetKind::Form::Component || !kind.isComponent(*component)) return Taken::WrongKind;
    Record record = std::move(pool.front());
    pool.pop_front();
    Listen(record, *dynamic_cast<IAssetInstance*>(component));
    const Engine::ComponentHandle<Engine::Component> id = record.instance;
    _inUse.emplace(id, std::move(record));
    taken = component;
    return Taken::Instance;
  }

  /// Starts listening to a new instance, in use and charged to `owner`.
  void AddInUse(const std::string& key, Engine::Component& component, IAssetInstance& instance, ContractPtr owner) {
    Record record{key, component.Handle(), instance.AssetObject().Handle(), std::move(owner), {}};
    Listen(record, instance);
    const Engine::ComponentHandle<Engine::Component> id = record.instance;
    _inUse.emplace(id, std::move(record));
  }

  /// The return of an instance in use: pooled (deactivated where it is), or
  /// destroyed when its owner waits. An instance of a key without a pool (made
  /// on the non-pooled path) stays as it is; one not in use is ignored.
  void Release(const Engine::ComponentHandle<Engine::Component>& id) {
    auto found = _inUse.find(id);
    if (found == _inUse.end() || !HasPool(found->second.key)) return;
    Record record = std::move(found->second);
    _inUse.erase(found);
    // Stop listening first: an instance that releases itself when disabled must not come back here.
    StopListening(record);
    if (!record.IsAlive()) {
      Forget(record);
      return;
    }
    Engine::GameObject& root = *record.root.Get();
    if (IsWaiting(*record.owner)) {
      SweepDestroyedInUse();
      Decrement(*record.owner);
      _hooks.destroy(*record.owner, root);
      SettleWaiting(record.owner);
      return;
    }
    root.SetActive(false);
    _assetsInstances[record.key].push_back(std::move(record));
  }

  /// Revokes `owner`: its pooled instances are destroyed now; when it still has
  /// objects out it waits (once, however often it is revoked) and each of them
  /// is destroyed on its return.
  void Revoke(const ContractPtr& owner) {
    SweepDestroyedInUse();
    for (auto& [key, list] : _assetsInstances) {
      for (auto it = list.begin(); it != list.end();) {
        if (it->owner != owner) {
          ++it;
          continue;
        }
        Record record = std::move(*it);
        it = list.erase(it);
        if (record.IsAlive()) {
          Decrement(*owner);
          _hooks.destroy(*owner, *record.root.Get());
        } else {
          Forget(record);
        }
      }
    }
    if (_hooks.count(*owner) > 0) {
      if (!IsWaiting(*owner)) _assetsContractsReleaseQueue.push_back(owner);
    } else {
      SettleWaiting(owner);
    }
  }

 private:
  struct Record {
    std::string key;
    Engine::ComponentHandle<Engine::Component> instance;
    Engine::ObjectHandle root;
    ContractPtr owner;                   // charged for the object
    Engine::SubscriptionToken released;  // set while in use

    bool IsAlive() const { return instance.IsValid() && root.IsValid(); }
  };

  void Listen(Record& record, IAssetInstance& instance) {
    record.released = instance.OnReleased().Subscribe(
        [this, id = record.instance](IAssetInstance&) { Release(id); },
        [alive = std::weak_ptr<int>(_alive)] { return !alive.expired(); });
  }

  void StopListening(Record& record) {
    // A destroyed instance is not reachable any more; its event goes with it.
    if (Engine::Component* component = record.instance.Get())
      if (auto* instance = dynamic_cast<IAssetInstance*>(component)) instance->OnReleased().Unsubscribe(record.released);
    record.released = {};
  }

  void Decrement(Contract& owner) {
    const int count = _hooks.count(owner);
    assert(count > 0 && "a contract counts fewer objects than its provider made for it");
    _hooks.setCount(owner, count - 1);
  }

  void Forget(Record& record) {
    Decrement(*record.owner);
    _hooks.forget(*record.owner, record.key);
    SettleWaiting(record.owner);
  }

  void SettleWaiting(const ContractPtr& owner) {
    if (_hooks.count(*owner) > 0) return;
    std::erase_if(_assetsContractsReleaseQueue, [&](const ContractPtr& waiting) { return waiting == owner; });
  }

  void SweepDestroyedInUse() {
    for (auto it = _inUse.begin(); it != _inUse.end();) {
      if (it->second.IsAlive()) {
        ++it;
        continue;
      }
      Record record = std::move(it->second);
      it = _inUse.erase(it);
      Forget(record);
    }
  }

  Hooks _hooks;
  std::unordered_map<std::string, std::deque<Record>> _assetsInstances;      // pools per key
  std::unordered_map<Engine::ComponentHandle<Engine::Component>, Record> _inUse;
  std::vector<ContractPtr> _assetsContractsReleaseQueue;                     // waiting contracts, each once
  std::shared_ptr<int> _alive = std::make_shared<int>(0);                    // liveness of the subscriptions
};

}  // namespace Services::Assets::Detail
