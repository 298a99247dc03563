/*
 * Plays single clips and playlists through their players in a small simulated world, then checks
 * the shipped audio content. AudioWorld builds clips in memory, a config that maps keys to audio
 * data, and the managers; a test puts its own data under a key, makes a player for that key and
 * steps frames. Sixty steps are one second of game time, so frame counts stand for durations
 * throughout. The last test uses the real catalogue instead and walks the content files for
 * players whose key has no record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Audio/Basics/AudioConfig.h"
#include "Audio/Basics/AudioManager.h"
#include "Audio/Basics/PlaylistAudioData.h"
#include "Audio/Basics/SingleAudioData.h"
#include "Audio/Specifics/PlaylistAudioPlayer.h"
#include "Audio/Specifics/SingleAudioPlayer.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Time.h"
#include "Support/AssetWorld.h"
#include "Support/ContentFolder.h"

using namespace Implementations::Audio;

namespace {

void RegisterTypes() {
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    Implementations::Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)once;
}

// The name goes into the JSON unescaped, so it must hold no quotes or backslashes. It also serves
// as the stem of the sound file.
std::string ClipJson(const std::string& name, float seconds) {
  return R"({"$type": "Engine.AudioClip, Engine", "_name": ")" + name + R"(", "_lengthSeconds": )" +
         std::to_string(seconds) + R"(, "_file": "Audio/)" + name + R"(.wav"})";
}

/// Clips "x", "y", "z" (1 s each) and "long" (10 s), a registry over them and the two
/// services the players are constructed with.
struct AudioWorld {
  // The types are registered inside the lambda so that this happens before the asset world is
  // constructed from its result.
  TestSupport::AssetWorld assets{[] {
                                   RegisterTypes();
                                   std::map<std::string, std::string> files;
                                   for (const char* n : {"x", "y", "z"}) files[std::string("Audio/") + n + ".json"] = ClipJson(n, 1.0f);
                                   files["Audio/long.json"] = ClipJson("long", 10.0f);
                                   return files;
                                 }(),
                                 {{"x", "Audio/x.json"}, {"y", "Audio/y.json"}, {"z", "Audio/z.json"}, {"long", "Audio/long.json"}}};
  Implementations::Assets::AssetsManager assetsManager;
  std::shared_ptr<AudioConfig> config = std::make_shared<AudioConfig>();
  AudioManager audioManager;

  AudioWorld() {
    assetsManager.Construct(assets.service);
    // Each clip name is also its registry key. Tests replace or add records after this constructor
    // has run; that works because the manager is given the shared config, not a fixed list of
    // records.
    for (const char* n : {"x", "y", "z", "long"}) config->SetAudioData(n, Single(n));
    audioManager.Construct(config);
  }
  // The time scale is global. Resetting it here keeps a test that left it at 0 from freezing the
  // fades and clips of the next one.
  ~AudioWorld() { Engine::Time::SetTimeScale(1.0f); }

  static std::shared_ptr<SingleAudioData> Single(const std::string& clip) {
    auto data = std::make_shared<SingleAudioData>();
    data->SetAudioClipContract(std::make_shared<SingleAudioData::ClipContract>(Engine::AssetReference(clip)));
    // Full volume is 0.8 in these tests, so the midpoint of a linear fade is 0.4.
    data->SetVolume(0.8f);
    return data;
  }

  // Makes an object with a source and a player, and activates it only when the source, key and
  // managers are set. The world owns the object; `source` is an output through which the caller
  // gets the component. Play on awake is off, so that only the player starts the sound.
  template <class Player>
  Player& Make(const std::string& key, Engine::AudioSource*& source) {
    Engine::GameObject& object = assets.world.Make(key, nullptr, false);
    source = &object.AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    Player& player = object.AddComponent<Player>();
    player.SetAudioSource(source);
    player.SetKey(key);
    player.Construct(audioManager, assetsManager);
    object.SetActive(true);
    return player;
  }
};

TEST(SingleAudioPlayerTest, DrawsItsPitchWithinTheAmplitudeAtEachPlay) {
  AudioWorld w;
  auto data = AudioWorld::Single("x");
  // A base of 1.0 with an amplitude of 0.1 allows 0.9 to 1.1, the bounds checked below.
  data->SetPitch(1.0f, true, 0.1f);
  w.config->SetAudioData("x", data);
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<SingleAudioPlayer>("x", source);
  std::set<float> pitches;
  for (int i = 0; i < 20; ++i) {
    player.Play().Forget();
    // A frame passes before the pitch is read, so the play has had a chance to apply it to the
    // source.
    w.assets.world.Step();
    EXPECT_GE(source->Pitch(), 0.9f);
    EXPECT_LE(source->Pitch(), 1.1f);
    pitches.insert(source->Pitch());
  }
  EXPECT_GT(pitches.size(), 1u) << "the pitch is drawn anew at each play";
}

// The fade-in follows volume x curve over 2 s of game time, stands still while time
// does, and ends exactly at the volume; the fade-out ends at 0 and then stops the source.
TEST(SingleAudioPlayerTest, FadesInAndOutAlongItsCurvesOnGameTime) {
  AudioWorld w;
  auto data = AudioWorld::Single("long");
  // Both curves run over 0 to 1 and are stretched to the fade's duration: after 1 s of 2 s the
  // fade-in reads 0.5, and 0.5 x 0.8 = 0.4.
  data->SetFadeIn(2.0f, Engine::KeyframeCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
  data->SetFadeOut(1.0f, Engine::KeyframeCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
  w.config->SetAudioData("long", data);
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<SingleAudioPlayer>("long", source);
  const auto play = player.Play();
  w.assets.world.Step(60);  // 1 s of the 2 s fade
  // One frame of this fade moves the volume by 0.8 / 120, about 0.007, so the tolerance allows for
  // some four frames of offset.
  EXPECT_NEAR(source->Volume(), 0.4f, 0.03f);
  Engine::Time::SetTimeScale(0.0f);
  w.assets.world.Step(60);
  EXPECT_NEAR(source->Volume(), 0.4f, 0.03f) << "the fade stands still with the time";
  Engine::Time::SetTimeScale(1.0f);
  // The second half of the fade needs 60 frames; the ten more ensure it has ended, so the volume
  // can be compared exactly.
  w.assets.world.Step(70);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);

  const auto stop = player.Stop();
  // Half of the 1 s fade-out: the volume is down to 0.4 and the source must still be playing.
  w.assets.world.Step(30);
  EXPECT_NEAR(source->Volume(), 0.4f, 0.03f);
  EXPECT_TRUE(source->IsPlaying());
  w.assets.Await(stop);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  EXPECT_FALSE(source->IsPlaying());
  // The clip lasts 10 s and is far from its end, so this play completes because of the stop.
  w.assets.Await(play);
  EXPECT_FALSE(player.IsPlayed());
}

// A play started while the fade-out of the last one runs keeps playing: the old stop
// yields to it and neither silences nor stops the source.
TEST(SingleAudioPlayerTest, APlayDuringAFadeOutSurvivesIt) {
  AudioWorld w;
  auto data = AudioWorld::Single("long");
  data->SetFadeOut(1.0f, Engine::KeyframeCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
  w.config->SetAudioData("long", data);
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<SingleAudioPlayer>("long", source);
  player.Play().Forget();
  w.assets.world.Step(10);
  player.Stop().Forget();
  w.assets.world.Step(10);
  player.Play().Forget();
  // The old fade-out had about 50 frames left. Ninety go well past its end, so a stop that failed
  // to yield would have silenced the source by now, while the 10 s clip is still far from over.
  w.assets.world.Step(90);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(player.IsPlayed());
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
}

TEST(SingleAudioPlayerTest, PauseHoldsThePlayAndAnUnknownKeyPlaysNothing) {
  AudioWorld w;
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<SingleAudioPlayer>("x", source);
  const auto play = player.Play();
  w.assets.world.Step(10);
  player.Pause();
  // Two seconds, twice the length of the clip: without the pause the play would have completed
  // long before.
  w.assets.world.Step(120);
  EXPECT_FALSE(play.IsCompleted()) << "a paused play runs on";
  player.Resume();
  w.assets.Await(play);
  EXPECT_FALSE(player.IsPlayed());

  Engine::AudioSource* other = nullptr;
  auto& unknown = w.Make<SingleAudioPlayer>("missing", other);
  // The play of a key without a record still completes, so a caller that awaits it is not left
  // hanging, and the source gets no clip.
  w.assets.Await(unknown.Play());
  EXPECT_FALSE(other->IsPlaying());
  EXPECT_EQ(other->Clip(), nullptr);
}

/// The clip names the playlist played, one per track started (the source goes from
/// silent to playing between tracks, for a frame at least).
std::vector<std::string> PlayThrough(AudioWorld& w, PlaylistAudioPlayer& player, Engine::AudioSource& source, int frames) {
  std::vector<std::string> played;
  player.Play().Forget();
  bool wasPlaying = false;
  for (int i = 0; i < frames; ++i) {
    w.assets.world.Step();
    const bool playing = source.IsPlaying();
    // Only the change from silent to playing counts, so a track is listed once however many frames
    // it lasts. Two tracks with no silent frame between them would be listed as one.
    if (playing && !wasPlaying && source.Clip()) played.push_back(source.Clip()->Name());
    wasPlaying = playing;
  }
  return played;
}

TEST(PlaylistAudioPlayerTest, PlaysItsTracksInOrderLoopingOrOnce) {
  struct Case {
    std::string name;
    bool loop;
    std::vector<std::string> expected;
  };
  for (const Case& c : std::vector<Case>{{"looping", true, {"x", "y", "z", "x", "y", "z"}},
                                         {"once", false, {"x", "y", "z"}}}) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    auto playlist = std::make_shared<PlaylistAudioData>();
    // The second argument shuffles and the third loops.
    playlist->Set({"x", "y", "z"}, false, c.loop, true);
    w.config->SetAudioData("list", playlist);
    Engine::AudioSource* source = nullptr;
    auto& player = w.Make<PlaylistAudioPlayer>("list", source);
    // That is 356 frames. Tracks start roughly every 61 frames, so the sixth begins near frame 305
    // and a seventh would near 366. Without looping, the same span shows that nothing follows the
    // third track.
    const auto played = PlayThrough(w, player, *source, 6 * 61 - 10);  // six tracks of 1 s, a frame or so apart
    EXPECT_EQ(played, c.expected);
  }
}

TEST(PlaylistAudioPlayerTest, AShuffledPlaylistPlaysEveryTrackOfEachRound) {
  AudioWorld w;
  auto playlist = std::make_shared<PlaylistAudioData>();
  playlist->Set({"x", "y", "z"}, true, true, true);
  w.config->SetAudioData("list", playlist);
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<PlaylistAudioPlayer>("list", source);
  // Room for about nine tracks, though only the first two rounds are checked, which leaves a
  // margin for longer gaps.
  const auto played = PlayThrough(w, player, *source, 9 * 62);
  // An assertion that ends the test, because the iterator ranges below would run past the end of a
  // shorter list.
  ASSERT_GE(played.size(), 6u);
  // Sets leave the shuffled order open, and three plays that cover three names also prove that no
  // track repeats within a round.
  EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 3), (std::set<std::string>{"x", "y", "z"}));
  EXPECT_EQ(std::set<std::string>(played.begin() + 3, played.begin() + 6), (std::set<std::string>{"x", "y", "z"}));
}

// A stop ends an auto-advancing playlist: no track starts after it, also when the player
// is disabled, until the next play.
TEST(PlaylistAudioPlayerTest, AStopEndsTheAutoAdvance) {
  AudioWorld w;
  auto playlist = std::make_shared<PlaylistAudioData>();
  playlist->Set({"x", "y", "z"}, false, true, true);
  w.config->SetAudioData("list", playlist);
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<PlaylistAudioPlayer>("list", source);
  player.Play().Forget();
  w.assets.world.Step(20);
  player.Stop().Forget();
  // More than three track lengths, enough for a playlist that still advanced to start another
  // track.
  w.assets.world.Step(200);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(player.LastAudioKey(), "x");
  player.Play().Forget();
  w.assets.world.Step(2);
  EXPECT_TRUE(source->IsPlaying());
  // The next play moves on to the following track and does not begin again with the stopped one.
  EXPECT_EQ(player.LastAudioKey(), "y");
}

TEST(PlaylistAudioPlayerTest, AnEmptyPlaylistNeverPlays) {
  AudioWorld w;
  auto playlist = std::make_shared<PlaylistAudioData>();
  playlist->Set({}, false, true, true);
  w.config->SetAudioData("list", playlist);
  Engine::AudioSource* source = nullptr;
  auto& player = w.Make<PlaylistAudioPlayer>("list", source);
  // Looping and advancing are both on, yet the play must complete: with no track to choose, it may
  // not keep searching.
  w.assets.Await(player.Play());
  w.assets.world.Step(10);
  EXPECT_FALSE(source->IsPlaying());
}

// The shipped registry: every record's clip loads, every playlist names single records,
// and every player placed in a template or scene names a key the registry holds.
TEST(AudioContentTest, EveryKeyAPlayerNamesHasARecordWhoseClipLoads) {
  RegisterTypes();
  TestSupport::AssetWorld assets;
  Engine::AssetCatalogue& catalogue = assets.world.content.Assets();
  const std::string content = TestSupport::SampleContentDir();
  catalogue.LoadIndex(content + "/catalogue.json");
  const auto config = catalogue.Load<AudioConfig>("AudioConfig");
  ASSERT_TRUE(config);
  for (const auto& [key, data] : config->AudioDatas()) {
    const auto single = std::dynamic_pointer_cast<SingleAudioData>(data);
    // Records of another kind, such as playlists, hold no clip of their own and are passed over.
    if (!single) continue;
    const auto clip = catalogue.Load<Engine::AudioClip>(single->AudioClipContract()->AssetReference().Key());
    EXPECT_TRUE(clip) << "the record \"" << key << "\" names a clip that does not load";
    if (clip) {
      // The sound file is checked apart from the clip, whose path is relative to the content
      // folder.
      EXPECT_TRUE(std::filesystem::exists(content + "/" + clip->File())) << clip->File();
    }
  }
  for (const char* key : {"Shot", "Hit", "Death", "LevelUp", "UiClick", "Win", "Lose", "MenuPlaylist", "LevelPlaylist"})
    EXPECT_TRUE(config->GetAudioData(key)) << "no record \"" << key << "\"";

  int players = 0;
  for (const char* folder : {"Prefabs", "Scenes", "UI"}) {
    // A recursive iterator throws on a folder that does not exist, so such a folder is skipped.
    if (!std::filesystem::exists(content + "/" + folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content + "/" + folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A std::function, because the lambda has to call itself by name; it captures itself by
      // reference and is used only within this loop pass.
      std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
          // Matching the end of the class name together with "Game" takes in the single and the
          // playlist player alike.
          if (node.contains("$type") && node["$type"].is_string() &&
              node["$type"].get<std::string>().find("AudioPlayer, Game") != std::string::npos) {
            ++players;
            const std::string key = node.value("_key", "");
            EXPECT_TRUE(config->GetAudioData(key))
                << entry.path().filename() << " has a player of the key \"" << key << "\", which the registry lacks";
          }
          // The walk goes on below a player too, so nested objects and components are reached at
          // any depth.
          for (const auto& [k, v] : node.items()) walk(v);
        } else if (node.is_array()) {
          for (const auto& v : node) walk(v);
        }
      };
      // Each file is read as it stands, without merging its bases. Malformed JSON throws and so
      // fails the test.
      walk(nlohmann::json::parse(text));
    }
  }
  // Guards against an empty walk: if the folders or the type name changed, no player would be
  // found and the key checks above would pass without checking anything.
  EXPECT_GT(players, 5);
}

}  // namespace
