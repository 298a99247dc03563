/*
 * Maps a level to star objects, a background and one of two containers. Show resets the stars,
 * lights those the level reaches, then sets background and containers from one comparison with the
 * star count, so no state from an earlier bind remains in them.
 */
#include "UI/Specifics/Views/Attributes/AttributableStarsView.h"

#include <optional>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "UI/Specifics/Effects/TwinklEffect.h"

namespace Implementations::UI {
namespace {

void SetActive(const Engine::ObjectHandle& handle, bool active) {
  if (Engine::GameObject* object = handle.Get()) object->SetActive(active);
}

}  // namespace

void AttributableStarsView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::LevelAttribute>();
  const std::optional<int> level = attribute ? std::optional<int>(attribute->Value()) : std::nullopt;
  const int starCount = static_cast<int>(_parts.stars.size());
  // Everything goes off first, so going from level 5 to 2 leaves no extra stars lit.
  for (const auto& star : _parts.stars) SetActive(star, false);
  if (level) {
    // With 5 stars, level 3 lights indices 0 to 2 and twinkles index 2. Level 0 or below lights
    // none.
    for (int i = 0; i < *level && i < starCount; ++i) {
      SetActive(_parts.stars[static_cast<std::size_t>(i)], true);
      // The twinkle list may be shorter than the star list; a star without an entry just stays
      // lit.
      if (i != *level - 1 || static_cast<std::size_t>(i) >= _parts.twinkles.size()) continue;
      if (TwinklEffect* twinkle = _parts.twinkles[static_cast<std::size_t>(i)].Get()) twinkle->StartEffect();
    }
  }
  // With 5 stars, level 5 is still common and 6 is ultimate. At 6 the loop lit all five without a
  // twinkle, and their container is hidden below.
  const bool ultimate = level && *level > starCount;
  if (Engine::Image* background = _parts.background.Get())
    background->SetSprite(ultimate ? _parts.ultimateBackground : _parts.commonBackground);
  SetActive(_parts.starsContainer, level && !ultimate);
  SetActive(_parts.ultimateStarsContainer, ultimate);
  if (ultimate)
    if (TwinklEffect* twinkle = _parts.ultimateTwinkle.Get()) twinkle->StartEffect();
}

// Several keys differ from the member names, so match them by line, not by name.
void AttributableStarsView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_stars", _parts.stars);
  archive.Field("_twinklEffects", _parts.twinkles);
  archive.Field("_ultimateTwinklEffects", _parts.ultimateTwinkle);
  archive.Field("_starsContainer", _parts.starsContainer);
  archive.Field("_ultimateStarsContainer", _parts.ultimateStarsContainer);
  archive.Field("_bg", _parts.background);
  archive.Field("_commonBG", _parts.commonBackground);
  archive.Field("_ultimateBG", _parts.ultimateBackground);
}

}  // namespace Implementations::UI
