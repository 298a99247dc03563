#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Services/Assets/Basics/IAssetInstance.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Implementations::UI {

class CurrencyImage;

/// One flight of coins from where the player tapped to a currency counter, a
/// pooled instance. `Initialize` makes one coin per unit of the amount, at most
/// ten, spread around the start point within a quarter of the flight's width;
/// for 0.5 s of unscaled time the flight fades in and the coins grow, then
/// every coin flies to the target; when the last has arrived the flight
/// deactivates itself, which hands it back to its pool and destroys its coins.
/// Content: "_currencyImageTemplate" (prefab of a coin), "_canvasGroup".
class CurrencyAnimation : public Engine::Component, public ::Services::Assets::IAssetInstance {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.CurrencyAnimation, Game";
  using RegisteredBases = Engine::BasesOf<CurrencyAnimation, Engine::Component>;

  /// Starts a flight of `amount` coins showing `sprite` from `startPosition` to
  /// `targetPosition` (canvas points); a non-positive amount shows none.
  void Initialize(const std::string& sprite, int amount, glm::vec2 startPosition, glm::vec2 targetPosition);
  const std::vector<Engine::ComponentHandle<CurrencyImage>>& Icons() const { return _currencyImagesList; }

  const std::string& AssetGUID() const override { return _guid; }
  void SetAssetGUID(std::string guid) override { _guid = std::move(guid); }
  Engine::GameObject& AssetObject() const override { return GetGameObject(); }
  Engine::Event<::Services::Assets::IAssetInstance&>& OnReleased() override { return _onReleased; }

  void SetTemplate(Engine::AssetPtr<Engine::Prefab> prefab) { _currencyImageTemplate = std::move(prefab); }

  void Update() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  enum class Phase { Idle, PopUp, Flying };
  void ApplyPopUp();

  Engine::AssetPtr<Engine::Prefab> _currencyImageTemplate;
  Engine::ComponentHandle<Engine::CanvasGroup> _canvasGroup;
  std::vector<Engine::ComponentHandle<CurrencyImage>> _currencyImagesList;  // made by this flight, destroyed on release
  int _moveCompleteCount = 0;
  Phase _phase = Phase::Idle;
  float _timer = 0.0f;
  std::string _guid;
  Engine::Event<::Services::Assets::IAssetInstance&> _onReleased;
};

}  // namespace Implementations::UI
