#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Implementations::UI {

/// Puts a group's alpha and an image's colour at their end values at once;
/// `Interrupt` puts them at their start values instead (the initial look).
/// Content: "_canvasGroup", "_image", "_startAlfa", "_endAlfa", "_startColor", "_endColor".
class OpacityBehaviour : public Engine::Registered<OpacityBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.OpacityBehaviour, Game";

  struct Settings {
    float startAlfa = 0.0f;
    float endAlfa = 0.0f;
    glm::vec4 startColor{0.0f};
    glm::vec4 endColor{0.0f};
  };
  void SetTargets(Engine::ComponentHandle<Engine::CanvasGroup> group, Engine::ComponentHandle<Engine::Image> image,
                  const Settings& settings);

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply(float alpha, glm::vec4 color);

  Engine::ComponentHandle<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentHandle<Engine::Image> _image;
  Settings _settings;
};

}  // namespace Implementations::UI
