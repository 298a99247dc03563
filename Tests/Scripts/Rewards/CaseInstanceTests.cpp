/*
 * Plays a case model's life by hand, from spawn through opening to release, by feeding clip events
 * to its listener. The announcements land in one ordered list and releases in a counter, so both
 * order and repeats show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cases/Specifics/CaseInstance.h"
#include "Engine/Scene/GameObject.h"
#include "Extensions/Specifics/AnimatorEventsListener.h"
#include "Support/SceneBuilders.h"

using namespace Implementations;

namespace {

// The name is fixed to the one the listener declares, so events made here differ just by their
// string parameter.
Engine::AnimationEventInfo ClipEvent(std::string parameter) {
  Engine::AnimationEventInfo info;
  info.name = Extensions::AnimatorEventsListener::kEventName;
  info.stringParameter = std::move(parameter);
  return info;
}

}  // namespace

TEST(CaseInstance, ItsClipEventsAnnounceTheSpawnAndTheOpeningAfterWhichItGoesBackToItsPool) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Level Case", nullptr, false);
  auto& listener = object.AddComponent<Extensions::AnimatorEventsListener>();
  auto& model = object.AddComponent<Cases::CaseInstance>();
  model.SetParts(nullptr, &listener);
  std::vector<std::string> heard;
  model.OnCaseSpawned.Subscribe([&heard] { heard.emplace_back("spawned"); });
  model.OnCaseOpened.Subscribe([&heard] { heard.emplace_back("opened"); });
  int released = 0;
  model.OnReleased().Subscribe([&released](auto&) { ++released; });

  model.CaseSpawn();
  EXPECT_TRUE(object.ActiveSelf());
  model.CaseOpen();  // no animator: nothing to trigger, and no failure
  listener.ReceiveEvent(ClipEvent("CaseSpawned"));
  // An unknown parameter is ignored: the list must still hold the spawn alone.
  listener.ReceiveEvent(ClipEvent("Other"));
  EXPECT_EQ(heard, (std::vector<std::string>{"spawned"}));
  listener.ReceiveEvent(ClipEvent("CaseOpened"));
  EXPECT_EQ(heard, (std::vector<std::string>{"spawned", "opened"}));
  EXPECT_FALSE(object.ActiveSelf()) << "an opened case despawns";
  EXPECT_EQ(released, 1) << "and goes back to its pool";

  // The same event was announced while the case was in play, so an unchanged count of two shows
  // that the release ended the listening.
  listener.ReceiveEvent(ClipEvent("CaseSpawned"));
  EXPECT_EQ(heard.size(), 2u) << "a pooled case no longer listens";
}
