#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "u_lexigrid.h"

namespace lexigrid {
namespace {

QAccessibleInterface* WindowFactory(const QString& key, QObject* object)
{
    // The window's name is its title, which QAccessibleWidget reads for a window.
    if (key == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The view itself reports the change of its model; a screen reader hears
// a cell through the change of its name.
void AnnounceCell(QAbstractItemView& grid, const QModelIndex& cell)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    if (!table || !table->tableInterface()) return;
    if (QAccessibleInterface* iface = table->tableInterface()->cellAt(cell.row(), cell.column())) {
        QAccessibleEvent nameChanged(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

}  // namespace

QString CellAccessibleName(int col, int row, const std::string& text)
{
    const bool blank = text.find_first_not_of(' ') == std::string::npos;
    const QString content = blank ? QStringLiteral("empty")
                                  : QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QStringLiteral("row %1, column %2, %3").arg(row + 1).arg(col + 1).arg(content);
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

}  // namespace lexigrid
