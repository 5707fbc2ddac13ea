// The window's resident memory as puzzles are played: New Puzzle clicked
// again and again on the shipped word list, in an offscreen window. Prints
// the growth per 100 New Puzzles after a warm-up; a window open all day
// should stay flat.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <string>

#include "random_source.h"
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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietDesktop desktop;
    lexigrid::SeededRandom random(1);
    // As if the program file sat beside the shipped General.dic.
    lexigrid::TForm1 form(desktop, random, QStringLiteral(LEXIGRID_DIC_DIR "/lexigrid"));
    form.show();
    auto play = [&](int puzzles) {
        for (int i = 0; i < puzzles; ++i) {
            form.MakeBtn->click();
            if (i % 100 == 0) QCoreApplication::processEvents();
        }
    };
    play(2000);
    const long start = ResidentKiB();
    std::printf("after 2000 New Puzzles: %ld KiB\n", start);
    for (int round = 1; round <= 4; ++round) {
        play(5000);
        const long now = ResidentKiB();
        std::printf("after %d more: %ld KiB, %+.2f KiB per 100\n", round * 5000, now, (now - start) / (round * 50.0));
    }
    return 0;
}
