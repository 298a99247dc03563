#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Text;
}

namespace Implementations::UIHelpers {

/// Reveals a label's displayed characters one at a time, `_typeDelay` seconds
/// of unscaled time apart (a paused game keeps typing); markup is never
/// revealed as text. Disabling the typer skips the typing. Content:
/// "_textComponent", "_typeDelay" (seconds per character).
class TextTyper : public Engine::Registered<TextTyper, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UIHelpers.TextTyper, Game";

  void SetText(Engine::ComponentHandle<Engine::Text> text) { _textComponent = text; }
  void SetTypeDelay(float seconds) { _typeDelay = seconds; }
  bool IsTyping() const { return _isTyping; }

  /// Skips any typing under way, then types the label's text from the start:
  /// 0 characters for one frame (so a text set just before is measured), then
  /// `OnTypingStart`, then one more character per delay, `OnTypingEnd` after the last.
  void StartTyping();
  /// Stops the typing, raises `OnTypingEnd` if it had started, and shows every character.
  void SkipTyping();

  Engine::Event<> OnTypingStart;
  Engine::Event<> OnTypingEnd;

  void OnDisable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Type(Engine::CancellationToken token);

  Engine::ComponentHandle<Engine::Text> _textComponent;
  float _typeDelay = 0.05f;
  bool _isTyping = false;
  Engine::CancellationSource _typing;
  Engine::Task<> _routine;
};

}  // namespace Implementations::UIHelpers
