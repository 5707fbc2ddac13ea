// Arbitrary bytes as a word list file: load, check the index, enumerate.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "words/in_out_error.h"
#include "words/platform.h"
#include "words/udict.h"

namespace {

class QuietPlatform : public lexigrid::Platform {
public:
    void ShowMessage(const std::string&) override {}
    void SetBusy(bool) override {}
    void Beep() override {}
};

const std::string& FilePath()
{
    static const std::string path = "/tmp/lexigrid-fuzz-" + std::to_string(getpid()) + ".dic";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    QuietPlatform platform;
    lexigrid::TDic dic;
    dic.LoadDicFile(FilePath(), platform);

    const auto count = static_cast<std::ptrdiff_t>(dic.Entries().Count());
    for (const auto slot : dic.LetterIndex())
        if (slot < 0 || slot > count) std::abort();

    std::string word;
    std::size_t yielded = 0;
    dic.SetWordFilter('a', 0, 'z', 255);
    while (dic.NextFilteredWord(word)) ++yielded;
    if (yielded > dic.Entries().Count()) std::abort();
    for (char first = 'a'; first <= 'z'; first = static_cast<char>(first + 5)) {
        dic.SetWordFilter(first, 1, static_cast<char>(first + 2 > 'z' ? 'z' : first + 2), 8);
        dic.CollectFilteredWords();
    }
    std::remove(FilePath().c_str());
    return 0;
}
