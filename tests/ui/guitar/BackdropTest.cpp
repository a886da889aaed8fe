/*
 * Drives the Backdrop dialog against a started application. One test checks the options the dialog
 * opens with and that Ok reports no change when nothing was touched. The other picks left-handed
 * and mirror views and a scale of 300, then clicks the command button. It checks the graphics
 * view, the stored settings and the fretboard, and the tutorial texts seen while the guitar window
 * moved or resized. WhenMoved is the event filter that records those moments, and BackdropRun
 * starts the application before each test.
 */
#include "guitar/ui/Backdrop.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarGraphics.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Calls back each time a widget is moved or resized.
class WhenMoved : public QObject {
public:
    // Installs itself on widget, so the callback runs only while this object lives.
    WhenMoved(QWidget& widget, std::function<void()> seen) : m_seen(std::move(seen))
    {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Each Move or Resize event reaching the widget fires the callback once.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_seen();
        // Returning false lets every event go on to the widget unchanged.
        return false;
    }

private:
    std::function<void()> m_seen;
};

class BackdropRun : public ::testing::Test {
protected:
    // A failed start ends the test here, before any dialog is built.
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    // Returns null when no child has that name, and the tests use the result directly.
    template <typename T>
    T* Find(Backdrop& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(BackdropRun, OkWithoutAChangeDrawsNothing)
{
    Backdrop window(run.context, run.windows.Graphics);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("ovation")));
    EXPECT_TRUE(Find<QRadioButton>(window, "Option7")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(window, "Option1")->isChecked());
    // The slider starts at 200; setting it to 300 below is read back as scale size 3.
    EXPECT_EQ(Find<QSlider>(window, "HScroll1")->value(), 200);
    // No option was changed, so Ok() reports false.
    EXPECT_FALSE(window.Ok());
}

TEST_F(BackdropRun, ALeftHandedMirrorViewIsKeptAndDrawn)
{
    Backdrop window(run.context, run.windows.Graphics);
    Find<QRadioButton>(window, "Option8")->setChecked(true);
    // Checking Option8 also retitles Frame3 with the left-handed text.
    EXPECT_EQ(Find<QGroupBox>(window, "Frame3")->title(),
              run.context.UiText(TextId::LeftHandedGuitar));
    Find<QRadioButton>(window, "Option2")->setChecked(true);
    EXPECT_EQ(Find<QGroupBox>(window, "Frame4")->title(), run.context.UiText(TextId::MirrorView));
    Find<QSlider>(window, "HScroll1")->setValue(300);
    const QString tutorialBefore = run.window.TutorialText();
    QStringList tutorialWhileDrawn;
    // The watch starts just before the click, so it records only texts shown while the guitar
    // window moved or resized.
    WhenMoved watch(*run.window.GuitarWindow(),
                    [&] { tutorialWhileDrawn << run.window.TutorialText(); });
    QTest::mouseClick(Find<QPushButton>(window, "SSCommand2"), Qt::LeftButton);
    // Clicking SSCommand2 closes the dialog as accepted.
    EXPECT_EQ(window.result(), QDialog::Accepted);

    const GuitarGraphics& graphics = run.windows.Graphics;
    // The left-handed and mirror choices are kept as -1.
    EXPECT_EQ(graphics.Orientation(), -1);
    EXPECT_EQ(graphics.Mirror(), -1);
    EXPECT_EQ(graphics.ScaleSize(), 3);
    const SettingsStore& settings = run.context.Settings;
    // The fallbacks passed to GetNumber differ from the expected values, so a key that was never
    // written fails the check.
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Guitar size"), QStringLiteral("Left handed"), 1),
              -1);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("guitar file"), QStringLiteral("mirror"), 1), -1);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Guitar size"), QStringLiteral("Scale factor"), 2),
              3);
    // While the guitar was drawn afresh, the tutorial box asked the user to
    // wait; then it shows what it showed before.
    EXPECT_TRUE(tutorialWhileDrawn.contains(run.context.UiText(TextId::WaitForGuitar)))
        << tutorialWhileDrawn.join(u'|').toStdString();
    // Once the guitar is redrawn, the tutorial text returns to what it showed before the click.
    EXPECT_EQ(run.window.TutorialText(), tutorialBefore);
    // The neck was laid out again for a left-handed player.
    EXPECT_EQ(run.context.Board().Orientation(), -1);
    EXPECT_EQ(run.context.Board().Mirror(), -1);
}
