#include "command_line.h"

namespace lexigrid {

const char* const kUsage =
    "usage: lexigrid-dic list [--first L] [--last L] [--min N] [--max N] FILE\n"
    "       lexigrid-dic stats FILE\n"
    "       lexigrid-dic square --size N [--count K] [--seed S] FILE\n"
    "       lexigrid-dic square --id ID FILE\n"
    "       lexigrid-dic count --size N [--used] FILE\n"
    "       lexigrid-dic today --size N [--date YYYY-MM-DD] FILE\n"
    "       lexigrid-dic day --size N [--date YYYY-MM-DD] FILE\n"
    "       lexigrid-dic meaning FILE WORD...\n"
    "       lexigrid-dic compile IN OUT\n"
    "       lexigrid-dic schedule [--from YYYY-MM-DD] [--days N] FILE SCHEDULE\n"
    "       lexigrid-dic compile-schedule FILE SCHEDULE OUT\n"
    "       lexigrid-dic --help | -h\n"
    "       lexigrid-dic --version\n";

const char* const kTryHelp = "Try 'lexigrid-dic --help' for more information.\n";

namespace {

// What a word list or OUT may be is the system's: Windows has no FIFOs,
// sockets, umask or set-id bits, and replaces a link rather than the file
// it names.
#ifdef _WIN32
constexpr const char* kFiles =
    "Files:\n"
    "  FILE and IN may be - for standard input, and OUT - for standard output.\n"
    "  Any other word list must be a regular file of at most 4294967295 bytes:\n"
    "  a device is refused, and a folder counts as a missing file. OUT is\n"
    "  replaced whole, and only once the new list is complete and on the disk;\n"
    "  an interrupted compile leaves no file behind. A folder or device OUT is\n"
    "  refused, and so is OUT when it is IN.\n";
#else
constexpr const char* kFiles =
    "Files:\n"
    "  FILE and IN may be - for standard input, and OUT - for standard output.\n"
    "  Any other word list must be a regular file of at most 4294967295 bytes:\n"
    "  a FIFO, device or socket is refused, and a folder counts as a missing\n"
    "  file. OUT is replaced whole, and only once the new list is complete\n"
    "  and on the disk; an interrupted compile leaves no file behind. A link\n"
    "  OUT is followed and the file it names is replaced. An existing OUT\n"
    "  keeps its read and write permissions, never its execute, set-user-id\n"
    "  or set-group-id bits; a new one gets 0666 less the umask. A folder,\n"
    "  FIFO, device or socket OUT is refused, and so is OUT when it is IN.\n";
#endif

}  // namespace

std::string HelpText()
{
    return std::string(kUsage) +
           "\n"
           "Reads, checks and compiles word lists for the Lexigrid puzzle, with the\n"
           "game's own loader: FILE is read exactly as the game reads General.dic.\n"
           "\n"
           "Commands:\n"
           "  list     Print the words whose first letter lies in --first..--last and\n"
           "           whose length lies in --min..--max, one a line, in the order of\n"
           "           the list.\n"
           "  stats    Print the number of entries, how many of their words hold a\n"
           "           byte other than the letters a to z (a front-coded list is taken\n"
           "           as it stands: any file whose first byte is 128 or more loads),\n"
           "           the number of words of each length, the 27 slots of the\n"
           "           letter index (a to z, then end: the entry where the words of\n"
           "           each first letter begin) and the bytes the entries take.\n"
           "  square   Run the game's New Puzzle search K times for a square of N\n"
           "           letters a side, and print each square's rows on one line,\n"
           "           separated by spaces, then (for squares of 4 and 5) its puzzle\n"
           "           ID, which the game opens; or \"No square found, try again\"\n"
           "           for a search that fails. With --id, the square of that ID.\n"
           "  count    Print the number of words of N letters, the number of squares\n"
           "           of N letters a side that the search can build from them (every\n"
           "           row a word, row k the same as column k, a word in any number\n"
           "           of rows), and how many of the words begin no square; with\n"
           "           --used, the words that stand in some square instead, one a\n"
           "           line.\n"
           "  today    Print the rows of the day's square of N letters a side, as the\n"
           "           game gives it: the day's square of Schedule.txt beside FILE\n"
           "           (see schedule), or without it, or outside its days, the next\n"
           "           of all the squares that count counts in a fixed shuffled order,\n"
           "           the same on every computer.\n"
           "  day      The same square, then its puzzle ID, then what each of its\n"
           "           words means, a line each, as the game shows them after the end\n"
           "           (from General.def beside FILE).\n"
           "  meaning  Print what each WORD means, as the game shows it, from\n"
           "           General.def beside FILE; \"WORD: no meaning\" for one it lacks.\n"
           "  compile  Write the word list IN, plain text or front-coded, to OUT in\n"
           "           the front-coded form.\n"
           "  schedule Make the days' squares for FILE in SCHEDULE (data/schedule.txt),\n"
           "           or update them after an edit of the list: every day before\n"
           "           --from (by default the day after tomorrow, UTC, the first\n"
           "           day no one has seen) stays as it is; a later day keeps its\n"
           "           square while the list holds it; every other day, and each\n"
           "           day up to --days days from the first, takes a square of the\n"
           "           list with no word twice and that shares at most two words\n"
           "           with each square 30 days either side, never one of another\n"
           "           day. Prints what it kept, replaced and added.\n"
           "  compile-schedule\n"
           "           Check SCHEDULE's days after its shown ones against those rules\n"
           "           and the list FILE, and write OUT, the Schedule.txt that the\n"
           "           game reads beside General.dic.\n"
           "\n"
           "Options may come before or after FILE; --min=4 and --min 4 are the same,\n"
           "and -- ends the options.\n"
           "  --first L   list words that begin with L or a later letter (default a)\n"
           "  --last L    list words that begin with L or an earlier letter\n"
           "              (default z)\n"
           "  --min N     shortest word listed, 1 to 255 (default 1)\n"
           "  --max N     longest word listed, 1 to 255 (default 255)\n"
           "  --size N    side of the square, 1 to 255 (square, count and today need\n"
           "              it; today's square has 4 or 5)\n"
           "  --count K   number of searches, 1 to 100000000 (default 1)\n"
           "  --seed S    seed, 0 to 18446744073709551615, so that a run can be\n"
           "              repeated (default: taken from the clock)\n"
           "  --used      count: print the words that stand in some square\n"
           "  --id ID     square: the puzzle ID to build, such as 4-1234567-0a1b2c3d\n"
           "  --date D    today, day: the day, as YYYY-MM-DD (default: today's local\n"
           "              date)\n"
           "  --from D    schedule: the first day it may change, as YYYY-MM-DD\n"
           "  --days N    schedule: how many days from the first it holds at least,\n"
           "              1 to 100000 (default: as many as it holds, 2192 for a new\n"
           "              one)\n"
           "  -h, --help  print this help and exit\n"
           "  --version   print the version and exit\n"
           "\n" +
           kFiles +
           "\n"
           "Word list formats:\n"
           "  plain text   Every run of the letters a to z, after A to Z are lowered,\n"
           "               is a word; the words are sorted and each is kept once. A\n"
           "               line ends at CR or CR LF (a lone LF separates words but\n"
           "               does not end the line), and a Ctrl-Z ends the input. A\n"
           "               one-letter run at the end of a line is not taken when the\n"
           "               line has only that character, or when one other character\n"
           "               separates it from the run before it.\n"
           "  front-coded  Told by a first byte of 128 or more. One entry a line: a\n"
           "               header byte, 128 + flags (64, 32, 16) + the number, 0 to\n"
           "               15, of letters taken over from the word before, then the\n"
           "               letters not taken over. A line ends at CR LF, CR or LF;\n"
           "               empty lines are skipped, and a NUL ends the list.\n"
           "\n"
           "Exit status:\n"
           "  0   success\n"
           "  1   square: at least one search found no square; today, day: the\n"
           "      list allows no square of that size; meaning: a WORD has none;\n"
           "      schedule: the list's squares do not fill the days;\n"
           "      compile-schedule: SCHEDULE breaks a rule for the list\n"
           "  2   a file error: a missing word list (\"lexigrid-dic: Dictionary file\n"
           "      NAME not found\"), or a read or write error (\"lexigrid-dic: NAME:\n"
           "      reason\")\n"
           "  64  a usage error: the reason, and a line that points to --help, on\n"
           "      standard error; also compile when OUT is IN (\"will not write over\n"
           "      the input\")\n";
}

}  // namespace lexigrid
