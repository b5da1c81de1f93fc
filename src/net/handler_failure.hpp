#pragma once
// An event handler run inside one of libcurl's callbacks, which no exception may leave.

#include <exception>

namespace tavrisk {

// Runs the handler; what it throws is kept in failure for the waiting loop, which ends the
// transfer and throws it again. Once a handler threw, no other runs. True when this one threw.
template <typename Call>
[[nodiscard]] bool HandlerThrew(std::exception_ptr& failure, Call call) {
  if (failure) return false;
  try {
    call();
  } catch (...) {
    failure = std::current_exception();
    return true;
  }
  return false;
}

}  // namespace tavrisk
