#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Audio/Basics/PlaylistAudioData.h"
#include "Audio/Basics/SingleAudioData.h"
#include "Audio/Specifics/AudioPlayer.h"
#include "Engine/Core/Registered.h"

namespace Implementations::Audio {

/// Plays a playlist record track by track: in order or in a shuffled order drawn again
/// each time a looping playlist wraps, going on to the next track by itself when the
/// record asks for it. Playlists have no fades. A track whose key is the previous one's
/// keeps the clip on the source. A clip that is not reusable is handed back when the
/// next clip replaces it or the player is destroyed (not while it plays). `Stop` ends
/// the playlist: it goes on only with the next `Play`.
class PlaylistAudioPlayer : public Engine::Registered<PlaylistAudioPlayer, AudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.PlaylistAudioPlayer, Game";

  ~PlaylistAudioPlayer() override;

  Engine::Task<> Play() override;
  Engine::Task<> Stop() override;

  /// The key whose clip is on the source (empty before the first track).
  const std::string& LastAudioKey() const { return _lastAudioKey; }
  const std::vector<int>& KeysOrder() const { return _keysOrder; }

  void Awake() override;

 private:
  /// Moves to the next track; false when there is none.
  bool UpdateOrderIndex();
  void BuildPlaylist();
  void RevokeHeldClip();

  std::shared_ptr<PlaylistAudioData> _playlistAudioData;
  std::vector<std::string> _playlistKeys;
  std::map<std::string, std::shared_ptr<SingleAudioData>> _playlist;
  bool _randomSequence = false;
  bool _loop = false;
  bool _autoPlayNext = false;
  int _orderIndex = -1;
  std::vector<int> _keysOrder;
  std::string _lastAudioKey;
  std::shared_ptr<SingleAudioData> _heldRecord;  // the record whose clip is on the source
  bool _built = false;
  bool _stopped = false;  // a stop ended the playlist
};

}  // namespace Implementations::Audio
