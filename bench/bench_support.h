#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "platform.h"

namespace lexigrid::bench {

class QuietPlatform : public Platform {
public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void SetBusy(bool) override {}
    void Beep() override {}
};

inline std::string TempPath(const std::string& name) { return "/tmp/lexigrid-bench-" + name; }

inline void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace lexigrid::bench
