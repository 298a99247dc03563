#pragma once

#include <memory>
#include <string_view>

#include "Characters/Basics/CharactersManager.h"
#include "Characters/Specifics/Attributes/CharacterAttribute.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Characters {

/// Shows the character a unit names: copies the definition's values into the
/// attributes the unit already has, and turns changes of the unit's
/// `CharactersTag` mesh and material into the look of its arms renderer (a
/// component implementing `ISkinnedMeshRenderer`).
class CharacterAttributeHandler : public Engine::Registered<CharacterAttributeHandler, Fundamentals::AttributeHandler>,
                                  public Engine::Injectable<CharacterAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characters.CharacterAttributeHandler, Game";

  void Construct(CharactersManager& charactersManager) { _charactersManager = &charactersManager; }

  /// Sets the authored arms renderer.
  void SetArmsMeshRenderer(Engine::Component* renderer) { _armsMeshRenderer = Engine::ComponentHandle<Engine::Component>(renderer); }

  /// Finds the character attribute at the first enable, listens to the mesh,
  /// material and character attributes, and applies the named character.
  void OnEnable() override;
  /// Stops every listening begun at enable.
  void OnDisable() override;

  /// Applies the named character: the unit's attributes that equal one of the
  /// definition's take its values; nothing is added. Unknown ids change nothing.
  void Initialize();

  /// Reads or writes "_isActive" and "_armsMeshRenderer" (a component reference).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ApplyMesh();
  void ApplyMaterial();

  Engine::ComponentHandle<Engine::Component> _armsMeshRenderer;
  CharactersManager* _charactersManager = nullptr;  // the run's registry, set by Construct
  std::shared_ptr<CharacterAttribute> _characterAttribute;  // kept for the component's life once found
  std::shared_ptr<Fundamentals::MeshAttribute> _meshAttribute;  // listened to while enabled
  std::shared_ptr<Fundamentals::MaterialAttribute> _materialAttribute;
  Engine::SubscriptionToken _characterToken;
  Engine::SubscriptionToken _meshToken;
  Engine::SubscriptionToken _materialToken;
};

}  // namespace Implementations::Characters
