#include "caption_fit.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace lexigrid {

int CaptionFittingHeight(const QPushButton& button, int height)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect.setSize({button.width(), height});
    const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).height();
    const QFont font = button.font();
    qreal line = QFontMetricsF(font).height();
    const qreal dpr = button.devicePixelRatioF();
    if (font.pixelSize() > 0 && dpr != 1) {
        QFont drawn = font;
        drawn.setPixelSize(qRound(font.pixelSize() * dpr));
        line = std::max(line, QFontMetricsF(drawn).height() / dpr);
    }
    return std::max(height, height - room + static_cast<int>(std::ceil(line)));
}

}  // namespace lexigrid
