/*
 * Links wait nodes into a circle closed by _head, which is a link but not a node. An empty list's
 * head points at itself, so adding and unlinking need no special case at either end.
 */
#include "Engine/Tasks/Detail/WaitList.h"

#include <cassert>

namespace Engine::Detail {

void WaitNode::Unlink() {
  if (!IsLinked()) return;
  prev->next = next;
  next->prev = prev;
  prev = next = nullptr;
}

WaitList::WaitList() { _head.prev = _head.next = &_head; }

WaitList::~WaitList() {
  // Nodes still here belong to frames that outlive the list: detach them.
  while (PopFront() != nullptr) {
  }
}

void WaitList::PushBack(WaitNode& node) {
  assert(!node.IsLinked() && "a wait node is in one list at a time");
  node.prev = _head.prev;
  node.next = &_head;
  _head.prev->next = &node;
  _head.prev = &node;
}

WaitNode* WaitList::PopFront() {
  if (IsEmpty()) return nullptr;
  // The list is not empty, so this link is a real node and the cast holds.
  auto* node = static_cast<WaitNode*>(_head.next);
  node->Unlink();
  return node;
}

void WaitList::AppendAll(WaitList& other) {
  if (other.IsEmpty()) return;
  WaitLink* first = other._head.next;
  WaitLink* last = other._head.prev;
  first->prev = _head.prev;
  _head.prev->next = first;
  last->next = &_head;
  _head.prev = last;
  // Without this reset, other would still reach the moved nodes and its destructor would unlink
  // them.
  other._head.prev = other._head.next = &other._head;
}

void WaitList::PrependAll(WaitList& other) {
  if (other.IsEmpty()) return;
  WaitLink* first = other._head.next;
  WaitLink* last = other._head.prev;
  // With C here and A, B in other, the result is A, B, C.
  last->next = _head.next;
  _head.next->prev = last;
  first->prev = &_head;
  _head.next = first;
  other._head.prev = other._head.next = &other._head;
}

std::size_t WaitList::Count() const {
  std::size_t count = 0;
  for (const WaitLink* link = _head.next; link != &_head; link = link->next) ++count;
  return count;
}

}  // namespace Engine::Detail
