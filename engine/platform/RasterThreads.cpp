/*
 * Pins the driver's raster threads to CPUs, finding them by name. On Linux, spreadRasterThreads
 * reads the calling thread's CPU mask, lists the process's threads from /proc, lets
 * rasterThreadCpus choose a CPU per worker and applies the result. The choosing makes no system
 * calls, so it is built on other platforms too, where the listing and pinning do nothing.
 */
#include "engine/platform/RasterThreads.h"

#include <string_view>

#include "engine/core/ParseNumber.h"

#if defined(__linux__)
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#endif

namespace engine {

int rasterThreadIndex(const std::string& name) {
  constexpr std::string_view kPrefix = "llvmpipe-";
  const std::string_view n(name);
  if (n.substr(0, kPrefix.size()) != kPrefix) return -1;
  int index = -1;
  return parseWhole(n.substr(kPrefix.size()), index) && index >= 0 ? index : -1;
}

std::vector<std::pair<int, int>> rasterThreadCpus(const std::vector<ThreadName>& threads, const std::vector<int>& cpus) {
  std::vector<std::pair<int, int>> workers;  // (thread id, worker number)
  for (const ThreadName& t : threads)
    if (const int i = rasterThreadIndex(t.name); i >= 0) workers.emplace_back(t.tid, i);
  // Equal counts still pin: four workers on four CPUs get one each.
  if (workers.empty() || cpus.empty() || cpus.size() > workers.size()) return {};
  std::vector<std::pair<int, int>> out;
  out.reserve(workers.size());
  // The worker's number picks the CPU, not its place in the list: with CPUs {0, 2, 5}, worker 4
  // takes index 4 % 3 = 1, CPU 2.
  for (const auto& [tid, n] : workers) out.emplace_back(tid, cpus[static_cast<std::size_t>(n) % cpus.size()]);
  return out;
}

#if defined(__linux__)

std::vector<ThreadName> processThreads() {
  std::vector<ThreadName> out;
  std::error_code ec;
  // If the directory can't be opened, ec makes this an end iterator and the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    ThreadName t;
    const std::string id = entry.path().filename().string();
    if (!parseWhole(id, t.tid)) continue;
    std::ifstream comm(entry.path() / "comm");
    if (!std::getline(comm, t.name)) continue;  // the thread has just ended
    out.push_back(std::move(t));
  }
  return out;
}

int spreadRasterThreads() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
  std::vector<int> cpus;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &allowed)) cpus.push_back(c);
  int placed = 0;
  for (const auto& [tid, cpu] : rasterThreadCpus(processThreads(), cpus)) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    // Fails, uncounted, if the thread has ended since it was listed.
    if (sched_setaffinity(tid, sizeof one, &one) == 0) ++placed;
  }
  return placed;
}

#else

std::vector<ThreadName> processThreads() { return {}; }
int spreadRasterThreads() { return 0; }

#endif

}  // namespace engine
