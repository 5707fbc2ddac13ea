#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "words/candidate_words.h"
#include "words/entry_store.h"
#include "words/platform.h"

namespace lexigrid::test {

// Candidate words as New Puzzle holds them: sorted ignoring case, each once.
inline CandidateWords Candidates(std::vector<std::string> words)
{
    CandidateWords candidates;
    candidates.Assign(std::move(words));
    return candidates;
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::random_device random;
        do path_ = std::filesystem::temp_directory_path() / ("lexigrid-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Root() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Records what the core asked of the desktop.
class RecordingPlatform : public Platform {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void SetBusy(bool busy) override
    {
        busyNow = busy;
        if (busy) ++busyCount;
    }
    void Beep() override { ++beeps; }

    std::vector<std::string> messages;
    int beeps = 0;
    int busyCount = 0;
    bool busyNow = false;
};

// An entry as text: the header in hex, a space, then the tail ("84 e").
inline std::string Dump(std::string_view entry)
{
    char header[4];
    std::snprintf(header, sizeof header, "%02X", entry.empty() ? 0 : static_cast<unsigned char>(entry[0]));
    return std::string(header) + " " + std::string(entry.empty() ? entry : entry.substr(1));
}

inline std::vector<std::string> Dump(const EntryStore& store)
{
    std::vector<std::string> out;
    for (const auto& entry : store.ToVector()) out.push_back(Dump(entry));
    return out;
}

}  // namespace lexigrid::test
