#include <iostream>

#include "dic_tool.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const int status = lexigrid::RunDicTool({argv + 1, argv + argc}, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : lexigrid::kExitFileError;
}
