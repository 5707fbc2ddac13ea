// The yardstick for the game's start-up: a Qt Widgets window of the size
// the game lays its controls out in, that shows one label.
#include <QApplication>
#include <QLabel>

#include "u_lexigrid.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(lexigrid::kClientWidth, lexigrid::kControlsHeight);
    QLabel label(QStringLiteral("A label"), &window);
    label.move(24, 32);
    window.show();
    return app.exec();
}
