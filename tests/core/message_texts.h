#pragma once

#include <string>
#include <vector>

#include "session/outcome.h"

namespace lexigrid::test {

// The texts of an outcome's messages, as the game says them.
inline std::vector<std::string> Texts(const std::vector<Message>& messages)
{
    std::vector<std::string> texts;
    for (const Message& message : messages) texts.push_back(message.text);
    return texts;
}

}  // namespace lexigrid::test
