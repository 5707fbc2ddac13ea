#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace lexigrid {

// Enter and keypad Enter press the focused button it watches, as Space does.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

}  // namespace lexigrid
