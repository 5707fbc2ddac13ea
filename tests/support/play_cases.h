#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace lexigrid::test {

// A case of tests/play_cases.txt: its fields by key, each key's lines in
// order ("message" and "said" may come many times). The file's format is
// described at its top.
struct PlayCase {
    std::string name;
    std::map<std::string, std::vector<std::string>> fields;

    bool Has(const std::string& key) const { return fields.count(key) != 0; }
    std::string One(const std::string& key, const std::string& otherwise = {}) const
    {
        const auto it = fields.find(key);
        return it == fields.end() ? otherwise : it->second.front();
    }
    std::vector<std::string> All(const std::string& key) const
    {
        const auto it = fields.find(key);
        return it == fields.end() ? std::vector<std::string>{} : it->second;
    }
};

// "\r" in a line is a carriage return.
inline std::string Unescape(std::string line)
{
    for (std::size_t at; (at = line.find("\\r")) != std::string::npos;) line.replace(at, 2, 1, '\r');
    return line;
}

inline std::vector<PlayCase> ReadPlayCases(const std::string& fileName)
{
    std::ifstream in(fileName);
    std::vector<PlayCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : Unescape(line.substr(space + 1));
        if (key == "case")
            cases.push_back({value, {}});
        else if (!cases.empty())
            cases.back().fields[key].push_back(value);
    }
    return cases;
}

}  // namespace lexigrid::test
