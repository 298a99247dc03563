#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Scene/SceneRevision.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

constexpr int kSettlingPasses = 3;

// The canvases enabled now, and the end-of-frame layout handler that exists
// while there is at least one.
struct CanvasList {
  std::vector<Canvas*> canvases;
  std::uint64_t sequence = 0;
  FrameLoop* loop = nullptr;
  PhaseHandlerId layout;
  // The revisions the last layout pass left behind.
  bool laidOut = false;
  std::uint64_t laidOutUi = 0;
  std::uint64_t laidOutScene = 0;
  std::uint64_t passes = 0;
};

CanvasList& List() {
  static CanvasList list;
  return list;
}

// Runs before the deferred destruction, so that what the frame built is laid out.
constexpr int kLayoutOrder = PhaseOrder::Cleanup - 50;

}  // namespace

float Canvas::ScaleFactor() const {
  if (_renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler != nullptr ? scaler->ScaleFactor(ScreenMetrics::Width(), ScreenMetrics::Height()) : 1.0f;
}

glm::vec2 Canvas::Size() const {
  if (_renderMode == CanvasRenderMode::WorldSpace) return _worldSize;
  const float scale = ScaleFactor();
  return {ScreenMetrics::Width() / scale, ScreenMetrics::Height() / scale};
}

void Canvas::RebuildLayout() {
  if (RectTransform* root = GetComponent<RectTransform>())
    LayoutRebuilder::Rebuild(*root);
  else
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i)
      if (RectTransform* child = GetGameObject().Child(i).GetComponent<RectTransform>())
        LayoutRebuilder::Rebuild(*child);
}

std::uint64_t Canvas::LayoutPasses() { return List().passes; }

std::vector<Canvas*> Canvas::EnabledCanvases() {
  std::vector<Canvas*> sorted = List().canvases;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
    if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
    return a->_enableSequence < b->_enableSequence;
  });
  return sorted;
}

void Canvas::OnEnable() {
  CanvasList& list = List();
  _enableSequence = ++list.sequence;
  _fixedLaidOut = false;
  list.laidOut = false;  // the next pass lays the new canvas out
  list.canvases.push_back(this);
  if (!list.layout && FrameLoop::Current() != nullptr) {
    list.loop = FrameLoop::Current();
    list.layout = list.loop->AddHandler(FramePhase::EndOfFrame, kLayoutOrder, [] {
      // Nothing the layout reads changed since the last pass: an idle screen costs nothing.
      CanvasList& canvases = List();
      if (canvases.laidOut && canvases.laidOutUi == UiRevision::Value() && canvases.laidOutScene == SceneRevision::Value())
        return;
      // A pass that moved something (a fitter sizing what a group placed) runs again,
      // a few times at most, so the frame ends on a settled layout.
      for (int settle = 0; settle < kSettlingPasses; ++settle) {
        const std::uint64_t before = UiRevision::Value();
        for (Canvas* canvas : EnabledCanvases()) {
          if (!canvas->IsActiveAndEnabled() || (canvas->_fixedLayout && canvas->_fixedLaidOut)) continue;
          canvas->RebuildLayout();
        }
        if (UiRevision::Value() == before) break;
      }
      for (Canvas* canvas : canvases.canvases)
        if (canvas->_fixedLayout && canvas->IsActiveAndEnabled()) canvas->_fixedLaidOut = true;
      ++canvases.passes;
      canvases.laidOut = true;
      canvases.laidOutUi = UiRevision::Value();
      canvases.laidOutScene = SceneRevision::Value();
    });
  }
}

void Canvas::OnDisable() {
  CanvasList& list = List();
  std::erase(list.canvases, this);
  if (list.canvases.empty() && list.layout) {
    if (list.loop == FrameLoop::Current()) list.loop->RemoveHandler(list.layout);
    list.layout = {};
    list.loop = nullptr;
  }
}

void Canvas::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_renderMode", _renderMode);
  archive.Field("_sortingOrder", _sortingOrder);
  archive.Field("_worldSize", _worldSize);
  archive.Field("_fixedLayout", _fixedLayout);
}

}  // namespace Engine
