/*
 * Writes puzzle IDs as text, reads them back, and decides whether one belongs to a given word
 * list. ParseId checks the form alone and takes any version from 1 up; IdOfList builds on it and
 * turns away later versions and other lists with a message. ListFingerprint makes the number that
 * stands for a list in an ID.
 */
#include "session/puzzle_id.h"

#include <charconv>

#include "session/game_texts.h"
#include "words/record_lines.h"
#include "words/udict.h"

namespace lexigrid {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& out, int base)
{
    // from_chars would take a minus sign for a signed type such as the version.
    if (text.empty() || text.size() > 20 || text[0] == '+' || text[0] == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    // Trailing characters fail as overflow does: "12x" stops before the end.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string IdText(const PuzzleId& id)
{
    const std::string list = FingerprintText(id.list);
    const std::string middle = id.index ? std::string("n").append(std::to_string(*id.index)) : std::to_string(id.seed);
    // ParseId also takes "-v1", but it is written back without it.
    const std::string version = id.version == 1 ? std::string() : std::string("-v").append(std::to_string(id.version));
    return std::to_string(id.size) + "-" + middle + "-" + list + version;
}

std::optional<PuzzleId> ParseId(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '#')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const auto first = text.find('-');
    const auto second = text.find('-', first == std::string_view::npos ? 0 : first + 1);
    // The size is one character: in "5-3141592653-6b1e0a3c" the dashes are at 1 and 12, so the
    // middle is the ten characters from 2.
    if (first != 1 || second == std::string_view::npos) return std::nullopt;
    PuzzleId id;
    id.size = text[0] - '0';
    std::string_view list = text.substr(second + 1);
    if (const auto third = list.find('-'); third != std::string_view::npos) {
        const std::string_view version = list.substr(third + 1);
        list = list.substr(0, third);
        if (version.size() < 2 || version[0] != 'v' || !ParseNumber(version.substr(1), id.version, 10) ||
            id.version < 1)
            return std::nullopt;
    }
    std::string_view middle = text.substr(2, second - 2);
    bool number = false;
    if (!middle.empty() && middle[0] == 'n') {
        std::uint64_t index = 0;
        middle.remove_prefix(1);
        number = ParseNumber(middle, index, 10);
        id.index = index;
    } else {
        // Ten digits can still pass 32 bits: 4294967296 fails in ParseNumber.
        number = middle.size() <= 10 && ParseNumber(middle, id.seed, 10);
    }
    // ParseNumber alone would take a shorter list part, so its length is checked here.
    if ((id.size != 4 && id.size != 5) || !number || list.size() != 8 || !ParseNumber(list, id.list, 16))
        return std::nullopt;
    return id;
}

std::optional<PuzzleId> IdOfList(std::string_view text, std::uint32_t list, std::string& refusal)
{
    const auto id = ParseId(text);
    if (!id)
        refusal = MalformedId(std::string(text));
    else if (id->version > kIdVersion)
        refusal = kLaterVersionId;
    else if (id->list != list)
        refusal = kOtherListId;
    else
        return id;
    return std::nullopt;
}

std::uint32_t ListFingerprint(const TDic& dic)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : dic.Entries().Text()) {
        // Without the cast, bytes from 0x80 up would sign-extend where char is signed and change
        // the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace lexigrid
