#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace lexigrid {

// Fusion, drawing a group box's frame from its own PNG read as PNG: Fusion
// loads that PNG through a reader that detects the format, which asks every
// image plugin first (loading each of them and the libraries they need)
// before the first frame can be painted.
class GroupFrameStyle : public QProxyStyle {
public:
    GroupFrameStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    mutable QPixmap frame_;
};

}  // namespace lexigrid
