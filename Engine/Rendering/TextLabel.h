#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {

/// A text on screen or in the world: the string and its colour. Content: "_text", "_color".
class TextLabel : public Component {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  glm::vec4 Color() const { return _color; }
  void SetColor(glm::vec4 rgba) { _color = rgba; }

  void Serialize(JsonArchive& archive) override;

 private:
  std::string _text;
  glm::vec4 _color{1.0f};
};

}  // namespace Engine
