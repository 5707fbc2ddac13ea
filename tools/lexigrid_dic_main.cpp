#include <iostream>

#include <unistd.h>

#include "dic_tool.h"
#include "fd_output.h"

int main(int argc, char** argv)
{
    lexigrid::FdOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return lexigrid::RunDicTool({argv + 1, argv + argc}, out, std::cerr);
}
