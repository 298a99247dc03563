/*
 * Carries a character id through to the renderer in two steps. `Initialize` looks up the
 * definition and copies its values into the unit's attributes; the change events of the mesh and
 * material attributes then call `ApplyMesh` and `ApplyMaterial`. `Initialize` never touches the
 * renderer itself, so the subscriptions made in `OnEnable` are what join the steps, and
 * `OnDisable` ends them.
 */
#include "Characters/Specifics/Handlers/CharacterAttributeHandler.h"

#include <vector>

#include "Characters/Specifics/Tags/CharactersTag.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Parts/ISkinnedMeshRenderer.h"

namespace Implementations::Characters {

using Fundamentals::IAttribute;
using Fundamentals::MaterialAttribute;
using Fundamentals::MeshAttribute;

void CharacterAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  // Looked up again at a later enable only while none has been found.
  if (!_characterAttribute) _characterAttribute = unit->GetAttribute<CharactersTag, CharacterAttribute>();
  if (!_characterAttribute) return;

  _meshAttribute = unit->GetAttribute<CharactersTag, MeshAttribute>();
  _materialAttribute = unit->GetAttribute<CharactersTag, MaterialAttribute>();
  // Logged without returning, so a unit with just one of the two still gets that half of the look.
  if (!_meshAttribute || !_materialAttribute)
    Engine::Log::Error("{}: a unit that names a character needs a MeshAttribute and a MaterialAttribute under "
                       "CharactersTag; add them to its template",
                       GetGameObject().Name());
  if (_meshAttribute) _meshToken = _meshAttribute->OnChanged.Subscribe([this](IAttribute&) { ApplyMesh(); }, Liveness());
  if (_materialAttribute)
    _materialToken = _materialAttribute->OnChanged.Subscribe([this](IAttribute&) { ApplyMaterial(); }, Liveness());

  // Must follow the two subscriptions above, otherwise the change events of this first copy would
  // pass unheard and the renderer would keep its old look.
  Initialize();
  _characterToken = _characterAttribute->OnChanged.Subscribe([this](IAttribute&) { Initialize(); }, Liveness());
}

void CharacterAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (_characterAttribute) _characterAttribute->OnChanged.Unsubscribe(_characterToken);
  if (_meshAttribute) _meshAttribute->OnChanged.Unsubscribe(_meshToken);
  if (_materialAttribute) _materialAttribute->OnChanged.Unsubscribe(_materialToken);
  // Dropped so that the next enable looks them up afresh; the character attribute is kept.
  _meshAttribute.reset();
  _materialAttribute.reset();
  _characterToken = {};
  _meshToken = {};
  _materialToken = {};
}

void CharacterAttributeHandler::Initialize() {
  Fundamentals::IAttributable* unit = GetAttributable();
  // Until `Construct` has supplied the registry there is nothing to look up, and the unit stays as
  // it is.
  if (unit == nullptr || !_characterAttribute || _charactersManager == nullptr) return;
  const std::shared_ptr<CharacterData> data = _charactersManager->GetCharacterData(_characterAttribute->Value());
  if (!data) return;
  const Fundamentals::AttributeMap& map = data->Attributes();
  for (std::size_t i = 0; i < map.Size(); ++i) {
    const std::shared_ptr<Fundamentals::ITag> tag = map.TagAt(i);
    // A copy: the change events this raises may reach code that edits lists.
    const std::vector<std::shared_ptr<IAttribute>> attributes(map.ListAt(i).begin(), map.ListAt(i).end());
    // The definition's attribute serves as the search key under its own tag. Every tag of the
    // definition is walked, not only `CharactersTag`.
    for (const auto& attribute : attributes)
      if (auto held = unit->GetAttribute<Fundamentals::ITag, IAttribute>(tag.get(), attribute.get()))
        held->SetInstance(attribute.get());
  }
}

void CharacterAttributeHandler::ApplyMesh() {
  // Null both for an empty handle and for a component without the interface; either way nothing is
  // drawn differently.
  auto* renderer = dynamic_cast<Fundamentals::ISkinnedMeshRenderer*>(_armsMeshRenderer.Get());
  if (renderer != nullptr && _meshAttribute) renderer->SetSharedMesh(_meshAttribute->Value());
}

void CharacterAttributeHandler::ApplyMaterial() {
  auto* renderer = dynamic_cast<Fundamentals::ISkinnedMeshRenderer*>(_armsMeshRenderer.Get());
  if (renderer == nullptr || !_materialAttribute) return;
  // The renderer's material is its first slot; the other slots stay.
  std::vector<Fundamentals::AssetReference<Fundamentals::Material>> materials = renderer->GetMaterials();
  // `front()` on an empty vector is undefined, so a renderer without materials gets one slot
  // first.
  if (materials.empty()) materials.emplace_back();
  materials.front() = _materialAttribute->Value();
  renderer->SetMaterials(std::move(materials));
}

void CharacterAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_armsMeshRenderer", _armsMeshRenderer);
}

}  // namespace Implementations::Characters
