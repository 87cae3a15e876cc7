#pragma once
// The software GL driver's raster threads, each kept on a CPU of its own when the game has
// no CPU to spare.
//
// Mesa's llvmpipe shades a frame on worker threads ("llvmpipe-0", "llvmpipe-1", …) that
// meet at a barrier after every batch of work. When there are no more CPUs than workers,
// the scheduler now and then queues two workers on one CPU while the other CPU runs the
// game's thread or even idles; the second worker waits a whole time slice (about 3 ms)
// and the frame with it. On two cores that happened in four frames of ten in the bomber
// arena. With each worker on a CPU of its own, those frames are gone.

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct ThreadName {
  int tid = 0;
  std::string name;  ///< as the thread set it ("comm" on Linux), without a line end
};

/// The raster thread number in a driver thread's name ("llvmpipe-3" → 3), or -1 for any
/// other thread.
int rasterThreadIndex(const std::string& name);

/// (thread id, CPU) for every raster thread among `threads`, given the CPUs the process may
/// use, in order: worker n goes to cpus[n mod count]. Empty when the CPUs outnumber the
/// workers (the scheduler then has a free CPU for a queued worker), or without workers or CPUs.
std::vector<std::pair<int, int>> rasterThreadCpus(const std::vector<ThreadName>& threads, const std::vector<int>& cpus);

/// The threads of this process (Linux; elsewhere empty).
std::vector<ThreadName> processThreads();

/// Applies rasterThreadCpus to this process's threads; call once the GL context exists (the
/// driver starts its workers with it). Returns how many threads were placed; a thread the
/// system refuses keeps the CPUs it had.
int spreadRasterThreads();

}  // namespace engine
