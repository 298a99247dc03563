#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Data {

/// A scene component that publishes one object of its scene in the registry, under the type
/// T and its authored id, when the scene's injection constructs it (through `IInjectable`, so
/// a provider held as a component is injected as what it is). It never withdraws it; the
/// entry reads as absent once the object is destroyed.
template <std::derived_from<Engine::Component> T>
class DataProvider : public Engine::Component, public Engine::Injectable<DataProvider<T>> {
 public:
  /// Keeps the registry and publishes the object under (T, id).
  void Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    _dataManager->SetData<T>(_id, _object.Get());
  }

  /// Sets the authored fields: the registry id and the object to publish.
  void Set(std::string id, T* object) {
    _id = std::move(id);
    _object = Engine::ComponentHandle<T>(object);
  }

  const std::string& Id() const { return _id; }

  /// Authored fields: "_id" and "_object", a reference to a component of the same file.
  void Serialize(Engine::JsonArchive& archive) override {
    archive.Field("_id", _id);
    archive.Field("_object", _object);
  }

 private:
  std::string _id;                      // the registry id
  Engine::ComponentHandle<T> _object;   // the object to publish
  DataManager* _dataManager = nullptr;  // the run's registry, set by Construct
};

}  // namespace Implementations::Data
