#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game_arguments.h"
#include "qt_platform.h"
#include "squares/random_source.h"
#include "u_lexigrid.h"
#ifdef _WIN32
#include "windows_console.h"
#include "windows_instance.h"
#endif

namespace {

// Every size rendered at build time, so each place picks the nearest. Read
// as PNG: a reader left to find the format asks every image plugin first,
// loading each of them.
QIcon ApplicationIcon()
{
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QImageReader reader(it.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// The icon is for the window manager, not a window's content: it is set
// once the first window (the main one, or a message before it) has painted
// its first frame, so that decoding it does not delay that frame.
class IconAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
        }
        return QObject::eventFilter(watched, event);
    }
};

// Prints `text` as GNU programs do: a failure to write is an error too.
int Print(std::FILE* stream, const std::string& text, int status)
{
    if (std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0) return status;
    const int error = errno;
    std::fprintf(stderr, "lexigrid: write error: %s\n", std::strerror(error));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Read before Qt starts: --help, --version and a refused command line
    // need no window, nor a display to show one on.
    const lexigrid::GameArguments arguments = lexigrid::ParseGameArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.action != lexigrid::GameArguments::Action::Play) {
#ifdef _WIN32
        lexigrid::ReachParentConsole();
#endif
        switch (arguments.action) {
        case lexigrid::GameArguments::Action::Help: return Print(stdout, lexigrid::GameHelpText(), 0);
        case lexigrid::GameArguments::Action::Version: return Print(stdout, lexigrid::GameVersionText(), 0);
        default: return Print(stderr, lexigrid::GameRefusalText(arguments.refusal), lexigrid::kGameExitUsage);
        }
    }
#ifdef _WIN32
    lexigrid::MarkProgramFolderInUse();
#endif
    QApplication app(argc, argv);
    // The game's own name, whatever its program file is called: the folder
    // it keeps the game in (~/.local/share/lexigrid, %APPDATA%\lexigrid)
    // follows it, so a renamed copy keeps the same game.
    QCoreApplication::setApplicationName(QStringLiteral("lexigrid"));
    IconAfterFirstPaint iconAfterFirstPaint;
    app.installEventFilter(&iconAfterFirstPaint);
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXIGRID_APP_ID));
    lexigrid::QtPlatform platform(lexigrid::ApplicationTitle(QApplication::applicationFilePath()));
    lexigrid::SeededRandom random;
    lexigrid::TForm1 form(platform, random, QApplication::applicationFilePath(), lexigrid::TForm1::StandardStateFile());
    platform.SetOwner(&form);
    form.show();
    if (arguments.puzzle) form.OpenPuzzleId(QString::fromLocal8Bit(*arguments.puzzle));
    return app.exec();
}
