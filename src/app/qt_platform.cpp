#include "qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "session/game_texts.h"
#include "session/outcome.h"

namespace lexigrid {

QString ApplicationTitle(const QString& programPath)
{
    QString name = QFileInfo(programPath).fileName();
    name = name.left(name.indexOf('.'));  // indexOf gives -1, and left(-1) all, without a "."
    // The first letter in upper case too: a program file named in lower case,
    // as on Linux, still gives the game's name as it is written.
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString MessageText(const std::string& text)
{
    // The file names in a message are bytes in the system's encoding.
    QStringList lines;
    for (const std::string& line : MessageOf(text).lines)
        lines << QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    return lines.join(QLatin1Char('\n'));
}

void QtPlatform::ShowMessage(const std::string& text)
{
    // Each with its icon, as the system's message boxes have it.
    const QMessageBox::Icon icon = IsGoodNews(text) ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, title_, MessageText(text), QMessageBox::Ok, owner_);
    box.exec();
}

void QtPlatform::SetBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::OpenUrl(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtPlatform::ShowError(const std::string& text)
{
    QMessageBox::critical(owner_, title_, MessageText(text));
}

}  // namespace lexigrid
