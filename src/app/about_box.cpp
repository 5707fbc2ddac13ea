/*
 * Builds the About box from a heading, the kAboutLines paragraphs and the licence texts in the Qt
 * resources, then shows it without waiting for it to close.
 */
#include "about_box.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include "session/game_texts.h"

namespace lexigrid {

void OpenAboutBox(QWidget* owner)
{
    QString text = QStringLiteral("<h3>%1</h3>").arg(QString::fromStdString(AboutHeading(LEXIGRID_VERSION)).toHtmlEscaped());
    // Escaped because the box shows rich text, which would take a bare ampersand or angle bracket
    // as markup.
    for (const char* line : kAboutLines) text += QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(line).toHtmlEscaped());
    QString licences;
    for (const char* name : {"Lexigrid-MIT.txt", "SCOWL.txt", "SUBTLEX-US.txt", "WordNet.txt"}) {
        QFile file(QStringLiteral(":/licences/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            licences += QStringLiteral("%1\n\n%2\n\n").arg(QLatin1String(name), QString::fromUtf8(file.readAll()).trimmed());
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(kAboutCaption), text, QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("About"));
    // open() returns at once, so the box must outlive this call; it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(QApplication::windowIcon().pixmap(64));
    box->setDetailedText(licences.trimmed());
    box->open();
}

}  // namespace lexigrid
