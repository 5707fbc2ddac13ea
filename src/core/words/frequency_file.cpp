#include "words/frequency_file.h"

#include <new>

#include "words/in_out_error.h"
#include "words/text_input.h"

namespace lexigrid {

WordFrequencies LoadWordFrequencies(const std::string& path)
{
    try {
        return WordFrequencies::FromText(ReadWholeFile(path)).value_or(WordFrequencies{});
    } catch (const InOutError&) {  // missing, not a regular file, or unreadable
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace lexigrid
