#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "footer_label.h"
#include "grid_accessible.h"
#include "memo_accessible.h"
#include "memo_edit.h"
#include "session/spoken.h"
#include "string_grid_view.h"
#include "u_lexigrid.h"

namespace lexigrid {
namespace {

// The footer as a link named by its text, which a screen reader can follow.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(FooterLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<FooterLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) static_cast<FooterLabel*>(widget())->Open();
    }
};

// A choice of the word size, named by its own text alone. Qt's own makes
// a titled group box the label of each of its children, so that a screen
// reader says the group's name again with every choice; it says it once, as
// the focus enters the group.
class ChoiceAccessible : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? Button()->text().remove(QLatin1Char('&')) : name;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        related.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return related;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) Button()->click();
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* WindowFactory(const QString& key, QObject* object)
{
    if (!object->isWidgetType()) return nullptr;
    // The window's name is its title, which QAccessibleWidget reads for a window.
    if (key == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (key == QLatin1String(StringGridView::staticMetaObject.className()))
        return new GridAccessible(static_cast<QAbstractItemView*>(object));
    if (key == QLatin1String(QRadioButton::staticMetaObject.className()))
        return new ChoiceAccessible(static_cast<QRadioButton*>(object));
    if (key == QLatin1String(MemoEdit::staticMetaObject.className()))
        return new MemoAccessible(static_cast<MemoEdit*>(object));
    if (key == QLatin1String(FooterLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<FooterLabel*>(object));
    return nullptr;
}

// An object for the ear only, registered with the bridge but no child of
// its parent, so that a review of the window does not meet old news.
class Spoken : public QAccessibleInterface {
public:
    Spoken(QAccessible::Role role, const Spoken* parent = nullptr) : role_(role), parent_(parent) {}
    void Set(QWidget* window, const QString& text)
    {
        window_ = window;
        text_ = text;
    }
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Window() ? Window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return parent_ ? const_cast<Spoken*>(parent_) : QAccessible::queryAccessibleInterface(Window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget* Window() const { return parent_ ? parent_->Window() : window_.data(); }

    QAccessible::Role role_;
    const Spoken* parent_;
    QPointer<QWidget> window_;
    QString text_;
};

GridAccessible* GridOf(QWidget* widget)
{
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(widget));
}

// The view itself reports the change of its model; a client that watches
// the cells hears of one through the change of its name.
void AnnounceCell(QAbstractItemView& grid, const QModelIndex& cell)
{
    if (GridAccessible* table = GridOf(&grid))
        if (QAccessibleInterface* iface = table->Cell(cell.column(), cell.row())) {
            QAccessibleEvent nameChanged(iface, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nameChanged);
        }
}

}  // namespace

QString CellAccessibleName(int col, int row, const std::string& text)
{
    const std::string name = SpokenCell(col, row, text);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void InstallAccessibleWindow() { QAccessible::installFactory(WindowFactory); }

void MakeGridAccessible(QAbstractItemView& grid, const QString& name)
{
    grid.setAccessibleName(name);
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, &grid,
                     [&grid](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         if (!QAccessible::isActive()) return;
                         for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                             for (int col = topLeft.column(); col <= bottomRight.column(); ++col)
                                 AnnounceCell(grid, grid.model()->index(row, col));
                     });
}

AnnouncementHook announcementHook = nullptr;

void SetAnnouncementHook(AnnouncementHook hook) { announcementHook = hook; }

void Announce(const std::string& text)
{
    if (text.empty()) return;
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        // No window has the keyboard (the window is not yet active, a box
        // has just closed): said as soon as one has, where the screen reader is.
        static std::vector<std::string> waiting;
        static const bool watching = [] {
            QObject::connect(
                qApp, &QApplication::focusChanged, qApp,
                [](QWidget*, QWidget* now) {
                    if (now)
                        for (const std::string& told : std::exchange(waiting, {})) Announce(told);
                },
                Qt::QueuedConnection);
            return true;
        }();
        (void)watching;
        waiting.push_back(text);
        return;
    }
    // Told whether or not a client listens now: Qt drops an event that no
    // one is there to hear.
    // A notification that shows in a status line: Orca says such a one as
    // it shows, by its text alone, wherever the focus is.
    static auto* const statusLine = new Spoken(QAccessible::StatusBar);
    static auto* const notification = new Spoken(QAccessible::Notification, statusLine);
    static const bool registered = [] {
        QAccessible::registerAccessibleInterface(statusLine);
        QAccessible::registerAccessibleInterface(notification);
        return true;
    }();
    (void)registered;
    statusLine->Set(focus->window(), QString());
    notification->Set(focus->window(), QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (announcementHook) announcementHook(notification->text(QAccessible::Name));
}

}  // namespace lexigrid
