#include "replace_file_parts.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include <unistd.h>

#include "words/in_out_error.h"
#include "replace_file.h"

namespace lexigrid {

std::string TempNameIn(const std::filesystem::path& folder, std::string_view suffix)
{
    return (folder / (".lexigrid-dic-" + std::string(suffix))).string();
}

std::string RandomSuffix()
{
    static std::mt19937 engine{std::random_device{}()};
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(8, 'x');
    for (char& c : suffix) c = kLetters[engine() % (sizeof kLetters - 1)];
    return suffix;
}

void WriteAll(int fd, std::string_view bytes, const std::string& name)
{
    while (!bytes.empty()) {
        // Windows takes one write's size as an unsigned int.
        const auto size = static_cast<unsigned int>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
        const auto wrote = ::write(fd, bytes.data(), size);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            Fail(name, errno);
        }
        if (wrote == 0) Fail(name, EIO);  // no progress would loop for ever
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

}  // namespace lexigrid
