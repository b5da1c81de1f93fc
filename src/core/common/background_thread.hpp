#pragma once
// The scheduling of threads that work in the background of another one.

namespace tavrisk {

// Marks the calling thread as background work for the system's scheduler: woken by its
// socket or its queue, it waits for its turn instead of taking the processor from the thread
// that was running, while over time it still gets its fair share. A run's row jobs are such
// threads: on a machine with few cores a job woken by its socket took the processor from the
// run's own thread, which every row passes through. Where the system has no such policy,
// nothing changes.
void MarkAsBackgroundThread();

}  // namespace tavrisk
