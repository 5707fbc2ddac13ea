#include <QApplication>

#include "qt_platform.h"
#include "random_source.h"
#include "u_lexigrid.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lexigrid::QtPlatform platform(lexigrid::ApplicationTitle(QApplication::applicationFilePath()));
    lexigrid::SeededRandom random;
    lexigrid::TForm1 form(platform, random, QApplication::applicationFilePath());
    platform.SetOwner(&form);
    form.show();
    return app.exec();
}
