#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include "qt_platform.h"
#include "random_source.h"
#include "u_lexigrid.h"

namespace {

// Every size rendered at build time, so each place picks the nearest.
QIcon ApplicationIcon()
{
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) icon.addFile(it.next());
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXIGRID_APP_ID));
    lexigrid::QtPlatform platform(lexigrid::ApplicationTitle(QApplication::applicationFilePath()));
    lexigrid::SeededRandom random;
    lexigrid::TForm1 form(platform, random, QApplication::applicationFilePath());
    platform.SetOwner(&form);
    form.show();
    return app.exec();
}
