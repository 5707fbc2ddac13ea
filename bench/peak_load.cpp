// Loads a word list as the game does (or from standard input, given "-",
// as lexigrid-dic does) and prints this process's peak resident memory in
// KiB. A fresh process of its own, so that nothing of the benchmark's
// memory is counted.
#include <fstream>
#include <iostream>
#include <string>

#include "bench_support.h"
#include "words/udict.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 64;
    lexigrid::bench::QuietPlatform platform;
    lexigrid::TDic dic;
    if (std::string(argv[1]) == "-")
        dic.LoadDicStream(0, "standard input", platform);
    else
        dic.LoadDicFile(argv[1], platform);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) std::cout << std::stol(line.substr(6)) << '\n';
    return 0;
}
