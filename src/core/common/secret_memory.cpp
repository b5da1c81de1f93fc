#include "common/secret_memory.hpp"

#include <sodium.h>
#include <sys/prctl.h>

namespace tavrisk {

void KeepSecretsOutOfCoreDumps() {
  (void)::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

bool ProcessDumpable() {
  return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 1;
}

void WipeSecret(std::string& text) {
  // The buffer is capacity() bytes and the terminator: a shorter value written over a longer
  // one leaves the longer one's tail there.
  sodium_memzero(text.data(), text.capacity());
  text.clear();
}

}  // namespace tavrisk
