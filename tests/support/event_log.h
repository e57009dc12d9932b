// Remembers the payloads of an event for as long as it lives.
#pragma once

#include <utility>
#include <vector>

#include "framework/event_names.h"

namespace deepworks::test {

template <typename Payload>
class EventLog : public Tracked {
 public:
  explicit EventLog(Event<Payload> event) : subscription_(Subscribe(event, this, &EventLog::Add)) {}

  // Those since the last asking.
  std::vector<Payload> Take() { return std::exchange(payloads_, {}); }

 private:
  void Add(Payload payload) { payloads_.push_back(std::move(payload)); }

  std::vector<Payload> payloads_;
  Subscription subscription_;
};

}  // namespace deepworks::test
