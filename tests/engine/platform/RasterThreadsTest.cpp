#include "engine/platform/RasterThreads.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace {

using engine::ThreadName;

TEST(RasterThreads, KnowsTheDriverWorkersByName) {
  const std::pair<const char*, int> cases[] = {
      {"llvmpipe-0", 0}, {"llvmpipe-15", 15}, {"llvmpipe-", -1},  {"llvmpipe--1", -1}, {"llvmpipe-1x", -1},
      {"llvmpipe-0\n", -1}, {"llvmpipe", -1}, {"xllvmpipe-0", -1}, {"torva", -1},      {"", -1},
  };
  for (const auto& [name, index] : cases) EXPECT_EQ(engine::rasterThreadIndex(name), index) << '"' << name << '"';
}

TEST(RasterThreads, EachWorkerGetsACpuOnlyWhenNoneIsSpare) {
  const std::vector<ThreadName> two = {{10, "game"}, {11, "llvmpipe-0"}, {12, "llvmpipe-1"}, {13, "disk$0"}};
  // As many CPUs as workers: one each, in the order of the list.
  EXPECT_EQ(engine::rasterThreadCpus(two, {4, 7}), (std::vector<std::pair<int, int>>{{11, 4}, {12, 7}}));
  // A CPU to spare: the scheduler is left to it.
  EXPECT_TRUE(engine::rasterThreadCpus(two, {0, 1, 2}).empty());
  // More workers than CPUs: they share them evenly.
  const std::vector<ThreadName> four = {{1, "llvmpipe-0"}, {2, "llvmpipe-1"}, {3, "llvmpipe-2"}, {4, "llvmpipe-3"}};
  EXPECT_EQ(engine::rasterThreadCpus(four, {0, 1}), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 0}, {4, 1}}));
  // Nothing to place, or nowhere to place it.
  EXPECT_TRUE(engine::rasterThreadCpus({{1, "game"}}, {0}).empty());
  EXPECT_TRUE(engine::rasterThreadCpus(two, {}).empty());
}

// A thread named like a driver worker, in a process held to one CPU, ends up on that CPU.
TEST(RasterThreads, PlacesThisProcessesWorkers) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  int cpu = 0;
  while (!CPU_ISSET(cpu, &before)) ++cpu;

  std::promise<pid_t> started;
  std::promise<void> done;
  std::thread worker([&] {
    pthread_setname_np(pthread_self(), "llvmpipe-0");
    started.set_value(gettid());
    done.get_future().wait();
  });
  const pid_t tid = started.get_future().get();
  bool listed = false;
  for (const ThreadName& t : engine::processThreads()) listed = listed || (t.tid == tid && t.name == "llvmpipe-0");
  EXPECT_TRUE(listed);

  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  if (sched_setaffinity(0, sizeof one, &one) != 0) {
    done.set_value();
    worker.join();
    GTEST_SKIP() << "this system does not let a process choose its CPUs";
  }
  const int placed = engine::spreadRasterThreads();
  sched_setaffinity(0, sizeof before, &before);

  cpu_set_t got;
  EXPECT_EQ(sched_getaffinity(tid, sizeof got, &got), 0);
  done.set_value();
  worker.join();
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(CPU_COUNT(&got), 1);
  EXPECT_TRUE(CPU_ISSET(cpu, &got));
}

}  // namespace
