/*
 * Plays a case model's opening and turns the model's event into the end of a UI step. Construct
 * looks up the preview and follows later registrations; Execute subscribes to the model, starts it
 * and waits on _isOpened, which the model's event or Interrupt sets. The subscription is given
 * back at opening, interruption or destruction, whichever comes first.
 */
#include "Menus/Specifics/Behaviours/OpenCaseBehaviour.h"

#include <stdexcept>

#include "Cases/Specifics/CaseInstance.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::Menus {

OpenCaseBehaviour::~OpenCaseBehaviour() { StopListening(); }

void OpenCaseBehaviour::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  _dataManager = std::move(dataManager);
  _isOpened = false;
  // The handler can be called after this step is gone, so it tests the weak pointer before
  // touching any member.
  std::weak_ptr<UI::IBehaviour> weak = weak_from_this();
  Cases::CaseInstance* preview = _dataManager->GetData<Cases::CaseInstance>(
      kCasePreviewId, Data::DataUpdateHandler<Cases::CaseInstance>([this, weak](Cases::CaseInstance* later) {
        if (weak.expired()) return;
        _casePreview = Engine::ComponentHandle<Cases::CaseInstance>(later);
      }));
  _casePreview = Engine::ComponentHandle<Cases::CaseInstance>(preview);
}

Engine::Task<> OpenCaseBehaviour::Execute() {
  if (_isExecuted) co_return;
  const auto hold = KeepAlive();
  Cases::CaseInstance* preview = _casePreview.Get();
  if (preview == nullptr)
    throw std::runtime_error(std::string("OpenCaseBehaviour: no case model is registered as \"") + kCasePreviewId +
                             "\"");
  StopListening();
  _isOpened = false;
  // Remembers the model subscribed to: _casePreview may switch to a later one during the wait, and
  // the token belongs to this one.
  _listened = _casePreview;
  // Subscribed before CaseOpen, so an opening reported at once is not missed.
  _openedToken = preview->OnCaseOpened.Subscribe([this] { Opened(); });
  if (!preview->GetGameObject().ActiveSelf()) preview->CaseSpawn();
  preview->CaseOpen();
  co_await Engine::WaitUntil([this] { return _isOpened; }, Engine::CancellationToken::None());
  MarkExecuted();
}

void OpenCaseBehaviour::Interrupt() {
  Opened();
  MarkExecuted();
}

void OpenCaseBehaviour::Opened() {
  if (_isOpened) return;
  _isOpened = true;
  StopListening();
}

void OpenCaseBehaviour::StopListening() {
  if (Cases::CaseInstance* listened = _listened.Get(); listened != nullptr && _openedToken.value != 0)
    listened->OnCaseOpened.Unsubscribe(_openedToken);
  _openedToken = {};
  _listened = {};
}

}  // namespace Implementations::Menus
