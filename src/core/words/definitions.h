#pragma once

#include <map>
#include <optional>
#include <string>

namespace lexigrid {

// What the words of the list mean, as shipped beside the word list: a
// first line kDefinitionsHeader, then one line a word in ascending order,
// "word TAB base TAB definition", the base being the word itself or the
// form whose meaning is given ("rests", "rest"), the definition printable
// ASCII (the build writes whole sentences). The game plays without it: a file that is missing, too large or
// damaged in any line gives no definitions at all.
inline constexpr const char* kDefinitionsHeader = "Lexigrid definitions 1";

struct Definition {
    std::string base;
    std::string text;
};

class Definitions {
public:
    static constexpr std::size_t kMaxBytes = 64 << 20;

    // The file's definitions, or none.
    static Definitions Load(const std::string& fileName);
    // The same from the file's bytes (fetched by the page, say).
    static Definitions Parse(const std::string& bytes);
    // One line of the file, without its line end.
    static std::string Line(const std::string& word, const Definition& definition);

    std::optional<Definition> Find(const std::string& word) const;
    // What a player reads: "rests (rest): A pause for relaxation.", or
    // "rest: A pause for relaxation." when the word is its own base; empty
    // when the word has none.
    std::string Text(const std::string& word) const;
    std::size_t Size() const { return byWord_.size(); }

private:
    std::map<std::string, Definition, std::less<>> byWord_;
};

}  // namespace lexigrid
