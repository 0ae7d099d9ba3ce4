/*
 * Checks that calls posted to a MainThreadQueue wait for the next frame and then run in posting
 * order.
 */
#include "engine/device/main_thread_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

TEST(MainThreadQueueTest, RunsCallsFromAnyThreadInOrderAtTheNextFrame) {
  engine::Runtime runtime;
  engine::MainThreadQueue& queue = engine::MainThreadQueue::Of(runtime);
  std::string order;
  queue.Post([&] { order += "a"; });
  // Joining at once fixes the order: "b" is queued after "a" and before "c".
  std::thread([&] { queue.Post([&] { order += "b"; }); }).join();
  queue.Post([&] {
    order += "c";
    queue.Post([&] { order += "d"; });  // posted while the queue runs: next frame
  });
  EXPECT_EQ(order, "");
  runtime.Frame(1.0 / 60.0);
  EXPECT_EQ(order, "abc");
  runtime.Frame(1.0 / 60.0);
  EXPECT_EQ(order, "abcd");
}

}  // namespace
