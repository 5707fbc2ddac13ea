#include "menu_caption.h"

namespace lexigrid {

QString MenuCaption(const std::string& caption, char accessKey)
{
    QString text;
    bool marked = false;
    for (const char c : caption) {
        if (c == '&') text += QLatin1Char('&');
        if (c == accessKey && !marked) {
            text += QLatin1Char('&');
            marked = true;
        }
        text += QLatin1Char(c);
    }
    return text;
}

}  // namespace lexigrid
