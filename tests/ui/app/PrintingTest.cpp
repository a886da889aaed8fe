#include "guitar/Fretboard.h"
#include "guitar/ui/Guitar.h"
#include "support/TempDir.h"
#include "ui/app/AppRun.h"
#include "ui/app/GuitarHand.h"
#include "util/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace fingrove;
using test::FindNamed;

namespace {

constexpr int RootC = 3;

// The page of what the user sees, printed or copied, against the guitar
// window alone: the places where the page adds something to the guitar.
class PrintingRun : public ::testing::Test {
protected:
    void Start()
    {
        ASSERT_TRUE(run.Start());
        run.dialogs.Messages.clear();
    }
    void ChooseTask(int tab)
    {
        auto* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        ASSERT_EQ(run.context.Run.TaskMode, TaskOfTab(tab));
    }
    Guitar& Neck() { return *run.window.GuitarWindow(); }

    // Edit - Copy screen to Clipboard, and what the clipboard then holds.
    QImage CopyScreen()
    {
        QAction* copy = run.window.Menus().EditEntries().CopyScreen;
        EXPECT_TRUE(copy->isEnabled());
        copy->trigger();
        return QGuiApplication::clipboard()->image();
    }
    // The guitar window as the page draws it, with nothing added.
    QImage GuitarAlone()
    {
        QImage image(Neck().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Neck().PaintForPrint(painter);
        return image;
    }
    // The leftmost column in `band` where the page differs from the guitar.
    static std::optional<int> FirstAddedColumn(const QImage& page, const QImage& guitar,
                                               const QRect& band)
    {
        for (int x = band.left(); x <= band.right(); ++x)
            for (int y = band.top(); y <= band.bottom(); ++y)
                if (page.pixel(x, y) != guitar.pixel(x, y))
                    return x;
        return std::nullopt;
    }
    // File - Print through the printer dialog onto a PDF file.
    void PrintToPdf(const QString& path)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        run.windows.Printing.SetPrinter(&printer);
        run.dialogs.PrinterAnswer = true;
        ASSERT_TRUE(run.window.Menus().PrintEntry(0)->isEnabled());
        run.window.Menus().PrintEntry(0)->trigger();
        run.windows.Printing.SetPrinter(nullptr);
    }
    static QString PdfText(const QString& path)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return {};
        QProcess process;
        process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

    test::TempDir config;
    test::TempDir files;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

// A C major chord page: the guitar window's size, the chord's name at the top
// left with the tuning after it, the chosen chord-book diagram and the other
// shapes at the bottom left, the copyright notice; printed to PDF as text.
TEST_F(PrintingRun, AChordPageShowsTheChordItsTuningAndItsShapes)
{
    Start();
    run.window.PressRoot(RootC);
    ASSERT_EQ(run.window.ChordNamePanel()->text(), QStringLiteral("Major"));
    const QString fingering = [this] {
        QString text;
        for (int s = 1; s <= 6; ++s)
            text += QString::number(run.context.Chord().Fret(s));
        return text;
    }();

    const QImage page = CopyScreen().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), Neck().size() * Neck().devicePixelRatio());
    const QImage guitar = GuitarAlone();
    // The title starts 200 twips in, 100 down.
    const std::optional<int> title =
        FirstAddedColumn(page, guitar, QRect(0, 8, page.width() / 2, 20));
    ASSERT_TRUE(title.has_value());
    EXPECT_NEAR(*title, TwipsToPixels(200), 1.5);
    // Diagrams stand over the guitar's bottom left corner.
    const int bottom = page.height() - int(TwipsToPixels(100)) - 4;
    EXPECT_TRUE(FirstAddedColumn(page, guitar, QRect(0, bottom - 10, page.width() / 2, 10)));
    // Making the page left the chosen shape on the neck.
    QString after;
    for (int s = 1; s <= 6; ++s)
        after += QString::number(run.context.Chord().Fret(s));
    EXPECT_EQ(after, fingering);

    const QString pdf = files.Path(QStringLiteral("C.pdf"));
    PrintToPdf(pdf);
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = PdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("C Major"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Other chord shapes > >"))) << text.toStdString();
    EXPECT_TRUE(text.contains(run.context.Tuning.TuningCaption.simplified())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fingrove"))) << text.toStdString();
}

// The designer and unknown-chord tasks print no diagram; a chord without a
// name (nothing clicked yet in Unknown chords) has no title, and the tuning
// then starts 300 twips in.
TEST_F(PrintingRun, DesignerAndUnknownChordsPrintNoDiagramAndANamelessChordNoTitle)
{
    Start();
    run.window.PressRoot(RootC);
    for (const int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        ChooseTask(tab);
        const QImage page = CopyScreen().convertToFormat(QImage::Format_RGB32);
        const QImage guitar = GuitarAlone();
        EXPECT_FALSE(FirstAddedColumn(
            page, guitar, QRect(0, page.height() / 2, page.width() / 2, page.height() / 2)));
        const std::optional<int> first =
            FirstAddedColumn(page, guitar, QRect(0, 8, page.width() / 2, 12));
        ASSERT_TRUE(first.has_value());
        const bool named = !run.window.ChordNamePanel()->text().trimmed().isEmpty();
        EXPECT_EQ(named, tab == 1);
        EXPECT_NEAR(*first, TwipsToPixels(named ? 200 : 300), 1.5);
    }
}

// A left-handed guitar with a capo prints as the mirrored screen shows it:
// the capo box over the capo bar and the string names on white where the
// labels stand.
TEST_F(PrintingRun, ALeftHandedPagePutsTheCapoAndStringNamesWhereTheScreenHasThem)
{
    Start();
    // Set up in the guitar picture window, as a left-handed player does.
    ASSERT_NO_FATAL_FAILURE(test::ChooseHand(run, true));
    run.window.PressRoot(RootC);
    // On a left-handed neck the down arrow moves the capo towards the body.
    for (int i = 0; i < 2; ++i)
        run.window.CapoArrows()->stepDown();
    ASSERT_EQ(run.context.Board().CapoFretPosition, 2);
    // The capo moves on the neck once the arrows have stopped.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return run.context.Board().CapoVisible() &&
                   run.window.CapoLabel()->text().endsWith(u'2');
        },
        20000));

    const QImage page = CopyScreen().convertToFormat(QImage::Format_RGB32);
    const QRect capo = TwipsToPixels(run.context.Board().CapoRect()).toAlignedRect();
    // Where the screen shows its white capo bar, the page has its box.
    const QImage screen = Neck().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // (Below the open-string marks, which sit on the bar.)
    const int belowMarks = capo.bottom() - 10;
    EXPECT_GT(QColor(screen.pixel(capo.center().x(), belowMarks)).lightness(), 180);
    EXPECT_LT(QColor(page.pixel(capo.left() + 1, belowMarks)).lightness(), 64);
    for (int s = 0; s < 6; ++s) {
        const auto* label = Neck().findChild<QLabel*>(QStringLiteral("Label1_%1").arg(s));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        const QRect place = label->geometry();
        // White round the name, where the screen's label stands.
        EXPECT_EQ(page.pixel(place.left() + 2, place.top() + 2), qRgb(255, 255, 255)) << s;
        EXPECT_EQ(page.pixel(place.right() - 2, place.bottom() - 2), qRgb(255, 255, 255)) << s;
    }
}

// A printer that cannot be written to says so once with the error box.
TEST_F(PrintingRun, APrinterThatFailsShowsTheErrorBoxOnce)
{
    Start();
    run.window.PressRoot(RootC);
    const QString pdf = files.Path(QStringLiteral("no such folder/C.pdf"));
    PrintToPdf(pdf);
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Title, QStringLiteral("Error"));
    EXPECT_FALSE(QFile::exists(pdf));
}
