/*
 * Types a label by raising its visible character limit from a coroutine. StartTyping launches Type
 * with a fresh cancellation token, and SkipTyping cancels that token and lifts the limit. The flag
 * _isTyping pairs the start and end events.
 */
#include "UIHelpers/Specifics/TextTyper.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Text.h"

namespace Implementations::UIHelpers {

void TextTyper::StartTyping() {
  SkipTyping();
  _typing = Engine::CancellationSource();
  _routine = Type(_typing.Token());
}

void TextTyper::SkipTyping() {
  _typing.Cancel();
  if (_isTyping) {
    // Cleared before the event, so a listener that calls SkipTyping again does not raise the end
    // twice.
    _isTyping = false;
    OnTypingEnd.Raise();
  }
  if (Engine::Text* text = _textComponent.Get()) text->SetMaxVisibleCharacters(-1);
}

Engine::Task<> TextTyper::Type(Engine::CancellationToken token) {
  if (Engine::Text* text = _textComponent.Get()) text->SetMaxVisibleCharacters(0);
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  Engine::Text* text = _textComponent.Get();
  const int total = text != nullptr ? text->DisplayedCharacterCount() : 0;
  int visible = 0;
  _isTyping = true;
  OnTypingStart.Raise();
  while (true) {
    // Looked up again after each wait, as the label may have gone meanwhile. With 3 characters and
    // a 0.05 s delay, the end comes about 0.15 s after the start, one delay after the last
    // character.
    text = _textComponent.Get();
    if (visible >= total || text == nullptr) {
      _isTyping = false;
      OnTypingEnd.Raise();
      co_return;
    }
    text->SetMaxVisibleCharacters(++visible);
    co_await Engine::Delay(_typeDelay, token, true);
  }
}

void TextTyper::OnDisable() { SkipTyping(); }

void TextTyper::OnDestroy() { _typing.Cancel(); }

void TextTyper::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_textComponent", _textComponent);
  archive.Field("_typeDelay", _typeDelay);
}

}  // namespace Implementations::UIHelpers
