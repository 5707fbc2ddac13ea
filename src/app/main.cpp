#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include "qt_platform.h"
#include "random_source.h"
#include "u_lexigrid.h"
#ifdef _WIN32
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

}  // namespace

int main(int argc, char** argv)
{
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
    // lexigrid --puzzle ID opens that puzzle in place of the kept game.
    const QStringList args = QApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--puzzle"));
    if (at > 0) form.OpenPuzzleId(at + 1 < args.size() ? args[at + 1] : QString());
    return app.exec();
}
