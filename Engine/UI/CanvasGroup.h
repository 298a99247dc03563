#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Settings shared by a subtree of UI elements: an alpha multiplied into every
/// element below, whether its selectables take input, and whether its elements
/// can be hit by the UI raycast. A group that ignores parent groups starts the
/// product afresh. Content: "_alpha", "_interactable", "_blocksRaycasts",
/// "_ignoreParentGroups".
class CanvasGroup : public Engine::Registered<CanvasGroup, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.CanvasGroup, Engine";

  /// 0 (invisible) to 1; values outside are clamped.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { UiRevision::Assign(_interactable, interactable); }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { UiRevision::Assign(_blocksRaycasts, blocks); }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { UiRevision::Assign(_ignoreParentGroups, ignore); }

  /// The product of the alphas of the enabled groups on `object` and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  /// False when an enabled group on `object` or an ancestor is not interactable.
  static bool EffectiveInteractable(const GameObject& object);
  /// False when an enabled group on `object` or an ancestor does not block raycasts.
  static bool EffectiveBlocksRaycasts(const GameObject& object);

  void Serialize(JsonArchive& archive) override;

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine
