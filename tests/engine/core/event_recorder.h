#pragma once
// Two listener targets that write what they hear into one log ("a1", "bother2"),
// and an int event to connect them to: shared by the event and connection tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace test_support {

struct EventRecorder : engine::Object {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnValue(int v) { log->push_back(tag + std::to_string(v)); }
  void Other(int v) { log->push_back(tag + "other" + std::to_string(v)); }
};

struct EventRecorderTest : testing::Test {
  std::vector<std::string> log;
  EventRecorder a, b;
  engine::Event<int> event;
  void SetUp() override {
    a.log = b.log = &log;
    a.tag = "a";
    b.tag = "b";
  }
};

}  // namespace test_support
