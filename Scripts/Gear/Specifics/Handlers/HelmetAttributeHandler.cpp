/*
 * Dresses a head from item data: asset keys are read, the hair and mesh holders without a key are
 * settled at once, and the remaining keys start asynchronous loads whose callbacks fill the
 * holders later. Each call of ApplyLook takes a new number from the shared counter, and a callback
 * acts only while its number is still the latest and the handler exists. A slow load for an
 * earlier hat therefore cannot overwrite a later one, whatever order the loads finish in.
 */
#include "Gear/Specifics/Handlers/HelmetAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/ItemMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/OutlineMeshAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Gear {

void HelmetAttributeHandler::SetLook(Engine::Renderer* renderer, Engine::MeshFilter* meshFilter,
                                     Engine::MeshFilter* outlineMeshFilter, Engine::GameObject* hair) {
  // Handles are kept instead of raw pointers, so a part destroyed later is found missing when a
  // look is applied. A null hair needs its own branch because Handle() is called on the object
  // itself.
  _renderer = Engine::ComponentHandle<Engine::Renderer>(renderer);
  _meshFilter = Engine::ComponentHandle<Engine::MeshFilter>(meshFilter);
  _outlineMeshFilter = Engine::ComponentHandle<Engine::MeshFilter>(outlineMeshFilter);
  _hair = hair ? hair->Handle() : Engine::ObjectHandle();
}

namespace {

// Loads `key` as a T into `reference` (replacing its earlier load) and hands it to `apply`
// once loaded, unless `current()` says a newer look came meanwhile.
template <class T, class Apply, class Current>
void LoadInto(Engine::AssetReference& reference, const std::string& key, const std::string& hat, Current current,
              Apply apply) {
  reference.ReleaseAsset();
  reference = Engine::AssetReference(key);
  Engine::Operation<std::shared_ptr<T>> load = reference.LoadAssetAsync<T>();
  // The callback captures the load by value, so it can still read the outcome after the reference
  // has moved on to another key. Asking current() first also keeps a failed load of an overtaken
  // hat out of the log.
  load.OnCompleted([load, key, hat, current, apply] {
    if (!current()) return;
    if (!load.Succeeded()) {
      Engine::Log::Error("The hat \"{}\" cannot show \"{}\": {}", hat, key, load.Error());
      return;
    }
    apply(load.Result());
  });
}

// Null item data and a missing attribute both give an empty key, which ApplyLook treats as nothing
// to show.
template <class TAttribute>
std::string KeyOf(const Fundamentals::IAttributable* itemData) {
  const auto attribute = itemData ? itemData->GetAttribute<Fundamentals::StaticsTag, TAttribute>() : nullptr;
  return attribute ? attribute->AssetKey() : std::string();
}

}  // namespace

void HelmetAttributeHandler::ApplyLook(const Fundamentals::IAttributable* itemData) {
  // If hat A takes number 1 and hat B number 2 before A's mesh arrives, A's callback compares 2
  // with 1 and stops.
  const unsigned look = ++_look;
  const Engine::ComponentHandle<HelmetAttributeHandler> self(this);
  // IsValid must come before Get, since the handler may be destroyed while a load is running.
  const auto current = [self, look] { return self.IsValid() && self.Get()->_look == look; };
  const auto id = itemData ? itemData->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>() : nullptr;
  const std::string hat = id ? id->Value() : std::string();
  const std::string mesh = KeyOf<Fundamentals::ItemMeshAttribute>(itemData);
  // An outline is used only along with a mesh; without one its key is dropped, so the outline
  // holder is emptied too.
  const std::string outline = mesh.empty() ? std::string() : KeyOf<Fundamentals::OutlineMeshAttribute>(itemData);
  const std::string material = KeyOf<Fundamentals::MaterialAttribute>(itemData);
  if (Engine::GameObject* hair = _hair.Get()) hair->SetActive(mesh.empty());
  if (Engine::MeshFilter* filter = _meshFilter.Get(); filter && mesh.empty()) filter->SetSharedMesh(nullptr);
  if (Engine::MeshFilter* filter = _outlineMeshFilter.Get(); filter && outline.empty()) filter->SetSharedMesh(nullptr);
  // The apply callbacks below use self.Get() unchecked because LoadInto has already asked
  // current(), which covers the handler's validity. The holder inside it is looked up again, as it
  // can vanish separately.
  if (!mesh.empty() && _meshFilter.IsValid())
    LoadInto<Engine::Mesh>(_meshAsset, mesh, hat, current, [self](std::shared_ptr<Engine::Mesh> loaded) {
      if (Engine::MeshFilter* filter = self.Get()->_meshFilter.Get()) filter->SetSharedMesh(std::move(loaded));
    });
  if (!outline.empty() && _outlineMeshFilter.IsValid())
    LoadInto<Engine::Mesh>(_outlineAsset, outline, hat, current, [self](std::shared_ptr<Engine::Mesh> loaded) {
      if (Engine::MeshFilter* filter = self.Get()->_outlineMeshFilter.Get()) filter->SetSharedMesh(std::move(loaded));
    });
  if (!material.empty() && _renderer.IsValid())
    LoadInto<Engine::Material>(_materialAsset, material, hat, current,
                               [self](std::shared_ptr<Engine::Material> loaded) {
                                 Engine::Renderer* renderer = self.Get()->_renderer.Get();
                                 if (!renderer) return;
                                 // The list is edited as a copy and set back whole, so later slots
                                 // keep their materials: [A, B] becomes [new, B]. An empty list
                                 // first gets one slot, because front() on an empty vector is
                                 // undefined.
                                 std::vector<std::shared_ptr<Engine::Material>> materials = renderer->Materials();
                                 if (materials.empty()) materials.emplace_back();
                                 materials.front() = std::move(loaded);
                                 renderer->SetMaterials(materials);
                               });
}

void HelmetAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  GarmentAttributeHandler::Serialize(archive);
  archive.Field("_renderer", _renderer);
  archive.Field("_meshFilter", _meshFilter);
  archive.Field("_outlineMeshFilter", _outlineMeshFilter);
  archive.Field("_hair", _hair);
}

}  // namespace Implementations::Gear
