/*
 * Turns an item reward into a floating text that rises, fades and is released. Initialize resolves
 * the name and colour through the items manager and starts ShowText without waiting for it, so
 * several texts can be in the air at once. ShowText gets a pooled instance, runs a move and a fade
 * tween on it and stops both before giving it back.
 */
#include "UnitViews/Specifics/PlayerItemReceiveView.h"

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/TweenRunner.h"
#include "Engine/Tweens/Tweens.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "Services/Rewards/Specifics/ItemReward.h"

namespace Implementations::UnitViews {

std::string PlayerItemReceiveView::PickUpText(const std::string& name, int amount) {
  // Three pieces of "Ore" give "+3 Ore" and one gives "+ Ore"; zero and negative amounts also
  // print no number.
  return (amount < 2 ? std::string("+ ") : "+" + std::to_string(amount) + " ") + name;
}

void PlayerItemReceiveView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto* reward = dynamic_cast<const Rewards::ItemReward*>(data.get());
  if (reward == nullptr) return;
  // Stored after the type check, so data of another kind leaves the last reward in place.
  _lastData = data;
  std::string name = reward->ItemId();
  glm::vec4 color{1.0f};
  if (const auto item = _itemsManager != nullptr ? _itemsManager->GetItemData(reward->ItemId()) : nullptr) {
    if (const auto named = item->GetAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>())
      name = named->Value();
    if (const auto rarity = item->GetAttribute<Fundamentals::StaticsTag, Items::RarityAttribute>()) {
      const Engine::TypeInfo* kind = Engine::TypeRegistry::Instance().FindOf(*rarity);
      // The loop does not stop at a match, so of two entries for the same rarity the later one
      // wins.
      for (const RarityColor& entry : _colors)
        if (kind != nullptr && entry.rarity == kind->name) color = entry.color;
    }
  }
  ShowText(PickUpText(name, reward->Amount()), color).Forget();
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Task<> PlayerItemReceiveView::ShowText(std::string text, glm::vec4 color) {
  if (_assetsManager == nullptr) co_return;
  if (!_contract) {
    Engine::Log::Warning("{}: the pick-up texts have no \"_contract\"; no text is shown", GetGameObject().Name());
    co_return;
  }
  const Engine::CancellationToken token = DestroyCancellationToken();
  Engine::Transform* under = _spawnPoint.Get();
  const glm::vec3 own = GetGameObject().GetTransform().Position();
  // Worked out before the asset is awaited, so the text appears where the pickup happened even if
  // the view moves meanwhile. A spawn point at (2, 0, 3) and a view at height 1 give (2, 1, 3).
  const glm::vec3 at = under != nullptr ? glm::vec3(under->Position().x, own.y, under->Position().z) : own;
  const Engine::ComponentHandle<TextInstance> handle = co_await _assetsManager->GetAsset<TextInstance>(_contract, under);
  _assetsManager->EnqueueContract(_contract);
  TextInstance* shown = handle.Get();
  if (shown == nullptr) co_return;
  Engine::Transform& transform = shown->GetGameObject().GetTransform();
  transform.SetPosition(at);
  transform.SetRotation(GetGameObject().GetTransform().Rotation());
  if (Engine::TextLabel* label = shown->Label()) {
    label->SetText(std::move(text));
    label->SetColor(color);
  }
  Engine::Tweens::LocalMove(transform, transform.LocalPosition() + glm::vec3(0.0f, _moveY, 0.0f), _objectLifetime * 0.8f)
      ->SetEase(Engine::Ease::OutQuad);
  // With a lifetime of 5 s, the fade starts at 1.75 s and lasts 3.25 s, while the rise ends at 4
  // s, so the two overlap.
  co_await Engine::Delay(_objectLifetime * 0.35f, token);
  // Both callbacks capture the handle instead of the pointer, so a text destroyed during the fade
  // reads as alpha 0 and is not written to.
  Engine::Tweens::Float([handle] {
        const TextInstance* text = handle.Get();
        const Engine::TextLabel* words = text != nullptr ? text->Label() : nullptr;
        return words != nullptr ? words->Color().a : 0.0f;
      },
      [handle](float alpha) {
        if (TextInstance* text = handle.Get()) text->SetAlpha(alpha);
      },
      0.0f, _objectLifetime * 0.65f, shown)
      ->SetEase(Engine::Ease::InQuad);
  co_await Engine::Delay(_objectLifetime * 0.65f, token);
  if (TextInstance* text = handle.Get()) {
    // The move was started on the transform and the fade on the text component, so each needs its
    // own kill. A tween left running could still move or fade the instance once the pool has
    // handed it out again.
    Engine::TweenRunner::KillTarget(text->GetGameObject().GetTransform());
    Engine::TweenRunner::KillTarget(*text);
    text->GetGameObject().SetActive(false);
    text->Release();
  }
}

void PlayerItemReceiveView::RarityColor::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rarity", rarity);
  archive.Field("_color", color);
}

void PlayerItemReceiveView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_contract", _contract);
  archive.Field("_spawnPoint", _spawnPoint);
  archive.Field("_moveY", _moveY);
  archive.Field("_objectLifetime", _objectLifetime);
  archive.Field("_colors", _colors);
}

}  // namespace Implementations::UnitViews
