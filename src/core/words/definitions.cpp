#include "words/definitions.h"

#include <new>
#include <string_view>

#include "words/in_out_error.h"
#include "words/text_input.h"

namespace lexigrid {
namespace {

bool IsWord(std::string_view s)
{
    if (s.empty() || s.size() > 255)
        return false;
    for (const char c : s)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

bool IsText(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s)
        if (c < ' ' || c > '~')
            return false;
    return true;
}

}  // namespace

Definitions Definitions::Load(const std::string& fileName)
{
    try {
        return Parse(ReadWholeFile(fileName));
    } catch (const InOutError&) {  // missing, not a regular file, or unreadable
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

Definitions Definitions::Parse(const std::string& bytes)
{
    if (bytes.size() > kMaxBytes)
        return {};
    std::string_view rest = bytes;
    const std::string_view header = kDefinitionsHeader;
    if (rest.substr(0, header.size() + 1) != std::string(header) + "\n")
        return {};
    rest.remove_prefix(header.size() + 1);
    Definitions definitions;
    std::string_view previous;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos)
            return {};  // cut short
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const auto tab1 = line.find('\t');
        const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos)
            return {};
        const std::string_view word = line.substr(0, tab1);
        const std::string_view base = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string_view text = line.substr(tab2 + 1);
        if (!IsWord(word) || !IsWord(base) || !IsText(text) || word <= previous)
            return {};
        definitions.byWord_.emplace_hint(definitions.byWord_.end(), std::string(word),
                                         Definition{std::string(base), std::string(text)});
        previous = word;
    }
    return definitions;
}

std::string Definitions::Line(const std::string& word, const Definition& definition)
{
    return word + '\t' + definition.base + '\t' + definition.text;
}

std::optional<Definition> Definitions::Find(const std::string& word) const
{
    const auto found = byWord_.find(word);
    if (found == byWord_.end())
        return std::nullopt;
    return found->second;
}

std::string Definitions::Text(const std::string& word) const
{
    const auto found = Find(word);
    if (!found)
        return {};
    if (found->base == word)
        return word + ": " + found->text;
    return word + " (" + found->base + "): " + found->text;
}

}  // namespace lexigrid
