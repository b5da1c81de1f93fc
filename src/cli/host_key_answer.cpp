/*
 * Decides at once whether a server's unknown host key is taken, and reports the decision with the
 * key's type and fingerprint; the lock is held through the flush, so messages from parallel jobs
 * do not mix.
 */
#include "cli/host_key_answer.hpp"

namespace tavrisk::cli {

bool HostKeyAnswer::TrustNewKey(const HostKeyOffer& offer) {
  // An empty acceptedSite_ accepts nothing, even for an offer without a site name. The comparison
  // is exact, including case.
  const bool accepted = !acceptedSite_.empty() && offer.site == acceptedSite_;
  const std::lock_guard lock(mutex_);
  // err lets no control character of the site's file through to a terminal.
  const std::string& site = offer.site;
  const std::string key = offer.keyType + " key " + offer.fingerprint;
  if (accepted) {
    err_ << "tavrisk-cli: trusting the host key of " << offer.host << " for " << site << " (" << key
         << "); it is added to known_hosts\n";
  } else {
    err_ << "tavrisk-cli: the host key of " << offer.host << " for " << site << " is not known ("
         << key << "); if that is the server's key, run again with --accept-host-key \"" << site
         << "\"\n";
  }
  err_.flush();
  return accepted;
}

}  // namespace tavrisk::cli
