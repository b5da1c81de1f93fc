#pragma once
// The command line's answer to an SFTP server's host key not yet in known_hosts: taken for the
// one site named with --accept-host-key, refused for every other with its fingerprint and how
// to take it. Nobody is asked: a run without a terminal must not hang on a question.

#include <mutex>
#include <ostream>
#include <string>

#include "transfer/host_key_trust.hpp"

namespace tavrisk::cli {

class HostKeyAnswer final : public HostKeyTrust {
 public:
  // acceptedSite: the site named with --accept-host-key; empty: none.
  HostKeyAnswer(std::string acceptedSite, std::ostream& err)
      : acceptedSite_(std::move(acceptedSite)), err_(err) {}
  // From the jobs' threads.
  [[nodiscard]] bool TrustNewKey(const HostKeyOffer& offer) override;

 private:
  std::string acceptedSite_;
  std::ostream& err_;
  std::mutex mutex_;
};

}  // namespace tavrisk::cli
