// Zipping a 50 MB file at compression level 9, beside the zip program doing the same.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "common/zip_file.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// 50 MB of text-like bytes: words from a small vocabulary, as an installer's payload of
// documentation and resources compresses.
struct Payload {
  // Must stay above file: members are initialised in declaration order, and file's path is built
  // from dir.
  tavrisk::testing::TempDir dir;
  fs::path file = dir.path() / "setup.exe";
  Payload() {
    const char* words[] = {"setup ",       "install ", "program ", "shareware ", "version ",
                           "\x01\x02\x03", "data ",    "file ",    "\r\n",       "0123456789 "};
    // The fixed seed makes both benchmarks compress the same bytes on each run, so their times and
    // sizes can be compared.
    std::mt19937 random(7);
    std::string bytes;
    // The loop stops at the first word that reaches 50 MB, so the file can end up to 10 bytes past
    // it.
    bytes.reserve(50 * 1024 * 1024);
    while (bytes.size() < 50 * 1024 * 1024) bytes += words[random() % 10];
    tavrisk::testing::WriteBytes(file, bytes);
  }
};

void BM_CreateZipLevel9(benchmark::State& state) {
  // Built ahead of the timed loop, so making and writing the 50 MB stays out of the measurement.
  Payload payload;
  const fs::path archive = payload.dir.path() / "setup.zip";
  for (auto _ : state) tavrisk::CreateZipWithFile(archive, payload.file);
  state.counters["zip_bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(BM_CreateZipLevel9)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZipProgramLevel9(benchmark::State& state) {
  Payload payload;
  const fs::path archive = payload.dir.path() / "setup.zip";
  // The zip program updates an archive that is already there, so rm gives each round a fresh
  // start. The cd lets the archive hold the bare name setup.exe instead of the temporary folder's
  // path.
  const std::string command = "cd '" + payload.dir.path().string() +
                              "' && rm -f setup.zip && zip -q -9 setup.zip setup.exe";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("zip failed");
  state.counters["zip_bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(BM_ZipProgramLevel9)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
