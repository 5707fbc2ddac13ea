#include "schedule_plan.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "squares/square_enumeration.h"
#include "squares/todays_square.h"

namespace lexigrid {
namespace {

std::string SideName(int side) { return std::to_string(side) + "x" + std::to_string(side); }

CalendarDate DayAt(const CalendarDate& first, std::size_t at)
{
    return DateOfDay(DayNumber(first) + static_cast<std::int64_t>(at));
}

bool IsWord(const std::string& s, std::size_t length)
{
    return s.size() == length && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool Symmetric(const Square& square)
{
    for (std::size_t r = 0; r < square.size(); ++r)
        for (std::size_t c = 0; c < square.size(); ++c)
            if (square[r][c] != square[c][r]) return false;
    return true;
}

bool RepeatsAWord(const Square& square) { return std::set<std::string>(square.begin(), square.end()).size() != square.size(); }

std::size_t SharedWords(const Square& a, const Square& b)
{
    const std::set<std::string> one(a.begin(), a.end());
    std::size_t shared = 0;
    for (const std::string& word : std::set<std::string>(b.begin(), b.end())) shared += one.count(word);
    return shared;
}

// FNV-1a over the rows, mixed with the side: a fixed order of squares that
// no other square's coming or going changes.
std::uint64_t OrderKey(const Square& square, int side)
{
    std::uint64_t hash = 14695981039346656037u ^ static_cast<std::uint64_t>(side);
    for (const std::string& row : square) {
        for (const char c : row) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211u;
        }
        hash ^= ' ';
        hash *= 1099511628211u;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    return hash;
}

// One side's days as an update fills them: which day has which square,
// which squares are taken, and for each word the days that hold it.
class SideDays {
public:
    explicit SideDays(std::size_t count) : squares_(count) {}

    bool Filled(std::size_t day) const { return !squares_[day].empty(); }
    const Square& At(std::size_t day) const { return squares_[day]; }
    bool Taken(const Square& square) const { return taken_.count(square) != 0; }

    // Would `square` on `day` share kNearWords words with a filled day
    // within kNearDays (of those before it only, with `earlierOnly`)?
    bool Near(const Square& square, std::size_t day, bool earlierOnly = false) const
    {
        std::map<std::size_t, int> shared;
        for (const std::string& word : std::set<std::string>(square.begin(), square.end())) {
            const auto found = byWord_.find(word);
            if (found == byWord_.end()) continue;
            for (const std::size_t other : found->second) {
                const std::size_t distance = other > day ? other - day : day - other;
                if (other == day || distance > static_cast<std::size_t>(kNearDays) || (earlierOnly && other > day))
                    continue;
                if (++shared[other] >= kNearWords) return true;
            }
        }
        return false;
    }

    void Put(std::size_t day, const Square& square)
    {
        squares_[day] = square;
        taken_.insert(square);
        for (const std::string& word : std::set<std::string>(square.begin(), square.end())) byWord_[word].push_back(day);
    }

    std::vector<Square> Squares() const { return squares_; }

private:
    std::vector<Square> squares_;
    std::set<Square> taken_;
    std::map<std::string, std::vector<std::size_t>> byWord_;
};

}  // namespace

SchedulePlan SchedulePlan::Parse(const std::string& text, std::vector<std::string>& faults)
{
    SchedulePlan plan;
    std::istringstream in(text);
    bool sawAfter = false, sawFirst = false;
    int number = 0;
    std::optional<CalendarDate> lastDate;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto fault = [&](const std::string& what) { faults.push_back("line " + std::to_string(number) + ": " + what); };
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "shown") {
            std::string date;
            fields >> date;
            const auto day = ParseDate(date);
            if (!day || plan.anyShown) fault("\"shown YYYY-MM-DD\" once");
            else {
                plan.shown = *day;
                plan.anyShown = true;
            }
            continue;
        }
        if (first == "after") {
            std::string what;
            fields >> what;
            if (what != "shuffle" || sawAfter) fault("\"after shuffle\" once");
            sawAfter = true;
            continue;
        }
        const auto date = ParseDate(first);
        int side = 0;
        if (!date || !(fields >> side) || side < 1 || side > 255) {
            fault("not \"YYYY-MM-DD SIDE ROW...\"");
            continue;
        }
        Square square;
        for (std::string row; fields >> row;) square.push_back(row);
        const bool rowsOk = square.size() == static_cast<std::size_t>(side) &&
                            std::all_of(square.begin(), square.end(),
                                        [&](const std::string& row) { return IsWord(row, square.size()); });
        if (!rowsOk) {
            fault(first + ": " + std::to_string(side) + " rows of " + std::to_string(side) + " letters a to z needed");
            continue;
        }
        if (!Symmetric(square)) fault(first + " " + SideName(side) + ": row k is not column k");
        if (!sawFirst) {
            plan.first = *date;
            sawFirst = true;
        }
        if (lastDate && DayNumber(*date) < DayNumber(*lastDate)) fault(first + ": out of order");
        lastDate = date;
        auto& days = plan.days[side];
        const std::int64_t expected = DayNumber(plan.first) + static_cast<std::int64_t>(days.size());
        if (DayNumber(*date) != expected)
            fault(first + " " + SideName(side) + ": expected " + FormatDate(DateOfDay(expected)));
        else
            days.push_back(square);
    }
    if (!sawAfter) faults.push_back("no \"after shuffle\" line");
    return plan;
}

std::string SchedulePlan::Text() const
{
    std::string out =
        "# The days' squares, one line a day and size: the date, the size, the rows.\n"
        "# Made and updated by `lexigrid-dic schedule` after every edit of the list:\n"
        "# the days up to \"shown\" stay as they are; a later day changes only when\n"
        "# its square lost a word. No two squares within 30 days share three words,\n"
        "# no square holds a word twice or comes twice. After the last day, each day\n"
        "# takes the shuffle of all the list's squares. Checked at build time.\n";
    if (anyShown) out += "shown " + FormatDate(shown) + "\n";
    out += "after shuffle\n";
    std::size_t longest = 0;
    for (const auto& [side, squares] : days) longest = std::max(longest, squares.size());
    for (std::size_t at = 0; at < longest; ++at) {
        const std::string date = FormatDate(DayAt(first, at));
        for (const auto& [side, squares] : days) {
            if (at >= squares.size()) continue;
            out += date + " " + std::to_string(side);
            for (const std::string& row : squares[at]) out += " " + row;
            out += "\n";
        }
    }
    return out;
}

ListSquares ListSquares::Of(const CandidateWords& words, int side)
{
    ListSquares list;
    list.side = side;
    list.words = words.Words();
    const SquareEnumeration enumeration(words, side);
    list.squares.reserve(enumeration.Count());
    enumeration.Visit([&](const Square& square) {
        list.number.emplace(square, list.squares.size());
        list.squares.push_back(square);
        return false;
    });
    return list;
}

namespace {

// The first day of the plan after `shown`, as a place among its days.
std::size_t FirstLater(const SchedulePlan& plan)
{
    if (!plan.anyShown) return 0;
    const std::int64_t later = DayNumber(plan.shown) + 1 - DayNumber(plan.first);
    return later < 0 ? 0 : static_cast<std::size_t>(later);
}

}  // namespace

std::vector<std::string> CheckPlan(const SchedulePlan& plan, const std::map<int, ListSquares>& lists)
{
    std::vector<std::string> faults;
    const std::size_t later = FirstLater(plan);
    for (const auto& [side, list] : lists) {
        const auto found = plan.days.find(side);
        if (found == plan.days.end()) {
            faults.push_back(SideName(side) + ": no days");
            continue;
        }
        const std::vector<Square>& days = found->second;
        std::map<Square, std::size_t> firstDay;
        for (std::size_t at = 0; at < days.size(); ++at) {
            const Square& square = days[at];
            const std::string day = FormatDate(DayAt(plan.first, at)) + " " + SideName(side);
            const bool isLater = at >= later;
            if (isLater && !list.Holds(square)) {
                std::string lost;
                for (const std::string& row : square)
                    if (!std::binary_search(list.words.begin(), list.words.end(), row)) lost += " " + row;
                faults.push_back(day + ": not a square of the list (" + (lost.empty() ? "no such square" : "lacks" + lost) + ")");
            }
            if (isLater && RepeatsAWord(square)) faults.push_back(day + ": a word twice");
            const auto [earlier, fresh] = firstDay.emplace(square, at);
            if (!fresh && isLater) faults.push_back(day + ": the square of " + FormatDate(DayAt(plan.first, earlier->second)) + " again");
            for (std::size_t back = 1; back <= static_cast<std::size_t>(kNearDays) && back <= at; ++back)
                if (isLater && SharedWords(square, days[at - back]) >= static_cast<std::size_t>(kNearWords))
                    faults.push_back(day + ": shares " + std::to_string(SharedWords(square, days[at - back])) +
                                     " words with " + FormatDate(DayAt(plan.first, at - back)));
        }
    }
    return faults;
}

std::map<int, PlanFigures> PlanFiguresOf(const SchedulePlan& plan, const std::map<int, ListSquares>& lists)
{
    std::map<int, PlanFigures> figures;
    const std::size_t later = FirstLater(plan);
    for (const auto& [side, list] : lists) {
        PlanFigures& f = figures[side];
        const auto found = plan.days.find(side);
        if (found == plan.days.end()) continue;
        const std::vector<Square>& days = found->second;
        f.days = days.size();
        const std::set<Square> taken(days.begin(), days.end());
        for (const Square& square : list.squares) f.unused += !taken.count(square) && !RepeatsAWord(square);
        for (std::size_t at = later; at < days.size(); ++at) {
            ++f.laterDays;
            std::size_t most = 0;
            for (std::size_t back = 1; back <= static_cast<std::size_t>(kNearDays) && back <= at; ++back)
                most = std::max(most, SharedWords(days[at], days[at - back]));
            f.nearRepeats += most >= static_cast<std::size_t>(kNearWords);
            f.sharingTwo += most == 2;
        }
    }
    return figures;
}

std::optional<SchedulePlan> UpdatePlan(const std::optional<SchedulePlan>& plan, const std::map<int, ListSquares>& lists,
                                       const CalendarDate& from, std::optional<std::size_t> days,
                                       std::map<int, PlanFigures>& figures)
{
    SchedulePlan next = plan.value_or(SchedulePlan{});
    // Every day before `from` has been shown; the plan's shown days stay shown.
    const CalendarDate dayBefore = DateOfDay(DayNumber(from) - 1);
    if (DayNumber(dayBefore) >= DayNumber(next.first) &&
        (!next.anyShown || DayNumber(dayBefore) > DayNumber(next.shown))) {
        next.shown = dayBefore;
        next.anyShown = true;
    }
    const std::size_t kept = FirstLater(next);
    for (const auto& [side, list] : lists) {
        PlanFigures& f = figures[side];
        std::vector<Square> old = next.days[side];
        if (!plan) {
            // The days already shown, as the shuffle of the list gave them.
            old.clear();
            for (std::size_t at = 0; at < kept; ++at)
                old.push_back(list.squares.empty() ? Square{}
                                                   : list.squares[TodaysSquareIndex(DayAt(next.first, at), side,
                                                                                    list.squares.size())]);
        }
        const std::size_t count = std::max({old.size(), kept, days.value_or(plan ? old.size() : kScheduleDays)});
        SideDays filled(count);
        std::vector<std::size_t> empty;
        for (std::size_t at = 0; at < count; ++at) {
            const bool have = at < old.size() && !old[at].empty();
            if (have && at < kept) {
                filled.Put(at, old[at]);
                ++f.keptShown;
            } else if (have && list.Holds(old[at]) && !RepeatsAWord(old[at]) && !filled.Taken(old[at]) &&
                       !filled.Near(old[at], at, true)) {
                filled.Put(at, old[at]);
                ++f.kept;
            } else {
                empty.push_back(at);
                ++(at < old.size() ? f.replaced : f.added);
            }
        }
        // The list's squares in their fixed order; the first that fits each empty day.
        // (A tie of two hashes, never seen, goes by the squares' rows.)
        std::vector<std::pair<std::uint64_t, const Square*>> order;
        for (const Square& square : list.squares)
            if (!RepeatsAWord(square)) order.emplace_back(OrderKey(square, side), &square);
        std::sort(order.begin(), order.end(),
                  [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : *a.second < *b.second; });
        std::size_t firstFree = 0;
        for (const std::size_t at : empty) {
            while (firstFree < order.size() && filled.Taken(*order[firstFree].second)) ++firstFree;
            bool placed = false;
            for (std::size_t i = firstFree; i < order.size() && !placed; ++i) {
                const Square& square = *order[i].second;
                if (filled.Taken(square) || filled.Near(square, at)) continue;
                filled.Put(at, square);
                placed = true;
            }
            if (!placed) return std::nullopt;
        }
        next.days[side] = filled.Squares();
    }
    for (auto& [side, f] : PlanFiguresOf(next, lists)) {
        figures[side].days = f.days;
        figures[side].unused = f.unused;
        figures[side].nearRepeats = f.nearRepeats;
        figures[side].sharingTwo = f.sharingTwo;
        figures[side].laterDays = f.laterDays;
    }
    return next;
}

DailySchedule CompilePlan(const SchedulePlan& plan, const std::map<int, ListSquares>& lists, std::uint32_t list)
{
    DailySchedule schedule;
    schedule.list = list;
    schedule.first = plan.first;
    for (const auto& [side, squares] : lists) {
        ScheduledSide scheduled;
        scheduled.side = side;
        scheduled.squares = squares.squares.size();
        const auto found = plan.days.find(side);
        if (found != plan.days.end())
            for (const Square& square : found->second) {
                const auto number = squares.number.find(square);
                scheduled.days.push_back(number == squares.number.end() ? scheduled.squares : number->second);
            }
        schedule.sides.push_back(std::move(scheduled));
    }
    return schedule;
}

}  // namespace lexigrid
