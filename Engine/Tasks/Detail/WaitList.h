#pragma once

#include <cstddef>
#include <exception>

namespace Engine::Detail {

/// The links of an intrusive, circular list.
struct WaitLink {
  WaitLink* prev = nullptr;
  WaitLink* next = nullptr;
};

/// One suspended wait, kept in a scheduler list without allocating. The node
/// lives in the waiting coroutine's frame; it unlinks itself when it goes.
class WaitNode : public WaitLink {
 public:
  WaitNode() = default;
  WaitNode(const WaitNode&) = delete;
  WaitNode& operator=(const WaitNode&) = delete;
  virtual ~WaitNode() { Unlink(); }

  /// True when the wait is over; polled by the scheduler at the node's phase. May throw.
  virtual bool IsReady() = 0;
  /// Resumes the waiting coroutine; a set `failure` is rethrown at its wait.
  virtual void Resume(std::exception_ptr failure) = 0;
  /// Destroys the waiting coroutine's frame (the scheduler is going away).
  virtual void DestroyWaiter() = 0;

  bool IsLinked() const { return next != nullptr; }
  /// Takes the node out of whichever list holds it; does nothing when unlinked.
  void Unlink();
};

/// A list of wait nodes in the order they were added.
class WaitList {
 public:
  WaitList();
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;
  ~WaitList();

  bool IsEmpty() const { return _head.next == &_head; }
  /// Appends a node that is in no list.
  void PushBack(WaitNode& node);
  /// Unlinks and returns the first node, or null when empty.
  WaitNode* PopFront();
  /// Moves every node of `other` to the end of this list.
  void AppendAll(WaitList& other);
  /// Moves every node of `other` to the front of this list, keeping their order.
  void PrependAll(WaitList& other);
  /// Number of nodes; walks the list.
  std::size_t Count() const;

 private:
  WaitLink _head;
};

}  // namespace Engine::Detail
