/*
 * Checks how a FrameLoop runs the single task pass attached to it. A recording pass and ordinary
 * handlers write to one shared log, and the order of its entries shows where the pass falls within
 * each phase. The loop owns the pass, accepts only one, and destroys it while FrameLoop::Current()
 * still returns a loop. A pass attached in the middle of a phase still runs in that phase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Time/FrameLoop.h"

using namespace Engine;

namespace {

// Records every phase it runs in, and whether the loop was still current when it went.
class RecordingPass final : public IPhasePass {
 public:
  // Both the log and the flag belong to the test and must outlive the loop that owns this pass.
  explicit RecordingPass(std::vector<std::string>& log, bool* currentAtDestruction = nullptr)
      : _log(log), _currentAtDestruction(currentAtDestruction) {}
  ~RecordingPass() override {
    if (_currentAtDestruction) *_currentAtDestruction = FrameLoop::Current() != nullptr;
  }
  void RunPass(FramePhase phase) override { _log.push_back("pass " + std::to_string(static_cast<int>(phase))); }

 private:
  std::vector<std::string>& _log;
  bool* _currentAtDestruction;
};

// Must build the same text as RunPass, since the expected lists are compared with its entries.
std::string Pass(FramePhase phase) { return "pass " + std::to_string(static_cast<int>(phase)); }

}  // namespace

TEST(FrameLoopTaskPass, RunsBetweenComponentsAndPhysicsInEveryPhase) {
  FrameLoop loop;
  std::vector<std::string> log;
  loop.AttachTaskPass(std::make_unique<RecordingPass>(log));
  // Added before the component handler on purpose: the PhaseOrder value decides the sequence, not
  // the order of registration.
  loop.AddHandler(FramePhase::Update, PhaseOrder::Physics, [&] { log.push_back("physics"); });
  loop.AddHandler(FramePhase::Update, PhaseOrder::Components, [&] { log.push_back("components"); });
  loop.RunVirtualFrame();  // 1/60 s: no fixed step yet
  const std::vector<std::string> expected{Pass(FramePhase::Initialization), Pass(FramePhase::EarlyUpdate),
                                          "components", Pass(FramePhase::Update), "physics",
                                          Pass(FramePhase::LateUpdate), Pass(FramePhase::PostLateUpdate),
                                          Pass(FramePhase::EndOfFrame)};
  EXPECT_EQ(log, expected);
}

TEST(FrameLoopTaskPass, APassAttachedDuringAPhaseRunsLaterInThatPhase) {
  // The scheduler attaches itself when the first wait begins, often inside a component's
  // update: that wait must be looked at in the same update, as with a pass made up front.
  FrameLoop loop;
  std::vector<std::string> log;
  // Attaches only once, in Update, so Initialization and EarlyUpdate of that frame are missing
  // from the expected list.
  loop.AddHandler(FramePhase::Update, PhaseOrder::Components, [&] {
    if (loop.TaskPass() == nullptr) loop.AttachTaskPass(std::make_unique<RecordingPass>(log));
  });
  loop.RunVirtualFrame();
  const std::vector<std::string> expected{Pass(FramePhase::Update), Pass(FramePhase::LateUpdate),
                                          Pass(FramePhase::PostLateUpdate), Pass(FramePhase::EndOfFrame)};
  EXPECT_EQ(log, expected);
}

TEST(FrameLoopTaskPass, RefusesASecondPassAndAnEmptyOne) {
  FrameLoop loop;
  std::vector<std::string> log;
  EXPECT_THROW(loop.AttachTaskPass(nullptr), std::invalid_argument);
  IPhasePass& first = loop.AttachTaskPass(std::make_unique<RecordingPass>(log));
  EXPECT_THROW(loop.AttachTaskPass(std::make_unique<RecordingPass>(log)), std::logic_error);
  // Neither refused call has replaced the first pass.
  EXPECT_EQ(loop.TaskPass(), &first);
}

TEST(FrameLoopTaskPass, TheLoopDestroysItsPassWhileItIsStillCurrent) {
  std::vector<std::string> log;
  // Starts as false, so only the pass's destructor can make the check below succeed.
  bool currentAtDestruction = false;
  {
    FrameLoop loop;
    loop.AttachTaskPass(std::make_unique<RecordingPass>(log, &currentAtDestruction));
  }
  EXPECT_TRUE(currentAtDestruction);
  EXPECT_EQ(FrameLoop::Current(), nullptr);
}
