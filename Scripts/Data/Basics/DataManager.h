#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Data/Basics/DataUpdateHandler.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Implementations::Data {

/// A scene component or scene object: held by the registry through its weak handle.
template <class T>
concept SceneData = std::derived_from<T, Engine::Component> || std::same_as<T, Engine::GameObject>;

/// The scene-object registry: components publish shared objects (the player's unit, cameras,
/// scanners, paths, controllers) under a type and a string id, and others look them up or ask
/// to be told when something is published there later. The type is always the type argument,
/// never the object's run-time class; a class that names an interface it implements as
/// `DataInterface` is published, notified and reset under that interface as well, so a
/// feature that may not know the class reads it by the interface. Entries hold weak references, so an object destroyed
/// with its scene reads as absent until something new is published under its type and id.
/// One instance for the run; main thread only.
class DataManager {
 public:
  DataManager() = default;
  // One registry for the run: it is shared by reference, never copied.
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  /// The object published under (T, id), or null when there is none or it was destroyed.
  /// The pointer is for the current call; keep a handle to hold on to it.
  template <class T>
  T* GetData(std::string_view id) const {
    const Entry* entry = FindEntry(typeid(T), id);
    return entry != nullptr && entry->isAlive() ? static_cast<T*>(entry->object) : nullptr;
  }

  /// Subscribes `handler` to (T, id), then returns what is published there now.
  template <class T>
  T* GetData(std::string_view id, DataUpdateHandler<T> handler) {
    SubscribeToDataUpdates<T>(id, std::move(handler));
    return GetData<T>(id);
  }

  /// Publishes a scene component or object under (T, id), replacing what was there, then
  /// calls the handlers of (T, id) in subscription order with it.
  template <SceneData T>
  void SetData(std::string_view id, T* object) {
    StoreEntry(typeid(T), id, Entry{object, LivenessOf(object)});
    if constexpr (requires { typename T::DataInterface; }) {
      using Interface = typename T::DataInterface;
      Interface* asInterface = object;
      StoreEntry(typeid(Interface), id, Entry{asInterface, LivenessOf(object)});
      Notify<T>(id, object);
      Notify<Interface>(id, asInterface);
    } else {
      Notify<T>(id, object);
    }
  }
  /// Publishes any other shared object (an asset) under (T, id); it reads as absent once
  /// every owner has let go of it.
  template <class T>
  requires(!SceneData<T>) void SetData(std::string_view id, const std::shared_ptr<T>& object) {
    std::weak_ptr<T> weak = object;
    StoreEntry(typeid(T), id, Entry{object.get(), [weak] { return !weak.expired(); }});
    Notify<T>(id, object.get());
  }

  /// Removes the entry of (T, id) if there is one; handlers are not told.
  template <class T>
  void ResetData(std::string_view id) {
    EraseEntry(typeid(T), id);
    if constexpr (requires { typename T::DataInterface; }) EraseEntry(typeid(typename T::DataInterface), id);
  }

  /// Makes sure (T, id) has a handler list and appends `handler` to it when present.
  /// Subscribing the same handler twice calls it twice.
  template <class T>
  void SubscribeToDataUpdates(std::string_view id, DataUpdateHandler<T> handler) {
    std::vector<DataUpdateHandler<T>>& list = HandlersOf<T>(id);
    if (handler) list.push_back(std::move(handler));
  }

  /// Removes the first handler of (T, id) equal to `handler`, if any.
  template <class T>
  void UnsubscribeToDataUpdates(std::string_view id, const DataUpdateHandler<T>& handler) {
    std::vector<DataUpdateHandler<T>>* list = FindHandlers<T>(id);
    if (list == nullptr) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (*it == handler) {
        list->erase(it);
        return;
      }
    }
  }

 private:
  struct Entry {
    void* object = nullptr;         // a T*, T being the type key of the map holding the entry
    std::function<bool()> isAlive;  // false once the object is destroyed or released
  };

  struct HandlerListBase {
    virtual ~HandlerListBase() = default;
  };
  template <class T>
  struct HandlerList : HandlerListBase {
    std::vector<DataUpdateHandler<T>> handlers;
  };

  // Lets the maps be searched with a string_view without making a string.
  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
  };
  template <class V>
  using ById = std::unordered_map<std::string, V, IdHash, std::equal_to<>>;

  template <class T>
  static std::function<bool()> LivenessOf(T* object) {
    if (object == nullptr) return [] { return false; };
    if constexpr (std::same_as<T, Engine::GameObject>) {
      return [handle = object->Handle()] { return handle.IsValid(); };
    } else {
      return [handle = static_cast<Engine::Component*>(object)->Handle()] { return handle.IsValid(); };
    }
  }

  template <class T>
  std::vector<DataUpdateHandler<T>>* FindHandlers(std::string_view id) {
    HandlerListBase* list = FindList(typeid(T), id);
    return list != nullptr ? &static_cast<HandlerList<T>&>(*list).handlers : nullptr;
  }

  template <class T>
  std::vector<DataUpdateHandler<T>>& HandlersOf(std::string_view id) {
    if (std::vector<DataUpdateHandler<T>>* found = FindHandlers<T>(id)) return *found;
    return static_cast<HandlerList<T>&>(AddList(typeid(T), id, std::make_unique<HandlerList<T>>())).handlers;
  }

  const Entry* FindEntry(std::type_index type, std::string_view id) const;
  void StoreEntry(std::type_index type, std::string_view id, Entry entry);
  void EraseEntry(std::type_index type, std::string_view id);
  HandlerListBase* FindList(std::type_index type, std::string_view id) const;
  HandlerListBase& AddList(std::type_index type, std::string_view id, std::unique_ptr<HandlerListBase> list);

  template <class T>
  void Notify(std::string_view id, T* object) {
    const std::vector<DataUpdateHandler<T>>* list = FindHandlers<T>(id);
    if (list == nullptr || list->empty()) return;
    // A copy: a handler may subscribe or unsubscribe under this type and id while it runs.
    const std::vector<DataUpdateHandler<T>> snapshot = *list;
    for (const DataUpdateHandler<T>& handler : snapshot) handler(object);
  }

  std::unordered_map<std::type_index, ById<Entry>> _datas;
  std::unordered_map<std::type_index, ById<std::unique_ptr<HandlerListBase>>> _actions;
};

}  // namespace Implementations::Data
