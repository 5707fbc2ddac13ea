#include "records/totals.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "session/game_texts.h"
#include "words/record_lines.h"

namespace lexigrid {
namespace {

constexpr const char* kNoDay = "none";
constexpr const char* kBandNames[kDifficulties] = {"easy", "medium", "hard"};

// Every number field of a size, by the name its line carries.
std::vector<std::pair<std::string, std::function<int&(SizeTotals&)>>> MakeNumberFields()
{
    std::vector<std::pair<std::string, std::function<int&(SizeTotals&)>>> fields = {
        {"played", [](SizeTotals& s) -> int& { return s.played; }},
        {"solved", [](SizeTotals& s) -> int& { return s.solved; }},
        {"solved-without-help", [](SizeTotals& s) -> int& { return s.solvedWithoutHelp; }},
        {"given-up", [](SizeTotals& s) -> int& { return s.givenUp; }},
        {"current-run", [](SizeTotals& s) -> int& { return s.currentRun; }},
        {"best-run", [](SizeTotals& s) -> int& { return s.bestRun; }},
    };
    for (int band = 0; band < kDifficulties; ++band) {
        const auto at = static_cast<std::size_t>(band);
        fields.push_back({std::string(kBandNames[band]) + "-played",
                          [at](SizeTotals& s) -> int& { return s.playedBy[at]; }});
        fields.push_back({std::string(kBandNames[band]) + "-solved",
                          [at](SizeTotals& s) -> int& { return s.solvedBy[at]; }});
    }
    return fields;
}

// Made once, not on each save.
const auto& NumberFields()
{
    static const auto fields = MakeNumberFields();
    return fields;
}

constexpr const char* kLastDayField = "last-day-solved";

void Raise(int& count)
{
    if (count < std::numeric_limits<int>::max()) ++count;
}

bool Agrees(const SizeTotals& s)
{
    if (s.solvedWithoutHelp > s.solved || s.bestRun < s.currentRun) return false;
    if (static_cast<long long>(s.solved) + s.givenUp > s.played) return false;
    if ((s.currentRun > 0) != s.lastDaySolved.has_value()) return false;
    long long playedBy = 0;
    for (int band = 0; band < kDifficulties; ++band) {
        const auto at = static_cast<std::size_t>(band);
        if (s.solvedBy[at] > s.playedBy[at]) return false;
        playedBy += s.playedBy[at];
    }
    return playedBy <= s.played;
}

}  // namespace

void CountPlayed(PlayTotals& stats, int side, std::optional<Difficulty> difficulty)
{
    SizeTotals& s = stats.Of(side);
    Raise(s.played);
    if (difficulty) Raise(s.playedBy[static_cast<std::size_t>(*difficulty)]);
}

void CountSolved(PlayTotals& stats, int side, std::optional<Difficulty> difficulty, bool helped,
                 std::optional<CalendarDate> today)
{
    SizeTotals& s = stats.Of(side);
    // Kept within played, whatever order the calls come in.
    if (s.solved + s.givenUp >= s.played) return;
    Raise(s.solved);
    if (!helped) Raise(s.solvedWithoutHelp);
    if (difficulty) {
        const auto at = static_cast<std::size_t>(*difficulty);
        if (s.solvedBy[at] < s.playedBy[at]) Raise(s.solvedBy[at]);
    }
    if (!today || (s.lastDaySolved && DayNumber(*s.lastDaySolved) >= DayNumber(*today))) return;
    const bool next = s.lastDaySolved && DayNumber(*s.lastDaySolved) + 1 == DayNumber(*today);
    if (next)
        Raise(s.currentRun);
    else
        s.currentRun = 1;
    s.bestRun = std::max(s.bestRun, s.currentRun);
    s.lastDaySolved = today;
}

void CountGivenUp(PlayTotals& stats, int side)
{
    SizeTotals& s = stats.Of(side);
    if (s.solved + s.givenUp < s.played) Raise(s.givenUp);
}

int CurrentRun(const SizeTotals& size, const CalendarDate& today)
{
    if (!size.lastDaySolved || DayNumber(today) - DayNumber(*size.lastDaySolved) > 1) return 0;
    return size.currentRun;
}

std::vector<TotalsRow> TotalsTable(const PlayTotals& stats, const CalendarDate& today)
{
    const auto row = [&](const char* label, const std::function<std::string(const SizeTotals&)>& value) {
        return TotalsRow{label, value(stats.four), value(stats.five)};
    };
    const auto number = [](int n) { return std::to_string(n); };
    std::vector<TotalsRow> rows = {
        row(kTotalsLabels[0], [&](const SizeTotals& s) { return number(s.played); }),
        row(kTotalsLabels[1], [&](const SizeTotals& s) { return number(s.solved); }),
        row(kTotalsLabels[2], [&](const SizeTotals& s) { return number(s.solvedWithoutHelp); }),
        row(kTotalsLabels[3], [&](const SizeTotals& s) { return number(s.givenUp); }),
        row(kTotalsLabels[4], [&](const SizeTotals& s) { return number(CurrentRun(s, today)); }),
        row(kTotalsLabels[5], [&](const SizeTotals& s) { return number(s.bestRun); }),
    };
    for (int band = 0; band < kDifficulties; ++band) {
        const auto at = static_cast<std::size_t>(band);
        rows.push_back({TotalsBandLabel(kDifficultyNames[band]),
                        number(stats.four.solvedBy[at]) + " of " + number(stats.four.playedBy[at]),
                        number(stats.five.solvedBy[at]) + " of " + number(stats.five.playedBy[at])});
    }
    return rows;
}

std::string TotalsToText(const PlayTotals& stats)
{
    std::string text;
    for (const int side : {4, 5}) {
        SizeTotals s = stats.Of(side);
        const std::string prefix = std::to_string(side) + " ";
        for (const auto& [name, field] : NumberFields()) text += prefix + name + " " + std::to_string(field(s)) + "\n";
        text += prefix + kLastDayField + " " + (s.lastDaySolved ? FormatDate(*s.lastDaySolved) : kNoDay) + "\n";
    }
    return text;
}

bool ReadTotalsLine(PlayTotals& stats, std::string_view line)
{
    if (line.size() < 2 || (line[0] != '4' && line[0] != '5') || line[1] != ' ') return false;
    SizeTotals& s = stats.Of(line[0] - '0');
    line.remove_prefix(2);
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, space), value = line.substr(space + 1);
    if (name == kLastDayField) {
        if (value == kNoDay) {
            s.lastDaySolved.reset();
            return true;
        }
        const auto day = ParseDate(value);
        if (day) s.lastDaySolved = day;
        return day.has_value();
    }
    for (const auto& [field, at] : NumberFields()) {
        if (name != field) continue;
        const std::optional<int> number = ParseCount(value);
        if (number) at(s) = *number;
        return number.has_value();
    }
    return false;
}

bool TotalsAgree(const PlayTotals& stats) { return Agrees(stats.four) && Agrees(stats.five); }

std::optional<PlayTotals> ParseTotals(std::string_view text)
{
    const auto lines = RecordLines(text);
    if (!lines) return std::nullopt;
    std::map<std::string, std::string_view> fields;
    PlayTotals stats;
    for (const std::string_view line : *lines) {
        const std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos) return std::nullopt;
        // Every field once.
        if (!fields.emplace(std::string(line.substr(0, space)), line).second) return std::nullopt;
        if (!ReadTotalsLine(stats, line)) return std::nullopt;
    }
    if (fields.size() != 2 * (NumberFields().size() + 1) || !TotalsAgree(stats)) return std::nullopt;
    return stats;
}

}  // namespace lexigrid
