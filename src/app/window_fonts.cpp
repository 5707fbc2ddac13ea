#include "window_fonts.h"

#include <QFontDatabase>

namespace lexigrid {

QFont SansSerif(int pixels, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(false);  // set, so that the window's underline is not inherited
    return font;
}

}  // namespace lexigrid
