/*
 * Drives tweens through whole frames of a scene world and checks where their targets stand after a
 * known number of steps. A test builds a target, starts a tween on it, steps the world at 1/60 s a
 * frame, and reads both the transform and the tween's own state. The time scale and the tween
 * runner are static state shared between tests, so a test that changes the scale restores it, and
 * some end by checking that the runner is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/TweenRunner.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Support/SceneBuilders.h"

using namespace Engine;

namespace {

// Puts the static time scale back when the test's scope ends, also on an early return, so a paused
// clock cannot stall the tests that run after it.
struct TimeScaleGuard {
  ~TimeScaleGuard() { Time::SetTimeScale(1.0f); }
};

}  // namespace

// 60 frames of 1/60 s make one second; the eased move is on its way before and at its end after.
TEST(Tween, MoveReachesItsEndAtItsDurationOnScaledTime) {
  TestSupport::SceneWorld world;
  Transform& target = world.Make("Target").GetTransform();
  auto tween = Tweens::LocalMove(target, {10, 0, 0}, 1.0f);
  tween->SetEase(Ease::InQuad);
  world.Step(30);
  EXPECT_NEAR(target.LocalPosition().x, 10.0f * 0.25f, 0.01f);  // in-quad at half time: a quarter of the way
  // This makes 59 of 60 frames: eased progress is (59/60) squared, about 0.967, so x is near 9.67
  // and the tween still runs.
  world.Step(29);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_LT(target.LocalPosition().x, 10.0f);
  world.Step(1);
  EXPECT_TRUE(tween->IsComplete());
  // Exact equality on purpose: the last frame has to land on the end value itself, without
  // leftover rounding from interpolation.
  EXPECT_EQ(target.LocalPosition(), glm::vec3(10, 0, 0));
}

TEST(Tween, StandsStillAtTimeScaleZeroUnlessUnscaled) {
  TimeScaleGuard guard;
  TestSupport::SceneWorld world;
  Transform& scaled = world.Make("Scaled").GetTransform();
  Transform& unscaled = world.Make("Unscaled").GetTransform();
  auto scaledTween = Tweens::LocalMove(scaled, {1, 0, 0}, 0.5f);
  auto unscaledTween = Tweens::LocalMove(unscaled, {1, 0, 0}, 0.5f);
  unscaledTween->SetUnscaled();
  // The scale changes after both tweens exist, so it has to act on running tweens. The 60 frames
  // that follow are twice the unscaled tween's 0.5 s.
  Time::SetTimeScale(0.0f);
  world.Step(60);
  EXPECT_EQ(scaled.LocalPosition().x, 0.0f);
  EXPECT_TRUE(scaledTween->IsActive());
  EXPECT_TRUE(unscaledTween->IsComplete());
  EXPECT_EQ(unscaled.LocalPosition().x, 1.0f);
}

TEST(Tween, KillStopsAtOnceAndDyingTargetsKillTheirTweens) {
  TestSupport::SceneWorld world;
  Transform& target = world.Make("Target").GetTransform();
  int completions = 0;
  auto tween = Tweens::Scale(target, {2, 2, 2}, 1.0f);
  tween->OnCompleted([&] { ++completions; });
  world.Step(10);
  // A copy of the scale reached after 10 frames. Killing must leave the target there, neither
  // jumping to the end nor going back, although the next 60 frames would outlast the tween.
  const glm::vec3 stoppedAt = target.LocalScale();
  tween->Kill();
  world.Step(60);
  EXPECT_EQ(target.LocalScale(), stoppedAt);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(completions, 0);

  GameObject& doomed = world.Make("Doomed");
  auto orphan = Tweens::LocalMove(doomed.GetTransform(), {5, 0, 0}, 1.0f);
  world.Step(5);
  doomed.Destroy();
  world.Step(2);
  EXPECT_FALSE(orphan->IsActive());
  // A tween whose target died is over but not complete, so the two flags have to be read
  // separately.
  EXPECT_FALSE(orphan->IsComplete());
  // Zero covers the tween killed by hand above as well as the orphan: the runner has let go of
  // both.
  EXPECT_EQ(TweenRunner::RunningCount(), 0u);
}

TEST(Tween, CompleteJumpsToTheEndAndKillTargetFindsEveryTweenOfIt) {
  TestSupport::SceneWorld world;
  Transform& target = world.Make("Target").GetTransform();
  auto move = Tweens::LocalMove(target, {3, 0, 0}, 1.0f);
  auto scale = Tweens::Scale(target, {2, 2, 2}, 1.0f);
  world.Step(1);
  move->Complete();
  EXPECT_EQ(target.LocalPosition().x, 3.0f);
  // Passing true finishes the tweens it kills, which is why the scale reads 2 on the next line
  // instead of its value after one frame.
  EXPECT_EQ(TweenRunner::KillTarget(target, true), 1);  // the move has ended already
  EXPECT_EQ(target.LocalScale(), glm::vec3(2.0f));
}

TEST(Tween, DelayLoopsAndEasesShapeTheTimeline) {
  TestSupport::SceneWorld world;
  struct Case {
    const char* name;
    float delay;
    int loops;
    LoopType type;
    int frames;
    float expected;  // x after `frames` frames of a linear 0 -> 1 move of 0.5 s
  };
  // A loop of 0.5 s is 30 frames. With the delay, 45 - 30 = 15 frames of movement give 0.5. Yoyo
  // at 48 frames is 18 frames into its way back: 1 - 18/30 = 0.4; at 80 it is past its 60 frames
  // and rests at the start. A loop count of -1 repeats without end: 615 = 20 * 30 + 15, half way
  // again.
  const Case cases[] = {
      {"before the delay ends", 0.5f, 1, LoopType::Restart, 30, 0.0f},
      {"half way after the delay", 0.5f, 1, LoopType::Restart, 45, 0.5f},
      {"restart: second loop half way", 0.0f, 2, LoopType::Restart, 45, 0.5f},
      {"yoyo: on the way back", 0.0f, 2, LoopType::Yoyo, 48, 0.4f},
      {"yoyo with two loops ends at the start", 0.0f, 2, LoopType::Yoyo, 80, 0.0f},
      {"endless loops keep going", 0.0f, -1, LoopType::Restart, 615, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& target = world.Make(c.name).GetTransform();
    auto tween = Tweens::LocalMove(target, {1, 0, 0}, 0.5f);
    tween->SetEase(Ease::Linear).SetDelay(c.delay).SetLoops(c.loops, c.type);
    world.Step(c.frames);
    EXPECT_NEAR(target.LocalPosition().x, c.expected, 1e-3f);
    // The cases share one world, so a tween still under way would otherwise keep running through
    // the next case.
    tween->Kill();
  }
}

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, which relies on its values running without gaps from 0 to
  // InOutBounce; an ease placed after that one would not be visited.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
    // Just before the end the curve must already be close to 1, which catches an ease that reaches
    // 1 merely through a special case for the end.
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.9999f), 1.0f, 0.01f);
  }
  EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  EXPECT_NEAR(Easing::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
}

TEST(Tween, PunchAndShakeReturnToTheStart) {
  TestSupport::SceneWorld world;
  Transform& punched = world.Make("Punched").GetTransform();
  Transform& shaken = world.Make("Shaken").GetTransform();
  // A start away from the origin tells a return to the start apart from a reset to zero. The shake
  // has no strength on z, so z must stay exactly 3.
  shaken.SetLocalPosition({1, 2, 3});
  Tweens::PunchScale(punched, {0.5f, 0.5f, 0.5f}, 0.5f);
  auto shake = Tweens::ShakePosition(shaken, {1, 1, 0}, 0.5f);
  world.Step(3);
  EXPECT_NE(punched.LocalScale(), glm::vec3(1.0f));
  EXPECT_NE(shaken.LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(shaken.LocalPosition().z, 3.0f);
  world.Step(30);
  EXPECT_EQ(punched.LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(shaken.LocalPosition(), glm::vec3(1, 2, 3));
}

TEST(Tween, SequenceRunsItsPartsInOrder) {
  TestSupport::SceneWorld world;
  Transform& target = world.Make("Target").GetTransform();
  Image& image = world.Make("Image").AddComponent<Image>();
  std::vector<std::string> log;
  auto sequence = Tweens::CreateSequence();
  // Join starts the fill together with the move before it and adds no length: 0.5 + 0.25 + 0.5 =
  // 1.25 s. The callback casts x to int, so it logs 1 only if the move has fully landed before it
  // runs; 0.99 would log 0.
  sequence->Append(Tweens::LocalMove(target, {1, 0, 0}, 0.5f))
      .Join(Tweens::Fill(image, 0.0f, 0.25f))
      .AppendCallback([&] { log.push_back("moved x=" + std::to_string(static_cast<int>(target.LocalPosition().x))); })
      .AppendInterval(0.25f)
      .Append(Tweens::LocalMove(target, {1, 2, 0}, 0.5f));
  sequence->OnCompleted([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 1.25f);
  world.Step(15);  // 0.25 s: the fill is over, the move half way
  EXPECT_EQ(image.FillAmount(), 0.0f);
  EXPECT_GT(target.LocalPosition().x, 0.0f);
  EXPECT_EQ(target.LocalPosition().y, 0.0f);
  EXPECT_TRUE(log.empty());
  world.Step(25);  // 0.67 s: first move done, callback run, in the interval
  EXPECT_EQ(target.LocalPosition(), glm::vec3(1, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"moved x=1"}));
  // 15 + 25 + 35 = 75 frames, exactly the 1.25 s of the sequence.
  world.Step(35);
  EXPECT_EQ(target.LocalPosition(), glm::vec3(1, 2, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"moved x=1", "done"}));
  EXPECT_EQ(TweenRunner::RunningCount(), 0u);
}

TEST(Tween, AwaitEndCompletesWhenTheTweenEnds) {
  TestSupport::SceneWorld world;
  Transform& target = world.Make("Target").GetTransform();
  auto tween = Tweens::LocalMove(target, {1, 0, 0}, 0.5f);
  CancellationSource source;
  Task<> waiting = tween->AwaitEnd(source.Token());
  world.Step(29);
  EXPECT_FALSE(waiting.IsSucceeded());
  world.Step(1);
  EXPECT_TRUE(waiting.IsSucceeded());

  auto killed = Tweens::LocalMove(target, {2, 0, 0}, 5.0f);
  Task<> waitingForKill = killed->AwaitEnd(source.Token());
  world.Step(1);
  // A kill ends the wait as a success too, so a caller that must tell a kill from a normal end has
  // to ask the tween.
  killed->Kill();
  world.Step(1);
  EXPECT_TRUE(waitingForKill.IsSucceeded());
}
