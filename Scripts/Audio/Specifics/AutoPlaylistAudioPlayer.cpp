/*
 * Defers each automatic play until Construct has supplied the record, without holding up the
 * enable call.
 */
#include "Audio/Specifics/AutoPlaylistAudioPlayer.h"

namespace Implementations::Audio {

void AutoPlaylistAudioPlayer::OnEnable() { PlayWhenConstructed().Forget(); }

Engine::Task<> AutoPlaylistAudioPlayer::PlayWhenConstructed() {
  co_await WaitConstructed();
  Play().Forget();
}

}  // namespace Implementations::Audio
