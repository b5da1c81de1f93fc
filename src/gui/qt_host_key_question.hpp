#pragma once
// The desktop's answer to an SFTP server's host key not yet in known_hosts: the user is asked,
// with the key's fingerprint, on the window's thread while the job that met the key waits. No
// is the default (Escape answers it); a question left unanswered for as long as an SSH server
// waits for a log-on is taken as No, and so is every question once the run's window goes.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "transfer/host_key_trust.hpp"

namespace tavrisk::gui {

class QtHostKeyQuestion final : public HostKeyTrust {
 public:
  explicit QtHostKeyQuestion(QWidget* parent);
  ~QtHostKeyQuestion() override;
  QtHostKeyQuestion(const QtHostKeyQuestion&) = delete;
  QtHostKeyQuestion& operator=(const QtHostKeyQuestion&) = delete;

  // From a job's thread, or the window's own.
  [[nodiscard]] bool TrustNewKey(const HostKeyOffer& offer) override;
  // On the window's thread, before it waits for the jobs to end: open questions are answered
  // No and no new one is asked.
  void Close();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  QPointer<QWidget> parent_;
};

}  // namespace tavrisk::gui
