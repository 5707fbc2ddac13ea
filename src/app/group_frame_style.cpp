#include "group_frame_style.h"

#include <QGroupBox>
#include <QImageReader>
#include <QStyleOption>
#include <algorithm>
#include <qdrawutil.h>

namespace lexigrid {

namespace {

constexpr int kFusionGroupBoxTopMargin = 3;  // Fusion's room above the frame, below the title

}  // namespace

GroupFrameStyle::GroupFrameStyle() : QProxyStyle(QStringLiteral("fusion")) {}

void GroupFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (frame_.isNull()) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        frame_ = QPixmap::fromImage(reader.read());
    }
    // As Fusion places it: below the title, or close to the top without one.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? kFusionGroupBoxTopMargin
                        : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                              kFusionGroupBoxTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame_);
}

}  // namespace lexigrid
