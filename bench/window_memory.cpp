// The window's resident memory as puzzles are played, in an offscreen
// window. First New Puzzle clicked again and again on the shipped word
// list: the growth per 100 New Puzzles after a warm-up, which should stay
// flat for a window open all day. Then a large list, 1,000,000 generated
// five-letter words: the memory once it is loaded and after New Puzzles
// of five letters, which should hold the candidate words once, not twice.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <string>

#include <unistd.h>

#include "squares/random_source.h"
#include "u_lexigrid.h"

namespace {

class QuietDesktop : public lexigrid::DesktopPlatform {
public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenUrl(const std::string&) override {}
    void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void Play(lexigrid::TForm1& form, int puzzles)
{
    for (int i = 0; i < puzzles; ++i) {
        form.MakeBtn->click();
        if (i % 100 == 0) QCoreApplication::processEvents();
    }
}

void ShippedList(QuietDesktop& desktop)
{
    lexigrid::SeededRandom random(1);
    // As if the program file sat beside the shipped General.dic.
    lexigrid::TForm1 form(desktop, random, QStringLiteral(LEXIGRID_DIC_DIR "/lexigrid"));
    form.show();
    Play(form, 2000);
    const long start = ResidentKiB();
    std::printf("shipped list, after 2000 New Puzzles: %ld KiB\n", start);
    for (int round = 1; round <= 4; ++round) {
        Play(form, 5000);
        const long now = ResidentKiB();
        std::printf("after %d more: %ld KiB, %+.2f KiB per 100\n", round * 5000, now, (now - start) / (round * 50.0));
    }
}

// Removed with what it holds at the end of the scope.
struct TempFolder {
    TempFolder()
    {
        char pattern[] = "/tmp/lexigrid-window-memory-XXXXXX";
        if (::mkdtemp(pattern)) path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

// Word i spells 11 * i in base 26, so that every first letter has words.
void WriteLargeList(const std::filesystem::path& path, int words)
{
    std::ofstream out(path, std::ios::binary);
    std::string word(5, 'a');
    for (long i = 0; i < words; ++i) {
        long n = 11 * i;
        for (int at = 4; at >= 0; --at, n /= 26) word[static_cast<std::size_t>(at)] = static_cast<char>('a' + n % 26);
        out << word << '\n';
    }
}

void LargeList(QuietDesktop& desktop)
{
    constexpr int kWords = 1000000;
    const TempFolder temp;
    const std::filesystem::path& folder = temp.path;
    WriteLargeList(folder / "General.dic", kWords);

    const long before = ResidentKiB();
    lexigrid::SeededRandom random(1);
    lexigrid::TForm1 form(desktop, random, QString::fromStdString((folder / "lexigrid").string()));
    form.show();
    QCoreApplication::processEvents();
    const long loaded = ResidentKiB();
    std::printf("1,000,000 five-letter words: %ld KiB before the window, %ld KiB loaded\n", before, loaded);
    form.WordSize5->click();
    for (const int puzzles : {1, 9, 90}) {
        Play(form, puzzles);
        const long now = ResidentKiB();
        std::printf("after %d more New Puzzles of 5: %ld KiB, %+ld KiB over the loaded window\n", puzzles, now,
                    now - loaded);
    }
    std::printf("(the candidate words take %zu KiB once)\n",
                static_cast<std::size_t>(kWords) * sizeof(std::string) / 1024);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietDesktop desktop;
    if (argc < 0) ShippedList(desktop);
    LargeList(desktop);
    return 0;
}
