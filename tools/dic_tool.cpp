#include "dic_tool.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

#include "entry.h"
#include "in_out_error.h"
#include "platform.h"
#include "puzzle.h"
#include "random_source.h"
#include "square_search.h"
#include "udict.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lexigrid {
namespace {

constexpr const char* kUsage =
    "usage: lexigrid-dic list FILE [--first L] [--last L] [--min N] [--max N]\n"
    "       lexigrid-dic stats FILE\n"
    "       lexigrid-dic square FILE --size N [--count K] [--seed S]\n"
    "       lexigrid-dic compile IN OUT\n";

// The game's messages go to standard error; a missing file is remembered.
class ToolPlatform : public Platform {
public:
    explicit ToolPlatform(std::ostream& err) : err_(err) {}
    void ShowMessage(const std::string& text) override
    {
        err_ << text << '\n';
        reported_ = true;
    }
    void SetBusy(bool) override {}
    void Beep() override {}
    bool Reported() const { return reported_; }

private:
    std::ostream& err_;
    bool reported_ = false;
};

struct UsageError {};

std::optional<unsigned long> ParseNumber(const std::string& text, unsigned long max)
{
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

// Options of the form --name VALUE after the positional arguments.
class Options {
public:
    Options(const std::vector<std::string>& args, std::size_t positional)
    {
        if (args.size() < positional + 1) throw UsageError{};
        for (std::size_t i = positional + 1; i < args.size(); i += 2) {
            if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size()) throw UsageError{};
            values_[args[i].substr(2)] = args[i + 1];
        }
    }
    void Allow(std::initializer_list<const char*> names) const
    {
        for (const auto& [name, value] : values_) {
            bool known = false;
            for (const char* allowed : names) known = known || name == allowed;
            if (!known) throw UsageError{};
        }
    }
    char Letter(const char* name, char fallback) const
    {
        const auto it = values_.find(name);
        if (it == values_.end()) return fallback;
        if (it->second.size() != 1) throw UsageError{};
        return it->second[0];
    }
    unsigned long Number(const char* name, unsigned long fallback, unsigned long max) const
    {
        const auto it = values_.find(name);
        if (it == values_.end()) return fallback;
        const auto value = ParseNumber(it->second, max);
        if (!value) throw UsageError{};
        return *value;
    }
    bool Has(const char* name) const { return values_.count(name) != 0; }

private:
    std::map<std::string, std::string> values_;
};

// Loads as the game loads; false when the file was missing (already reported).
bool Load(TDic& dic, const std::string& fileName, std::ostream& err)
{
    ToolPlatform platform(err);
    dic.LoadDicFile(fileName, platform);
    return !platform.Reported();
}

int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Options options(args, 1);
    options.Allow({"first", "last", "min", "max"});
    const char first = options.Letter("first", 'a');
    const char last = options.Letter("last", 'z');
    const auto minLen = static_cast<std::uint8_t>(options.Number("min", 1, 255));
    const auto maxLen = static_cast<std::uint8_t>(options.Number("max", 255, 255));

    TDic dic;
    if (!Load(dic, args[1], err)) return kExitFileError;
    dic.SetWordFilter(first, minLen, last, maxLen);
    std::string word;
    while (dic.NextFilteredWord(word)) out << word << '\n';
    return kExitOk;
}

int Stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2) throw UsageError{};
    TDic dic;
    if (!Load(dic, args[1], err)) return kExitFileError;

    std::map<std::size_t, std::size_t> byLength;
    std::string word;
    const EntryStore& entries = dic.Entries();
    for (std::size_t offset = 0; offset < entries.EndOffset();) {
        DecodeInPlace(word, entries.Read(offset));
        ++byLength[word.size()];
    }
    out << "entries: " << entries.Count() << '\n';
    for (const auto& [length, count] : byLength)
        out << "words of length " << length << ": " << count << '\n';
    const auto& index = dic.LetterIndex();
    for (int slot = 0; slot < TDic::kSlots; ++slot) {
        out << "slot ";
        if (slot < 26)
            out << static_cast<char>('a' + slot);
        else
            out << "end";
        out << ": " << index[static_cast<std::size_t>(slot)] << '\n';
    }
    out << "store bytes: " << entries.Bytes() << '\n';
    return kExitOk;
}

int SquareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Options options(args, 1);
    options.Allow({"size", "count", "seed"});
    if (!options.Has("size")) throw UsageError{};
    const auto size = static_cast<int>(options.Number("size", 0, 255));
    const unsigned long count = options.Number("count", 1, 100000000);
    if (size < 1) throw UsageError{};
    SeededRandom random;
    if (options.Has("seed"))
        random.Seed(options.Number("seed", 0, ~0UL));
    else
        random.SeedFromClock();

    TDic dic;
    if (!Load(dic, args[1], err)) return kExitFileError;
    const CandidateWords words = CollectCandidates(dic, size);
    Square square(static_cast<std::size_t>(size));
    for (unsigned long i = 0; i < count; ++i) {
        if (!SearchSquare(words, random, square)) {
            out << kNoSquareFound << '\n';
            continue;
        }
        for (int r = 0; r < size; ++r) out << (r ? " " : "") << square[static_cast<std::size_t>(r)];
        out << '\n';
    }
    return kExitOk;
}

// Writes `bytes` to `target` through a temporary file in the same folder,
// so that a failed run leaves no half-written file behind.
void WriteAtomically(const std::string& target, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(fs::path(target)).parent_path();
    std::string temp = (folder / ".lexigrid-dic-XXXXXX").string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) throw InOutError(target, std::strerror(errno));
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw InOutError(target, std::strerror(error));
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw InOutError(target, std::strerror(errno));
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw InOutError(target, std::strerror(error));
    }
}

int Compile(const std::vector<std::string>& args, std::ostream& err)
{
    if (args.size() != 3) throw UsageError{};
    const std::string& in = args[1];
    const std::string& out = args[2];
    std::error_code ec;
    if (in == out || std::filesystem::equivalent(in, out, ec)) {
        err << "lexigrid-dic: " << out << ": will not write over the input\n";
        return kExitUsage;
    }
    TDic dic;
    if (!Load(dic, in, err)) return kExitFileError;
    WriteAtomically(out, dic.Entries().Text());
    return kExitOk;
}

}  // namespace

int RunDicTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && args[0] == "--help") {
        out << kUsage;
        return kExitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "lexigrid-dic 1.0.0\n";
        return kExitOk;
    }
    try {
        if (!args.empty() && args[0] == "list") return List(args, out, err);
        if (!args.empty() && args[0] == "stats") return Stats(args, out, err);
        if (!args.empty() && args[0] == "square") return SquareCommand(args, out, err);
        if (!args.empty() && args[0] == "compile") return Compile(args, err);
        throw UsageError{};
    } catch (const UsageError&) {
        err << kUsage;
        return kExitUsage;
    } catch (const InOutError& e) {
        err << "lexigrid-dic: " << e.FileName() << ": " << e.Reason() << '\n';
        return kExitFileError;
    }
}

}  // namespace lexigrid
