// The game's command line: read as GNU programs read theirs, and answered
// by the real program without a window, or a display to show one on.
#include <QProcess>
#include <QTest>
#ifdef _WIN32
#include <windows.h>
#endif

#include "game_arguments.h"

namespace lexigrid {
namespace {

// What a command line gives: "play", "play ID", "help", "version" or the refusal.
std::string Read(const std::vector<std::string>& args)
{
    const GameArguments parsed = ParseGameArguments(args);
    switch (parsed.action) {
    case GameArguments::Action::Play: return parsed.puzzle ? "play " + *parsed.puzzle : "play";
    case GameArguments::Action::Help: return "help";
    case GameArguments::Action::Version: return "version";
    case GameArguments::Action::Refuse: break;
    }
    return parsed.refusal;
}

struct Run {
    int status;
    QString out, err;
};

// The program with no display and a platform that cannot start: Qt may
// not even begin.
Run Start(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-at-all"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LEXIGRID_PROGRAM), args);
    if (!process.waitForFinished(30000)) process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()).replace(QLatin1String("\r\n"), QLatin1String("\n")),
            QString::fromLocal8Bit(process.readAllStandardError()).replace(QLatin1String("\r\n"), QLatin1String("\n"))};
}

}  // namespace

class ArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void readAsGnuProgramsReadTheirs()
    {
        const struct {
            std::vector<std::string> args;
            const char* read;
        } cases[] = {
            {{}, "play"},
            {{"--puzzle", "4-1-0a1b2c3d"}, "play 4-1-0a1b2c3d"},
            {{"--puzzle=4-1-0a1b2c3d"}, "play 4-1-0a1b2c3d"},
            {{"--puzzle="}, "play "},
            {{"--puzzle", "a", "--puzzle", "b"}, "play b"},
            {{"--puzzle", "--help"}, "play --help"},  // a value, as getopt takes it
            {{"--help"}, "help"},
            {{"-h"}, "help"},
            {{"--version"}, "version"},
            // The first of them decides, before what follows is read.
            {{"--version", "--help"}, "version"},
            {{"--help", "--nonsense"}, "help"},
            {{"--nonsense", "--help"}, "unrecognized option '--nonsense'"},
            {{"-x"}, "unrecognized option '-x'"},
            {{"--puzzle"}, "option '--puzzle' requires an argument"},
            {{"--help=all"}, "option '--help' doesn't allow an argument"},
            {{"--version=1"}, "option '--version' doesn't allow an argument"},
            {{"4-1-0a1b2c3d"}, "extra operand '4-1-0a1b2c3d'"},
            {{"-"}, "extra operand '-'"},
            {{"--", "x"}, "extra operand 'x'"},
            {{"--"}, "play"},
            // Qt's own options, with one dash or two, and their values.
            {{"-style", "fusion", "--puzzle", "x"}, "play x"},
            {{"--style=fusion", "-reverse", "-platform", "xcb", "--qwindowgeometry", "300x200"}, "play"},
            {{"-platform", "--help"}, "play"},  // Qt takes "--help" for the platform's name
            {{"--platform=xcb"}, "unrecognized option '--platform=xcb'"},  // a form Qt does not take
        };
        for (const auto& c : cases) {
            std::string line;
            for (const std::string& arg : c.args) line += " " + arg;
            QVERIFY2(Read(c.args) == c.read, qPrintable(QString::fromStdString(line + ": " + Read(c.args))));
        }
    }

    void theProgramAnswersWithoutAWindow()
    {
        const Run help = Start({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out, QString::fromStdString(GameHelpText()));
        QCOMPARE(help.err, QString());
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: lexigrid [--puzzle ID]\n")));

        const Run version = Start({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("lexigrid " LEXIGRID_TEST_VERSION "\n")));
        QCOMPARE(version.err, QString());

        const struct {
            QStringList args;
            const char* why;
        } refused[] = {
            {{QStringLiteral("--nonsense")}, "unrecognized option '--nonsense'"},
            {{QStringLiteral("--puzzle")}, "option '--puzzle' requires an argument"},
            {{QStringLiteral("stray")}, "extra operand 'stray'"},
        };
        for (const auto& c : refused) {
            const Run run = Start(c.args);
            QCOMPARE(run.status, kGameExitUsage);
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err, QStringLiteral("lexigrid: %1\nTry 'lexigrid --help' for more information.\n").arg(QLatin1String(c.why)));
        }
    }

#ifdef _WIN32
    // The copyright as Explorer's Properties show it, from the program's
    // version resource.
    void theVersionResourceNamesTheCopyright()
    {
        const std::wstring program = QStringLiteral(LEXIGRID_PROGRAM).toStdWString();
        std::vector<char> info(GetFileVersionInfoSizeW(program.c_str(), nullptr));
        QVERIFY(!info.empty() && GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
        const auto value = [&](const wchar_t* name) {
            wchar_t* text = nullptr;
            UINT length = 0;
            const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
            if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || !text) return QString();
            return QString::fromWCharArray(text);
        };
        QCOMPARE(value(L"LegalCopyright"), QStringLiteral("Copyright \u00a9 2026 the Lexigrid authors. MIT licence."));
        QCOMPARE(value(L"ProductVersion"), QStringLiteral(LEXIGRID_TEST_VERSION));
    }
#else
    void aFailedWriteIsAnError()
    {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(LEXIGRID_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).startsWith(QStringLiteral("lexigrid: write error: ")));
    }
#endif
};

}  // namespace lexigrid

QTEST_GUILESS_MAIN(lexigrid::ArgumentsTest)
#include "arguments_test.moc"
