#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "words/platform.h"
#include "squares/square_search.h"
#include "words/udict.h"

namespace lexigrid::bench {

class QuietPlatform : public Platform {
public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void SetBusy(bool) override {}
    void Beep() override {}
};

// A folder of the run's own under TMPDIR (or /tmp), removed with all it
// holds when the program ends.
class RunFolder {
public:
    RunFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lexigrid-bench-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~RunFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

#ifdef LEXIGRID_DIC_PATH
// The shipped list's candidates of each size, loaded once for the run.
inline const CandidateWords& ShippedWords(int size)
{
    static const auto load = [](int side) {
        TDic dic;
        QuietPlatform platform;
        dic.LoadDicFile(LEXIGRID_DIC_PATH, platform);
        return CollectCandidates(dic, side);
    };
    static const CandidateWords four = load(4), five = load(5);
    return size == 4 ? four : five;
}
#endif

inline std::string TempPath(const std::string& name)
{
    static const RunFolder folder;
    return folder.Path() + "/" + name;
}

inline void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace lexigrid::bench
