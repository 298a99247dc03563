#pragma once

#include <memory>
#include <string_view>

#include "Audio/Basics/AudioData.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Registered.h"
#include "Engine/Curves/KeyframeCurve.h"
#include "Services/Assets/Basics/ReferenceLoadContract.h"

namespace Implementations::Audio {

/// One clip and how it plays: volume, pitch (drawn in [pitch - amplitude, pitch +
/// amplitude] when random), loop, whether the loaded clip stays loaded, and fades in
/// and out along curves over normalised time (a time of 0 or less: no fade).
///
/// Content: "_audioClipContract" ({"_assetReference": {"$asset": clip key}}), "_volume",
/// "_pitch", "_randomPitch", "_pitchAmplitude", "_loop", "_reusable", "_fadeInTime",
/// "_fadeInCurve", "_fadeOutTime", "_fadeOutCurve".
class SingleAudioData : public Engine::Registered<SingleAudioData, AudioData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.SingleAudioData, Game";
  using ClipContract = ::Services::Assets::ReferenceLoadContract<Engine::AudioClip>;

  const std::shared_ptr<ClipContract>& AudioClipContract() const { return _audioClipContract; }
  float Volume() const { return _volume; }
  float Pitch() const { return _pitch; }
  bool RandomPitch() const { return _randomPitch; }
  float PitchAmplitude() const { return _pitchAmplitude; }
  bool Loop() const { return _loop; }
  bool Reusable() const { return _reusable; }
  float FadeInTime() const { return _fadeInTime; }
  const Engine::KeyframeCurve& FadeInCurve() const { return _fadeInCurve; }
  float FadeOutTime() const { return _fadeOutTime; }
  const Engine::KeyframeCurve& FadeOutCurve() const { return _fadeOutCurve; }

  // Authoring and tests.
  void SetAudioClipContract(std::shared_ptr<ClipContract> contract) { _audioClipContract = std::move(contract); }
  void SetVolume(float volume) { _volume = volume; }
  void SetPitch(float pitch, bool random = false, float amplitude = 0.0f) {
    _pitch = pitch;
    _randomPitch = random;
    _pitchAmplitude = amplitude;
  }
  void SetLoop(bool loop) { _loop = loop; }
  void SetReusable(bool reusable) { _reusable = reusable; }
  void SetFadeIn(float seconds, Engine::KeyframeCurve curve) {
    _fadeInTime = seconds;
    _fadeInCurve = std::move(curve);
  }
  void SetFadeOut(float seconds, Engine::KeyframeCurve curve) {
    _fadeOutTime = seconds;
    _fadeOutCurve = std::move(curve);
  }

  /// Reads or writes the fields; a read without a clip contract or with a volume
  /// outside 0 to 1 fails naming the member.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<ClipContract> _audioClipContract;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _randomPitch = false;
  float _pitchAmplitude = 0.0f;
  bool _loop = false;
  bool _reusable = true;
  float _fadeInTime = 0.0f;
  Engine::KeyframeCurve _fadeInCurve = Engine::KeyframeCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float _fadeOutTime = 0.0f;
  Engine::KeyframeCurve _fadeOutCurve = Engine::KeyframeCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
};

}  // namespace Implementations::Audio
