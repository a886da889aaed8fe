/*
 * Tests WindowLayout on a small widget tree. Each control is registered with its rectangle in
 * twips, and string controls also get a kind and a string index. ResizeControlsOn scales all of
 * them. Record captures the layout, and StoreLayoutRecord saves it to a settings file that
 * ResizeMDIForm later scales from. Mirror swaps the string controls between the first and last
 * strings, and a second call restores them.
 */
#include "app/WindowLayout.h"
#include "support/TempDir.h"
#include "util/SettingsStore.h"

#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace fingrove;
using Kind = WindowLayout::Kind;

namespace {

// A small window: a panel, six string buttons and their marks.
struct Window {
    Window()
    {
        // The panel's rectangle is (150, 300, 3000, 1500) twips; the halving test derives its
        // numbers from it.
        layout.Add(Named(new QFrame(&root), "Panel"), {150, 300, 3000, 1500});
        // Buttons 0 to 5 stand 300 twips apart, tops 300 to 1800, each tagged with its index j as
        // the string.
        for (int j = 0; j < 6; ++j)
            layout.Add(Named(new QPushButton(&root), "SSRibbon1_" + std::to_string(j)),
                       {1200, 300 + j * 300, 900, 270}, Kind::StringButton, j);
        // Marks are numbered 1 to 6, have zero height and start 135 twips below the matching
        // button's top.
        for (int i = 1; i <= 6; ++i)
            layout.Add(Named(new QFrame(&root), "Line1_" + std::to_string(i)),
                       {150, 435 + (i - 1) * 300, 900, 0}, Kind::Line, i);
    }
    // Sets the object name that Find looks up and returns the same pointer, so it can be passed
    // straight to Add.
    static QWidget* Named(QWidget* w, const std::string& name)
    {
        w->setObjectName(QString::fromStdString(name));
        return w;
    }
    // Returns null when no child of root has that name.
    QWidget* Find(const char* name) { return root.findChild<QWidget*>(QString::fromLatin1(name)); }

    // root parents every control; being declared first, it is destroyed after layout, so the
    // widgets outlive the layout.
    QWidget root;
    WindowLayout layout;
};

} // namespace

TEST(WindowLayout, HalfTheRecordedWidthHalvesEveryControl)
{
    test::TempDir dir;
    SettingsStore settings(dir.Path(QStringLiteral("s.ini")));
    Window w;
    w.layout.ResizeControlsOn(1.6, 1.6, 1.6);
    // The record of the layout scaled by 1.6 is stored so that ResizeMDIForm can scale from it.
    StoreLayoutRecord(settings, w.layout.Record());
    const QRect panel = w.layout.CurrentTwips(w.Find("Panel"));
    const QRect button = w.layout.CurrentTwips(w.Find("SSRibbon1_2"));
    // 1.6 times (150, 300, 3000, 1500) gives (240, 480, 4800, 2400).
    EXPECT_EQ(panel, QRect(240, 480, 4800, 2400));

    // Scaling the stored 1.6 layout by 0.5 gives (120, 240, 2400, 1200) for the panel.
    w.layout.ResizeMDIForm(settings, 0.5);
    EXPECT_EQ(w.layout.CurrentTwips(w.Find("Panel")), QRect(120, 240, 2400, 1200));
    const QRect half = w.layout.CurrentTwips(w.Find("SSRibbon1_2"));
    // Integer halves of the button's scaled rectangle are expected, so odd twip values round down.
    EXPECT_EQ(half, QRect(button.x() / 2, button.y() / 2, button.width() / 2, button.height() / 2));
    // Pixels are twips / 15.
    EXPECT_EQ(w.Find("Panel")->geometry(), QRect(8, 16, 160, 80));
}

TEST(WindowLayout, MirrorTwiceGivesBackTheFirstPositions)
{
    Window w;
    // Collects the tops in partner order, with buttons 0 and 5 and then marks 1 and 6, 3 and 4, so
    // each pair of indexes (0,1), (2,3) and (4,5) should swap.
    const auto tops = [&w] {
        QList<int> t;
        for (const char* name :
             {"SSRibbon1_0", "SSRibbon1_5", "Line1_1", "Line1_6", "Line1_3", "Line1_4"})
            t.append(w.layout.CurrentTwips(w.Find(name)).y());
        return t;
    };
    const QList<int> first = tops();
    w.layout.Mirror();
    const QList<int> mirrored = tops();
    // String 1's button and mark change places with string 6's.
    EXPECT_EQ(mirrored[0], first[1]);
    EXPECT_EQ(mirrored[1], first[0]);
    EXPECT_EQ(mirrored[2], first[3]);
    EXPECT_EQ(mirrored[3], first[2]);
    // Marks 3 and 4 are the middle pair and change places as well.
    EXPECT_EQ(mirrored[4], first[5]);
    w.layout.Mirror();
    // A second Mirror must restore every collected top exactly.
    EXPECT_EQ(tops(), first);
}
