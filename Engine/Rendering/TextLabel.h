#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A text in the world at its object's position, facing the camera: the string, its
/// colour and the height of a line in metres. Content: "_text", "_color", "_characterSize".
class TextLabel : public Engine::Registered<TextLabel, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.TextLabel, Engine";

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  glm::vec4 Color() const { return _color; }
  void SetColor(glm::vec4 rgba) { _color = rgba; }
  /// Height of one line of text in metres.
  float CharacterSize() const { return _characterSize; }
  void SetCharacterSize(float metres) { _characterSize = metres; }

  void Serialize(JsonArchive& archive) override;

 private:
  std::string _text;
  glm::vec4 _color{1.0f};
  float _characterSize = 0.5f;
};

}  // namespace Engine
