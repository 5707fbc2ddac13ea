#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "choice_style.h"
#include "footer_label.h"
#include "desktop_themes.h"
#include "form_fixture.h"
#include "palette_colours.h"

namespace lexigrid {

using namespace test;

namespace {

// The screen's picture of a widget, in device pixels.
QImage Picture(QWidget& widget) { return widget.grab().toImage(); }

// The contrast between a surface (the colour at `surfaceAt`) and the
// text drawn on it in `area`: the pixel of the area that differs most.
double TextContrast(QWidget& widget, QPoint surfaceAt, QRect area)
{
    const QImage image = Picture(widget);
    const qreal dpr = image.devicePixelRatio();
    const QColor surface = image.pixelColor(surfaceAt * dpr);
    double best = 1;
    const QRect pixels(area.topLeft() * dpr, area.size() * dpr);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            best = std::max(best, ContrastRatio(surface, image.pixelColor(x, y)));
    return best;
}

// Widths, in device pixels, of the runs of `colour` along row `y` of an image.
QList<int> Runs(const QImage& image, int y, const QColor& colour)
{
    QList<int> runs;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == colour) {
            ++run;
        } else if (run) {
            runs << run;
            run = 0;
        }
    }
    if (run) runs << run;
    return runs;
}

// A radio circle, not chosen, as `style` draws it at `rect` on the window
// colour of `palette`, with a margin of 4 pixels.
QImage CirclePicture(QStyle& style, const QRect& rect, const QPalette& palette)
{
    QImage image(rect.size() + QSize(8, 8), QImage::Format_ARGB32);
    image.fill(palette.color(QPalette::Window));
    QStyleOptionButton option;
    option.rect = rect.translated(4, 4);
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter);
    return image;
}

// The box of the pixels of a radio circle whose contrast with the window
// is at least `contrast`.
QRectF CircleBox(QStyle& style, const QRect& rect, const QPalette& palette, double contrast)
{
    const QImage image = CirclePicture(style, rect, palette);
    const QColor window = palette.color(QPalette::Window);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != window && ContrastRatio(image.pixelColor(x, y), window) >= contrast)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A pixel this far from the surface is a caption's, antialiased edges too.
constexpr double kInkContrast = 1.2;

// The rows of `image` within `area` (device pixels) that hold a pixel of
// contrast `contrast` or more with the colour at the row's start: a
// caption's ink, from its tallest letter to its lowest descender.
QList<int> InkRows(const QImage& image, QRect area, double contrast)
{
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QColor surface = image.pixelColor(area.left(), y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (ContrastRatio(surface, image.pixelColor(x, y)) >= contrast) {
                rows << y;
                break;
            }
    }
    return rows;
}

// The rows of ink of the button's caption drawn whole, unclipped, at
// `dpr`, in the button's font and caption colour on `face`.
int WholeInkHeight(const QPushButton& button, const QColor& face, qreal dpr)
{
    const QSize size(400, 100);
    QImage image(size * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(face);
    QPainter painter(&image);
    painter.setFont(button.font());
    painter.setPen(button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                          QPalette::ButtonText));
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter | Qt::TextDontClip, button.text());
    painter.end();
    return static_cast<int>(InkRows(image, image.rect(), kInkContrast).size());
}

QString ScreenshotName(const char* look, const QWidget& widget)
{
    const qreal dpr = widget.devicePixelRatioF();
    QString name = QStringLiteral(LEXIGRID_SCREENSHOT_DIR "/lexigrid%1").arg(QLatin1String(look));
    if (dpr != 1) name += QStringLiteral("-scale%1").arg(dpr);
    return name + QStringLiteral(".png");
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ChangeTheme(QPalette()); }

    void contrastRatioIsWcags()
    {
        const struct {
            QColor a, b;
            double ratio;
        } cases[] = {
            {Qt::black, Qt::white, 21.0},
            {Qt::white, Qt::white, 1.0},
            {QColor(0, 0, 255), Qt::white, 8.59},
            {QColor(0xC0, 0xC0, 0xC0), Qt::white, 1.82},
            {QColor(138, 180, 255), QColor(0x42, 0x42, 0x45), 4.79},
        };
        for (const auto& c : cases) QVERIFY2(qAbs(ContrastRatio(c.a, c.b) - c.ratio) < 0.01, qPrintable(c.a.name()));
    }

    void disabledButtonShowsTheDisabledTextColour()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(!form.ShowBtn->isEnabled());
        const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
        QCOMPARE(form.ShowBtn->palette().color(QPalette::Disabled, QPalette::ButtonText), disabled);
        QCOMPARE(form.MakeBtn->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::blue));
        QCOMPARE(form.MakeBtn->palette().color(QPalette::Inactive, QPalette::ButtonText), QColor(Qt::blue));
        QVERIFY(disabled != QColor(Qt::blue));
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        QCOMPARE(form.ShowBtn->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::blue));
    }

    void darkDesktopKeepsEveryTextReadable()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        ChangeTheme(DarkerScheme());
        const QPalette dark = DarkerScheme();

        // The letters table: the palette's base and text, every cell.
        StringGridView& table = *form.StatsGrid;
        const QImage picture = Picture(*table.viewport());
        const QRect label = table.CellRect(table.model()->index(1, 0));  // "Number to use:"
        QCOMPARE(picture.pixelColor((label.bottomRight() - QPoint(3, 3)) * picture.devicePixelRatio()),
                 dark.color(QPalette::Base));
        const double tableContrast = TextContrast(*table.viewport(), label.bottomRight() - QPoint(3, 3), label);
        QVERIFY2(tableContrast >= 4.5, qPrintable(QString::number(tableContrast)));
        QVERIFY(ContrastRatio(GridLineColour(table.palette()), dark.color(QPalette::Base)) >= 1.5);

        // Captions on their own surfaces: the button face, the window face.
        for (QPushButton* button : {form.MakeBtn, form.ShowBtn, form.RestartBtn}) {
            const QRect caption = button->rect().adjusted(30, 5, -30, -5);
            const double contrast = TextContrast(*button, QPoint(8, button->height() / 2), caption);

            QVERIFY2(contrast >= 4.5, qPrintable(button->text() + QStringLiteral(": ") + QString::number(contrast)));
            QVERIFY(button->palette().color(QPalette::ButtonText) != QColor(Qt::blue));
        }
        for (QWidget* onWindow : {static_cast<QWidget*>(form.WordSizegrp), static_cast<QWidget*>(form.StaticText1)}) {
            const QColor caption = onWindow->palette().color(QPalette::WindowText);
            const double contrast = ContrastRatio(caption, form.palette().color(QPalette::Window));
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
            QCOMPARE(form.palette().color(QPalette::Window), dark.color(QPalette::Button));
        }
        // The word-size circles, chosen or not, stand out 3 : 1 from the window.
        for (QRadioButton* choice : {form.WordSize4, form.WordSize5}) {
            QStyleOptionButton option;
            option.initFrom(choice);
            const QRect circle = choice->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, choice);
            const QImage image = Picture(*choice);
            const QColor window = choice->palette().color(QPalette::Window);
            double best = 1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (circle.contains(QPoint(x, y) / image.devicePixelRatio()))
                        best = std::max(best, ContrastRatio(image.pixelColor(x, y), window));
            QVERIFY2(best >= 3, qPrintable(choice->text() + QStringLiteral(": ") + QString::number(best)));
        }
        if (form.devicePixelRatioF() != 1) {  // the dark window at scale 1 is the window test's screenshot
            QDir().mkpath(QStringLiteral(LEXIGRID_SCREENSHOT_DIR));
            QVERIFY(form.grab().save(ScreenshotName("-dark", form)));
        }

        // And back to a light desktop: the blue again.
        ChangeTheme(QPalette());
        QCOMPARE(form.MakeBtn->palette().color(QPalette::ButtonText), QColor(Qt::blue));
        QCOMPARE(form.StaticText1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    void wordSizeCircleIsDrawnOverTheStylesOwn()
    {
        // Where the circle is drawn again in a visible colour, it lies on the
        // style's own circle (and so around its dot), not beside it: the same
        // centre, whatever the indicator's size.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ChoiceStyle choice(QStringLiteral("Fusion"));
        for (const int side : {13, 14, 20, 27}) {
            const QRect rect(0, 0, side, side);
            const QRectF own = CircleBox(*fusion, rect, DarkerScheme(), 1);
            const QRectF again = CircleBox(choice, rect, DarkerScheme(), 2);
            QVERIFY2(!again.isEmpty(), qPrintable(QString::number(side)));
            const QPointF shift = again.center() - own.center();
            QVERIFY2(qAbs(shift.x()) < 0.5 && qAbs(shift.y()) < 0.5,
                     qPrintable(QStringLiteral("side %1: moved by %2, %3").arg(side).arg(shift.x()).arg(shift.y())));
        }
    }

    void wordSizeCircleIsRedrawnOnlyWhereItIsFusions()
    {
        // The circle drawn again follows Fusion's; another style's circle
        // is left as that style draws it.
        for (const char* name : {"Windows", "Fusion"}) {
            const std::unique_ptr<QStyle> own(QStyleFactory::create(QLatin1String(name)));
            ChoiceStyle choice{QLatin1String(name)};
            const QRect rect(0, 0, 13, 13);
            const bool same = CirclePicture(*own, rect, DarkerScheme()) == CirclePicture(choice, rect, DarkerScheme());
            QCOMPARE(same, QLatin1String(name) != QLatin1String("Fusion"));
        }
    }

    // A button's caption shows whole, descenders and all, at this scale:
    // the room its style leaves inside the frame holds a line of the
    // button's font as the screen draws it, and the button shows as many
    // rows of ink as the caption drawn unclipped has (a clipped descender
    // loses one or more).
    void buttonCaptionsShowWholeAtThisScale()
    {
        Game game(kCardSquare);
        QStringList cut;
        for (QPushButton* button : {game.form->MakeBtn, game.form->ShowBtn, game.form->RestartBtn}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const qreal dpr = button->devicePixelRatioF();
            QFont drawn = button->font();
            drawn.setPixelSize(qRound(drawn.pixelSize() * dpr));
            const qreal line = QFontMetricsF(button->font()).height();
            const qreal deviceLine = QFontMetricsF(drawn).height();
            const QImage picture = Picture(*button);
            const QRect inside(room.topLeft() * dpr, room.size() * dpr);
            const QRect caption = inside.adjusted(2, 0, -2, 0);
            const auto ink = InkRows(picture, caption, kInkContrast).size();
            const int whole = WholeInkHeight(*button, picture.pixelColor(caption.left(), caption.center().y()), dpr);
            const QString measured = QStringLiteral("%1 at %2: button %3 high, room %4, line %5 (%6 device px), ink %7 of %8 rows")
                                         .arg(button->text()).arg(dpr).arg(button->height()).arg(room.height())
                                         .arg(line, 0, 'f', 2).arg(deviceLine, 0, 'f', 2).arg(ink).arg(whole);
            qInfo("%s", qPrintable(measured));
            if (room.height() < line || room.height() * dpr < deviceLine || ink < whole) cut << measured;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Below the controls, at this scale: four words' meanings of the
    // longest kind (120 characters, after an inflected word and its base)
    // show whole without scrolling, and a Check's finding longer than a
    // line wraps, whole, above the footer.
    void theBandShowsLongMeaningsAndALongFindingWhole()
    {
        Program program(kCardSquare);
        std::string definitions = kDefinitionsHeader;
        for (const char* word : {"area", "card", "dart", "rear"}) {
            std::string meaning = "Something that is " + std::string(word) + ", told in plain words";
            while (meaning.size() < 130) meaning += ", and then told again in other words";
            definitions.append("\n").append(word).append("\t").append(word).append("\t").append(meaning, 0, 130).append(".");
        }
        program.dir.Write("General.def", definitions + "\n");
        program.dir.Write("Frequencies.txt", "area 500\ncard 480\ndart 300\nrear 350\n");
        RecordingDesktop desktop;
        FixedSeedRandom random(1);
        auto form = MakeForm(program, desktop, random);
        MenuAction(*form, kTodaysSquareCaption)->trigger();
        for (const auto& [col, row] : {std::pair{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {3, 3}}) TypeAt(*form, col, row, "a");
        MenuAction(*form, kCheckCaption)->trigger();

        QLabel& status = *form->StatusLine;
        const QRect band(form->StatusBand->mapTo(form->Client, QPoint()), form->StatusBand->size());
        const auto wholeAboveTheFooter = [&](QWidget& widget) {
            const QRect at(widget.mapTo(form->Client, QPoint()), widget.size());
            return band.contains(at) && at.bottom() < form->StaticText1->y() && at.right() < form->Client->width();
        };
        QVERIFY2(QFontMetrics(status.font()).horizontalAdvance(status.text()) > status.width(), qPrintable(status.text()));
        QVERIFY2(status.height() >= status.heightForWidth(status.width()),
                 qPrintable(QStringLiteral("%1 high, needs %2").arg(status.height()).arg(status.heightForWidth(status.width()))));
        QVERIFY(wholeAboveTheFooter(status));
        if (form->devicePixelRatioF() != 1) QVERIFY(form->grab().save(ScreenshotName("-check-wrapped", *form)));

        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
        QTest::mouseClick(form->ShowBtn, Qt::LeftButton);
        QTextEdit& meanings = *form->Meanings;
        QVERIFY(meanings.isVisible());
        QCOMPARE(meanings.document()->blockCount(), 4);
        const qreal needed = meanings.document()->size().height();
        qInfo("meanings in %s at %g: %g of text in %d, a line %d; the status line in %s, a line %d; the client area %d x %d",
              qPrintable(meanings.font().family()), meanings.devicePixelRatioF(), needed, meanings.viewport()->height(),
              meanings.fontMetrics().lineSpacing(), qPrintable(status.font().family()), status.fontMetrics().lineSpacing(),
              form->Client->width(), form->ClientHeight());
        QVERIFY2(meanings.verticalScrollBar()->maximum() == 0 && needed <= meanings.viewport()->height(),
                 qPrintable(QStringLiteral("%1 of text in %2").arg(needed).arg(meanings.viewport()->height())));
        QVERIFY(wholeAboveTheFooter(meanings));
        QDir().mkpath(QStringLiteral(LEXIGRID_SCREENSHOT_DIR));
        QVERIFY(form->grab().save(ScreenshotName("-meanings-long", *form)));
    }

    // The menu bar in the desktop's menu font, not the window's bold,
    // underlined one, so that the access keys' underlines show.
    void menusTakeTheDesktopsMenuFont()
    {
        Game game(kCardSquare);
        QVERIFY(game.form->font().bold() && game.form->font().underline());
        for (QWidget* menus : {static_cast<QWidget*>(game.form->MenuBar), static_cast<QWidget*>(game.form->MenuBar->actions().first()->menu())}) {
            QVERIFY(!menus->font().bold());
            QVERIFY(!menus->font().underline());
        }
    }

    // The client area starts on a whole device pixel at this scale, so
    // that no frame of its controls falls between two and is lost.
    void theControlsStartOnWholeDevicePixels()
    {
        Game game(kCardSquare);
        const qreal top = game.form->Client->y() * game.form->devicePixelRatioF();
        QVERIFY2(qAbs(top - qRound(top)) < 0.01, qPrintable(QString::number(top)));
        const QImage picture = Picture(*game.form);
        const QPoint frame = game.form->Lettergrid->mapTo(game.form.get(), QPoint(game.form->Lettergrid->width() / 2, 0));
        QVERIFY(picture.pixelColor(frame * picture.devicePixelRatio()) != game.form->palette().color(QPalette::Window));
    }

    void titleBarStaysOnTheScreen()
    {
        // At scale 2 the window is larger than the offscreen screen.
        Game game(kCardSquare);
        const QRect room = game.form->screen()->availableGeometry();
        const QRect frame = game.form->frameGeometry();
        QVERIFY2(frame.top() >= room.top() && frame.left() >= room.left(),
                 qPrintable(QStringLiteral("frame at %1,%2").arg(frame.left()).arg(frame.top())));
        if (frame.width() <= room.width() && frame.height() <= room.height())
            QCOMPARE(frame.center(), room.center());
    }

    void lettersTableShowsNoSelectionAndEvenLinesAtAnyScale()
    {
        Game game("area card dart rear aaaaa");
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        game.NewPuzzle(true);
        game.NewPuzzle(false);
        StringGridView& table = *form.StatsGrid;
        // The keyboard on the table, a click on a cell, an arrow.
        table.setFocus(Qt::TabFocusReason);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.CellRect(table.model()->index(1, 1)).center());
        QTest::keyClick(&table, Qt::Key_Right);

        // No cell is marked; the keyboard shows on the table's frame alone.
        const QImage picture = Picture(*table.viewport());
        const QPalette& colours = table.palette();
        const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
        bool found = false;
        for (int y = 0; y < picture.height() && !found; ++y)
            for (int x = 0; x < picture.width() && !found; ++x) found = picture.pixelColor(x, y) == highlight;
        QVERIFY(!found);
        auto frameEdge = [&table] {
            const QImage whole = Picture(table);
            return whole.pixelColor(0, whole.height() / 2);
        };
        QCOMPARE(frameEdge(), highlight);
        form.RestartBtn->setFocus(Qt::TabFocusReason);
        QVERIFY(frameEdge() != highlight);
        table.setFocus(Qt::TabFocusReason);
        // Across row 2 ("Used:"), below its text: every line as wide as the others.
        const QImage cells = Picture(*table.viewport());
        const int y = qRound((table.CellRect(table.model()->index(2, 0)).bottom() - 3) * cells.devicePixelRatio());
        // Between two cells, a cell's outline, the grid line and the next
        // cell's outline; the outer edges are left out.
        const QList<int> lines = Runs(cells, y, GridLineColour(colours)).mid(1);
        QVERIFY(lines.size() >= 5);
        for (const int w : lines.mid(0, lines.size() - 1)) QCOMPARE(w, lines.first());

        if (form.devicePixelRatioF() != 1) {  // the window at scale 1 is the window test's screenshot
            QDir().mkpath(QStringLiteral(LEXIGRID_SCREENSHOT_DIR));
            QVERIFY(form.grab().save(ScreenshotName("", form)));
        }
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::LooksTest)
#include "looks_test.moc"
