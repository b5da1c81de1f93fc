#include "common/background_thread.hpp"

#include <pthread.h>
#include <sched.h>

namespace tavrisk {

void MarkAsBackgroundThread() {
#ifdef SCHED_BATCH
  // A batch thread keeps its share of the processor; it only never preempts on waking up.
  const sched_param param{};
  (void)pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);  // a hint: failing is fine
#endif
}

}  // namespace tavrisk
