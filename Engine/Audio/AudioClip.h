#pragma once

#include <string>
#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A sound as content: its length and the file the window decodes it from.
class AudioClip : public Engine::Registered<AudioClip, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.AudioClip, Engine";

  AudioClip() = default;
  /// A clip made in code (tests, generated sounds); `lengthSeconds` above 0.
  AudioClip(std::string name, float lengthSeconds, std::string file = {});

  const std::string& Name() const { return _name; }
  /// Seconds of the sound at pitch 1.
  float LengthSeconds() const { return _lengthSeconds; }
  /// The sound file, relative to the content folder.
  const std::string& File() const { return _file; }

  /// Reads or writes the clip; a read checks the length and the file and throws `JsonError` naming the member.
  void Serialize(JsonArchive& archive) override;

 private:
  std::string _name;
  float _lengthSeconds = 0.0f;
  std::string _file;
};

}  // namespace Engine
