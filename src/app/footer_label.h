#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace lexigrid {

// The footer: a static text that is a link. A click, or Enter or Space
// while it has the keyboard, opens it; it is a Tab stop and shows the focus
// with the style's focus frame around its text.
class FooterLabel : public QLabel {
    Q_OBJECT
public:
    explicit FooterLabel(const QString& text, QWidget* parent = nullptr) : QLabel(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setText(text);
    }

    void Open() { emit clicked(); }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override
    {
        const bool done = QLabel::event(event);
        // A label that takes the focus keeps its text in a document, which
        // it fills and lays out at its size when first measured or painted;
        // done while painting, that asks for a second paint. Measured here,
        // once it has its size and before the window paints, the first
        // frame is the whole frame.
        if (event->type() == QEvent::Show) sizeHint();
        return done;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Open();
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
            event->accept();
            Open();
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        // A dotted frame in the text's colour, as the puzzle grid marks its
        // current cell, whichever way the focus came.
        const QSize around(fontMetrics().horizontalAdvance(text()) + 8, height() - 2);
        QPainter painter(this);
        QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.drawRect(QStyle::alignedRect(layoutDirection(), alignment(), around, rect()).adjusted(0, 0, -1, -1));
    }
};

}  // namespace lexigrid
