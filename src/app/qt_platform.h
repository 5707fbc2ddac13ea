#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "desktop_platform.h"

namespace lexigrid {

// The message box caption: the program file's name up to its first ".",
// its first letter in upper case and every letter after it in lower case
// ("lexigrid" and "LEXIGRID.EXE" both give "Lexigrid").
QString ApplicationTitle(const QString& programPath);

// A message text as a Qt label shows it: bytes in the system's encoding,
// as file names are, in the lines the game breaks it into.
QString MessageText(const std::string& text);

class QtPlatform : public DesktopPlatform {
public:
    explicit QtPlatform(QString title) : title_(std::move(title)) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void ShowMessage(const std::string& text) override;
    void SetBusy(bool busy) override;
    void Beep() override;
    void OpenUrl(const std::string& url) override;
    void ShowError(const std::string& text) override;

private:
    QString title_;
    QPointer<QWidget> owner_;
};

}  // namespace lexigrid
