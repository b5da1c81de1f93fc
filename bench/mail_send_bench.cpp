// Fifty mails with a 1 MB attachment, one at a time, to the loopback SMTP sink of the tests:
// composed and sent by the program's mail client, beside libcurl sending the same composed
// bytes. The program should add little to what the transfer itself takes.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "net/curl_smtp_client.hpp"
#include "net/smtp_sink.hpp"
#include "support/temp_dir.hpp"
#include "transfer/mail_message.hpp"
#include "transfer/mail_session.hpp"

namespace {

namespace fs = std::filesystem;

// Sends the same mail many times to a local sink in two ways, so that the client's own cost can be
// told from that of the transfer. Both benchmarks start from a Setup, which owns the sink and the
// message. The first composes the text anew for each mail and sends it through CurlSmtpClient; the
// second composes once before the timing and feeds those bytes to libcurl through ReadUpload.
constexpr int kMails = 50;

struct Setup {
  tavrisk::testing::TempDir dir;
  // The sink's folder is made from dir, so dir has to stay declared above it: members are
  // initialised in the order of declaration.
  tavrisk::testing::SmtpSink sink{dir.path() / "sink"};
  tavrisk::MailMessage message;
  Setup() {
    // The fixed seed gives the same attachment bytes in both benchmarks and on each run.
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
    message.attachments = {file};
  }
};

// Ignores progress and keeps only the text of the last error, which the send loop passes to
// SkipWithError.
class QuietEvents final : public tavrisk::MailEvents {
 public:
  void Opening() override {}
  void Preparing() override {}
  void Sending() override {}
  void Progress(int, std::uint64_t) override {}
  void MailSent() override {}
  void Closing() override {}
  void Closed() override {}
  void Cancelled() override {}
  void Error(const std::string& message) override { error = message; }
  void AddressRejected(const std::string&) override {}
  std::string error;
};

void BM_ComposeAndSend50Mails(benchmark::State& state) {
  Setup setup;
  tavrisk::CurlSmtpClient client;
  tavrisk::NoPump pump;
  const tavrisk::MailEnvelope envelope{
      setup.sink.Address(), setup.message.senderAddress, setup.message.recipient, {}};
  for (auto _ : state) {
    for (int i = 0; i < kMails; ++i) {
      QuietEvents events;
      const std::string text = tavrisk::ComposeMail(setup.message, tavrisk::StampForNow());
      if (!client.Send(envelope, text, events, pump).ok) state.SkipWithError(events.error.c_str());
    }
  }
}
BENCHMARK(BM_ComposeAndSend50Mails)->Unit(benchmark::kMillisecond)->Iterations(3);

struct Upload {
  const std::string* text;
  std::size_t sent = 0;
};

// libcurl calls this repeatedly for the next piece of the mail; returning 0 ends the upload. With
// 100,000 bytes and a buffer of 65,536, the calls return 65,536, then 34,464, then 0.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto* upload = static_cast<Upload*>(data);
  const std::size_t n = std::min(size * count, upload->text->size() - upload->sent);
  std::memcpy(buffer, upload->text->data() + upload->sent, n);
  upload->sent += n;
  return n;
}

// The reference: one libcurl handle per mail sending the composed bytes as they stand.
void BM_LibcurlSends50Mails(benchmark::State& state) {
  Setup setup;
  const std::string text = tavrisk::ComposeMail(setup.message, tavrisk::StampForNow());
  const std::string url = "smtp://" + setup.sink.Address();
  // libcurl does not copy this list, so it is shared by the handles and freed only after the last
  // one is cleaned up.
  curl_slist* recipients = curl_slist_append(nullptr, "<submit@site.example>");
  for (auto _ : state) {
    for (int i = 0; i < kMails; ++i) {
      CURL* curl = curl_easy_init();
      // A new Upload starts at offset 0; one used up by an earlier mail would send an empty body.
      Upload upload{&text};
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<author@example.com>");
      curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
      curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
      curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
      if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("libcurl failed");
      curl_easy_cleanup(curl);
    }
  }
  curl_slist_free_all(recipients);
}
BENCHMARK(BM_LibcurlSends50Mails)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
