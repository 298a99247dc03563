/*
 * Combines the group settings found on an object and its ancestors into the alpha, input and
 * raycast state that holds for that object. The `Effective` queries share one upward walk and
 * recompute their result on each call.
 */
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

// Walks the enabled groups from `object` up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
  for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    // A disabled group is passed over together with its `IgnoreParentGroups` flag, so the walk
    // goes on above it.
    if (group == nullptr || !group->Enabled()) continue;
    if (!visit(*group) || group->IgnoreParentGroups()) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { UiRevision::Assign(_alpha, std::clamp(alpha, 0.0f, 1.0f)); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    alpha *= group._alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool interactable = true;
  // The lambda returns the value it assigns, so the first false ends the walk.
  ForEachGroup(object, [&](const CanvasGroup& group) { return interactable = group._interactable; });
  return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { return blocks = group._blocksRaycasts; });
  return blocks;
}

void CanvasGroup::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_alpha", _alpha);
  archive.Field("_interactable", _interactable);
  archive.Field("_blocksRaycasts", _blocksRaycasts);
  archive.Field("_ignoreParentGroups", _ignoreParentGroups);
  // Loading writes the field without going through `SetAlpha`, so the range is enforced here.
  _alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

}  // namespace Engine
