// Loading the largest Debian word list, against a shell pipeline that does
// the same split, sort and unique; the store's size; a load's peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

#include "bench_support.h"
#include "words/udict.h"

extern char** environ;

namespace lexigrid::bench {
namespace {

const std::string kLarge = LEXIGRID_LARGE_LIST;

// The large list once as a front-coded file, written by the core itself.
const std::string& FrontCodedCopy()
{
    static const std::string path = [] {
        TDic dic;
        QuietPlatform platform;
        dic.LoadDicFile(kLarge, platform);
        const std::string out = TempPath("large.dic");
        WriteFile(out, dic.Entries().Text());
        return out;
    }();
    return path;
}

void Load(benchmark::State& state, const std::string& path)
{
    QuietPlatform platform;
    std::size_t entries = 0, bytes = 0;
    for (auto _ : state) {
        TDic dic;
        dic.LoadDicFile(path, platform);
        entries = dic.Entries().Count();
        bytes = dic.Entries().Capacity();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["store_bytes"] = static_cast<double>(bytes);
    state.counters["store_per_file"] =
        static_cast<double>(bytes) / static_cast<double>(std::filesystem::file_size(FrontCodedCopy()));
}

void BM_LoadPlainText(benchmark::State& state) { Load(state, kLarge); }
void BM_LoadFrontCoded(benchmark::State& state) { Load(state, FrontCodedCopy()); }

// LC_ALL=C tr -cs a-z '\n' < FILE | LC_ALL=C sort -u > /dev/null
void BM_ReferencePipeline(benchmark::State& state)
{
    const std::string script = "LC_ALL=C tr -cs a-z '\\n' < \"$1\" | LC_ALL=C sort -u > /dev/null";
    for (auto _ : state) {
        const char* argv[] = {"sh", "-c", script.c_str(), "sh", kLarge.c_str(), nullptr};
        pid_t pid;
        if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start /bin/sh");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

// Peak resident memory, in KiB, of a fresh process that loads `path`, or
// reads it from a pipe on its standard input.
long PeakKiBOfLoading(const std::string& path, bool fromPipe = false)
{
    const std::string command = fromPipe ? "cat '" + path + "' | " + LEXIGRID_PEAK_LOAD + " -"
                                         : std::string(LEXIGRID_PEAK_LOAD) + " '" + path + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    long kib = -1;
    if (std::fscanf(pipe, "%ld", &kib) != 1) kib = -1;
    pclose(pipe);
    return kib;
}

void BM_PeakMemoryOfPlainTextLoad(benchmark::State& state, bool fromPipe)
{
    const std::string empty = TempPath("empty.txt");
    WriteFile(empty, "");
    long added = 0;
    for (auto _ : state) added = PeakKiBOfLoading(kLarge, fromPipe) - PeakKiBOfLoading(empty, fromPipe);
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(kLarge));
    state.counters["added_bytes"] = static_cast<double>(added) * 1024;
    state.counters["added_per_file"] = static_cast<double>(added) * 1024 / fileBytes;
}

BENCHMARK(BM_LoadPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFrontCoded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencePipeline)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemoryOfPlainTextLoad, File, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PeakMemoryOfPlainTextLoad, StandardInput, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace lexigrid::bench
