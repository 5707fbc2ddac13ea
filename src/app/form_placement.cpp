// Where the window and its parts go: centred on the screen, the menu bar
// above the client area, the footer along the bottom edge.
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "footer_label.h"
#include "u_lexigrid.h"

namespace lexigrid {

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int menuHeight = MenuBarHeight();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    Client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    const int footerHeight = StaticText1->fontMetrics().height() + 4;
    StaticText1->setGeometry(0, Client->height() - footerHeight, Client->width(), footerHeight);
}

int TForm1::MenuBarHeight() const
{
    // The client area starts on a whole device pixel, also where a logical
    // pixel is 1.25 or 1.5 of them: the controls' frames, on whole logical
    // pixels, then fall on whole device pixels and none is lost.
    const qreal ratio = devicePixelRatioF();
    int height = MenuBar->sizeHint().height();
    for (int more = 0; more < 4 && std::abs(height * ratio - std::round(height * ratio)) > 0.01; ++more) ++height;
    return height;
}

void TForm1::CentreOnScreen()
{
    // The frame's size is known only once a window manager has framed the
    // window: centre again as soon as it is.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (centred_ || (centredOnce_ && margins == centredFor_)) return;
    centredOnce_ = true;
    centredFor_ = margins;
    centred_ = !margins.isNull();
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        QRect frame = geometry().marginsAdded(margins);
        frame.moveCenter(room.center());
        // A window larger than the screen keeps its title bar within reach.
        move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
    }
}

}  // namespace lexigrid
