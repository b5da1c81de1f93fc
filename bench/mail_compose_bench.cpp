// Composing a mail with a 1 MB attachment (base64 MIME part), beside a plain copy of the same
// number of bytes: composition should run at memory speed. The uuencoded form is measured too.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "support/temp_dir.hpp"
#include "transfer/mail_message.hpp"
#include "transfer/mail_session.hpp"

namespace {

namespace fs = std::filesystem;

// A 1 MB archive of random bytes (an archive does not compress further) and a mail to send it.
struct Mail {
  tavrisk::testing::TempDir dir;
  tavrisk::MailMessage message;
  Mail() {
    std::mt19937 random(7);
    std::string bytes(1024 * 1024, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    const fs::path file = dir.path() / "setup.zip";
    tavrisk::testing::WriteBytes(file, bytes);
    message.senderAddress = "author@example.com";
    message.senderName = "An Author";
    message.recipient = "submit@site.example";
    message.subject = "New release: My Program 2.1";
    message.body = {"Hello,", "", "please find My Program 2.1 attached.", "", "An Author"};
    message.extraHeaders = {{"X-Mailer", "Tavrisk"}};
    message.attachments = {file};
  }
};

void BM_ComposeMailWith1MbAttachment(benchmark::State& state) {
  Mail mail;
  const tavrisk::MailStamp stamp = tavrisk::StampForNow();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = tavrisk::ComposeMail(mail.message, stamp);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["mail_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ComposeMailWith1MbAttachment)->Unit(benchmark::kMillisecond);

void BM_ComposeUuencodedMailWith1MbAttachment(benchmark::State& state) {
  Mail mail;
  mail.message.encoding = tavrisk::MailEncoding::UUCode;
  const tavrisk::MailStamp stamp = tavrisk::StampForNow();
  for (auto _ : state) {
    const std::string text = tavrisk::ComposeMail(mail.message, stamp);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ComposeUuencodedMailWith1MbAttachment)->Unit(benchmark::kMillisecond);

// The reference: a new string holding a copy of as many bytes as the composed mail has.
void BM_CopyOfTheSameBytes(benchmark::State& state) {
  Mail mail;
  const std::string composed = tavrisk::ComposeMail(mail.message, tavrisk::StampForNow());
  for (auto _ : state) {
    std::string copy(composed.size(), '\0');
    std::memcpy(copy.data(), composed.data(), composed.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * composed.size()));
}
BENCHMARK(BM_CopyOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
