#pragma once

// Small parts shared by the damage tests: a unit container with a receiver, a source
// container with a provider, and a receiver that only records what it is handed.

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

namespace DamageTestKit {

/// A unit: the container that receivers hurt and providers read.
class UnitContainer : public Implementations::Fundamentals::AttributableComponent {};

/// Takes every hit as it is built, without applying anything.
class RecordingReceiver : public Engine::Component, public Implementations::Combat::IDamageReceiver {
 public:
  std::vector<std::shared_ptr<Implementations::Combat::AttackData>> hits;
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }
  using IDamageReceiver::ReceiveDamage;
  void ReceiveDamage(const std::shared_ptr<Implementations::Fundamentals::IData>& data) override {
    hits.push_back(std::dynamic_pointer_cast<Implementations::Combat::AttackData>(data));
  }

 private:
  DamageEvent _onDamageReceived;
};

template <class T>
std::shared_ptr<T> Number(float value) {
  auto attribute = std::make_shared<T>();
  attribute->SetMaxValue(value);
  attribute->SetValue(value);
  return attribute;
}

}  // namespace DamageTestKit
