// A process that holds the proxy or mail password in the clear is not dumpable: a crash leaves
// no core file with the password in it. Each case runs in a child process of its own, as the
// state cannot be undone.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "common/secret_memory.hpp"
#include "common/settings.hpp"
#include "common/settings_store.hpp"
#include "common/sodium_password_vault.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Whether the process is still dumpable after `act`, asked in a child process.
bool DumpableAfter(const std::function<void()>& act) {
  const pid_t child = ::fork();
  if (child == 0) {
    act();
    ::_exit(ProcessDumpable() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

struct SecretsCase {
  const char* name;
  const char* settings;  // the lines of settings.dat after "[SETTINGS]"; {SEALED}: a sealed one
  const char* givenKey;  // a password given to the process, or nullptr
  bool dumpable;
};

void PrintTo(const SecretsCase& c, std::ostream* out) {
  *out << c.name;
}

class SecretsKeepOutOfDumps : public ::testing::TestWithParam<SecretsCase> {};

TEST_P(SecretsKeepOutOfDumps, OnlyWhileNoPasswordIsHeldInTheClear) {
  const SecretsCase& c = GetParam();
  TempDir temp;
  const fs::path keyFile = temp.path() / "Tavrisk.key";
  const fs::path file = temp.path() / "settings.dat";
  // The sealed value is made in the child too: sealing holds the password in the clear.
  EXPECT_EQ(DumpableAfter([&] {
              SodiumPasswordVault vault(keyFile);
              std::string lines = c.settings;
              if (const auto at = lines.find("{SEALED}"); at != std::string::npos) {
                SodiumPasswordVault sealer(keyFile);
                lines.replace(at, 8, sealer.Protect("s3cret"));
                // Only what opens the settings counts: start from a dumpable process again.
                ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
              }
              WriteBytes(file, "[SETTINGS]\r\n" + lines);
              testing::ScriptedPrompter prompter;
              SettingsStore store(file, &vault, prompter);
              store.Load();
              if (c.givenKey) store.UsePasswordForThisProcess(c.givenKey, "from the pipeline");
            }),
            c.dumpable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecretsKeepOutOfDumps,
    ::testing::Values(
        SecretsCase{"NoPassword", "PROXY=proxy.test\r\nSMTPUserName=me\r\n", nullptr, true},
        SecretsCase{"SealedProxyPassword", "PROXYPASSWORD={SEALED}\r\n", nullptr, false},
        SecretsCase{"SealedMailPassword", "SMTPPassword={SEALED}\r\n", nullptr, false},
        SecretsCase{"ClearPasswordOfAnOlderFile", "PROXYPASSWORD=oldclear\r\n", nullptr, false},
        SecretsCase{"MailPasswordGivenToTheProcess", "", "SMTPPassword", false},
        SecretsCase{"ProxyPasswordGivenToTheProcess", "", "PROXYPASSWORD", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrisk
