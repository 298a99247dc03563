/*
 * Switches a canvas group and an image between two fixed looks, with no tween. Execute hands the
 * end pair and Interrupt the start pair to the same Apply, and whichever succeeds first sets
 * _isExecuted, so the other then does nothing.
 */
#include "UI/Specifics/Behaviours/OpacityBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void OpacityBehaviour::SetTargets(Engine::ComponentHandle<Engine::CanvasGroup> group,
                                  Engine::ComponentHandle<Engine::Image> image, const Settings& settings) {
  _canvasGroup = group;
  _image = image;
  _settings = settings;
}

// Resolves both handles before writing to either, so a missing image leaves the group's alpha as
// it was.
void OpacityBehaviour::Apply(float alpha, glm::vec4 color) {
  Engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) ThrowMissingTarget("OpacityBehaviour", "_canvasGroup");
  Engine::Image* image = _image.Get();
  if (image == nullptr) ThrowMissingTarget("OpacityBehaviour", "_image");
  group->SetAlpha(alpha);
  image->SetColor(color);
  _isExecuted = true;
}

Engine::Task<> OpacityBehaviour::Execute() {
  if (!_isExecuted) Apply(_settings.endAlfa, _settings.endColor);
  co_return;
}

// With startAlfa 0 and endAlfa 1, an interrupt before Execute gives alpha 0, while one after
// Execute leaves it at 1.
void OpacityBehaviour::Interrupt() {
  if (!_isExecuted) Apply(_settings.startAlfa, _settings.startColor);
}

void OpacityBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_canvasGroup", _canvasGroup);
  archive.Field("_image", _image);
  archive.Field("_startAlfa", _settings.startAlfa);
  archive.Field("_endAlfa", _settings.endAlfa);
  archive.Field("_startColor", _settings.startColor);
  archive.Field("_endColor", _settings.endColor);
}

}  // namespace Implementations::UI
