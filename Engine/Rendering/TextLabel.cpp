/*
 * Passes the label's text, colour and line height to the archive under fixed keys.
 */
#include "Engine/Rendering/TextLabel.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void TextLabel::Serialize(JsonArchive& archive) {
  archive.Field("_text", _text);
  archive.Field("_color", _color);
  archive.Field("_characterSize", _characterSize);
}

}  // namespace Engine
