// The window's colours, from the system's palette.
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include "footer_label.h"
#include "palette_colours.h"
#include "u_lexigrid.h"

namespace lexigrid {
namespace {

// The caption colour for a control drawn on `surface` with `palette`, set
// for enabled controls only: a disabled one shows the palette's disabled
// text. Only these roles are set, so the rest follows the system.
void SetCaptionColour(QWidget& widget, const QPalette& palette, const QColor& surface)
{
    const QColor blue = CaptionBlue(palette, surface);
    QPalette caption;
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            caption.setColor(group, role, blue);
    widget.setPalette(caption);
}

// The lightest colour a style paints a button's face in, where a caption
// may stand: some styles shade the face well above the palette's button.
QColor PaintedFace(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    QImage face(button.size(), QImage::Format_RGB32);
    face.fill(button.palette().color(QPalette::Button));
    QPainter painter(&face);
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    painter.end();
    QColor lightest = button.palette().color(QPalette::Button);
    const QRect inside = face.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (RelativeLuminance(face.pixelColor(x, y)) > RelativeLuminance(lightest)) lightest = face.pixelColor(x, y);
    return lightest;
}

}  // namespace

void TForm1::ApplyColours()
{
    // Set from the system's palette each time, never from what was set
    // here before, so that a change of theme is followed.
    applyingColours_ = true;
    const QPalette system = QApplication::palette();
    QPalette face;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Window, system.color(group, QPalette::Button));
    setPalette(face);
    const QPalette& resolved = palette();
    for (QPushButton* button : {MakeBtn, ShowBtn, RestartBtn})
        SetCaptionColour(*button, resolved, IsDark(resolved) ? PaintedFace(*button) : resolved.color(QPalette::Button));
    SetCaptionColour(*WordSizegrp, resolved, resolved.color(QPalette::Window));
    SetCaptionColour(*StaticText1, resolved, resolved.color(QPalette::Window));
    applyingColours_ = false;
}

}  // namespace lexigrid
