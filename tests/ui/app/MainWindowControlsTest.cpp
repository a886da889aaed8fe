/*
 * Checks that each main-window accessor returns the control carrying its design name. It also
 * checks that every element of a control array is named with its index after an underscore.
 * ExpectNamed is the single check: the object exists, carries the name, and is the object
 * findChild finds first for that name. The fixture never calls Start, so these checks only read
 * names from the window the run has built.
 */
#include "AppRun.h"
#include "app/RootButton.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

class MainWindowControls : public ::testing::Test {
protected:
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
    // Bound after run is built, since members initialise in declaration order; being const, it
    // keeps the tests to const accessors.
    const MainWindow& w = run.window;

    // The control answers to `name`, and that name finds no other control
    // first: the text table and the tests reach it by that name.
    void ExpectNamed(const QObject* control, const QString& name) const
    {
        // A fatal assertion in a helper ends only the helper, so a null control is reported and
        // the loop goes on to the next row.
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(control->objectName(), name);
        // findChild returns the first object it meets with the name, so a duplicate found earlier
        // would make this fail.
        EXPECT_EQ(w.findChild<QObject*>(name), control) << name.toStdString();
    }
};

TEST_F(MainWindowControls, EachAccessorReachesTheControlOfItsDesignName)
{
    const struct {
        const QObject* control;
        const char* name;
    } controls[] = {
        {w.RootBand(), "SSPanel1"},
        {w.ChordNamePanel(), "Panel3D3"},
        {w.TaskBand(), "SSPanel2"},
        {w.TaskTabs(), "SSTab1"},
        {w.CommandPanel(), "SSPanel4"},
        {w.ChordPicturesPanel(), "Panel3d4"},
        {w.FoundChordsList(), "List1"},
        {w.StrumButton(), "StrummerButton"},
        {w.SoundButton(), "Sound"},
        {w.PauseButton(), "SSRibbon3"},
        {w.TaskButtons().Store, "Saver"},
        {w.TaskButtons().Restart, "Backer"},
        {w.TaskButtons().Delete, "Deleter"},
        {w.TaskButtons().DeleteAll, "DeleteAll"},
        {w.SetupButtons().MidiSetup, "Command3D2"},
        {w.SetupButtons().GuitarPicture, "BackGrndButton"},
        {w.SetupButtons().Tuner, "Command3d4"},
        {w.SetupButtons().StrumSetup, "Command3D5"},
        {w.SetupButtons().Sequencer, "SeqDisp"},
        {w.TempoBox(), "Frame2"},
        {w.TempoSlider(), "HScroll1"},
        {w.TunerPanel(), "SSPanel3"},
        {w.TuningList(), "Combo1"},
        {w.CapoLabel(), "Panel3d2"},
        {w.CapoArrows(), "Spin1"},
        {w.NoteLengthLabel(), "Panel3D7"},
        {w.NoteLengthArrows(), "Spin2"},
        {w.TunerFinishButton(), "Command3D6"},
        {w.StrumPanel(), "SSPanel5"},
        {w.StrumList(), "Outline1"},
        {w.StrumTaskList(), "Combo2"},
        {w.AttackSlider(), "HScroll2"},
        {w.StringMarkBox(), "Picture3"},
        {w.StoredChordsPanel(), "Picture2"},
        {w.BankArrows(), "SpinButton1"},
        {w.Menus().NewEntry(), "NewM"},
        {w.Menus().EditEntries().Store, "StoreM"},
        {w.Menus().EditEntries().Restart, "RestartM"},
        {w.Menus().EditEntries().Delete, "DeleteM"},
        {w.Menus().EditEntries().DeleteAll, "DeleteAllM"},
        {w.Menus().EditEntries().Paste, "PasteM"},
        {w.Menus().EditEntries().Copy, "Copy2M"},
        {w.Menus().TransposeMenu(), "Transpose"},
        {w.Menus().DiminishedMenuEntry(), "Diminished_0"},
        {w.Menus().StrumMenuEntry(), "StrumM"},
        {w.Menus().SoundMenuEntry(), "SoundMenu"},
        {w.Menus().SetupEntries().MidiSetup, "MIDIMenu"},
        {w.Menus().SetupEntries().StrumSetup, "StrumMenu"},
        {w.Menus().SetupEntries().Tuner, "TuningMenu"},
        {w.Menus().SetupEntries().GuitarPicture, "BackMenu"},
        {w.Menus().SetupEntries().Sequencer, "SeqM"},
        {w.Menus().HelpEntries().Contents, "HelpContents"},
        {w.Menus().HelpEntries().Search, "HelpSearch"},
        {w.Menus().HelpEntries().HowTo, "HelpHowTo"},
        {w.Menus().HelpEntries().Lessons, "Lessons"},
        {w.Menus().HelpEntries().BackingTrackDemo, "JazzHelp"},
        {w.Menus().HelpEntries().StandardChordsDemo, "DemoHelp"},
        {w.Menus().HelpEntries().About, "HelpAbout"},
        {w.Menus().HelpEntries().WebPage, "HelpWeb"},
    };
    for (const auto& c : controls)
        ExpectNamed(c.control, QString::fromLatin1(c.name));
}

TEST_F(MainWindowControls, EveryElementOfAControlArrayKeepsItsIndexInItsName)
{
    // Each row gives the base name, the first index, how many elements, and a call that fetches
    // element i.
    const struct {
        const char* name;
        // Line1 starts at 1 because the string marks are numbered 1 to 6; every other array starts
        // at 0.
        int first;
        // The chord families take their counts from the menus, so each family is checked whole
        // whatever its size.
        int count;
        std::function<const QObject*(int)> element;
    } arrays[] = {
        {"GroupPush3D1", 0, 12, [this](int i) { return w.Root(i); }},
        {"Standards", 0, 5, [this](int i) { return w.StandardPicture(i); }},
        {"Line1", 1, 6, [this](int i) { return w.StringMark(i); }},
        {"SSRibbon1", 0, 6, [this](int i) { return w.StringButton(i); }},
        {"FileChoice", 0, 4, [this](int i) { return w.Menus().FileEntry(i); }},
        {"PrintChoice", 0, 2, [this](int i) { return w.Menus().PrintEntry(i); }},
        {"key", 0, 12, [this](int i) { return w.Menus().RootMenuEntry(i); }},
        {"Trans", 0, 12, [this](int i) { return w.Menus().TransposeMenuEntry(i); }},
        {"TaskMenu", 0, 5, [this](int i) { return w.Menus().TaskMenuEntry(i); }},
        {"Major", 0, w.Menus().ChordMenuEntries(ChordMenuFamily::Major),
         [this](int i) { return w.Menus().ChordMenuEntry(ChordMenuFamily::Major, i); }},
        {"Minor", 0, w.Menus().ChordMenuEntries(ChordMenuFamily::Minor),
         [this](int i) { return w.Menus().ChordMenuEntry(ChordMenuFamily::Minor, i); }},
        {"Augmented", 0, w.Menus().ChordMenuEntries(ChordMenuFamily::Augmented),
         [this](int i) { return w.Menus().ChordMenuEntry(ChordMenuFamily::Augmented, i); }},
    };
    for (const auto& a : arrays) {
        // A zero count would let the inner loop check nothing, so it fails here. Traced:
        // GroupPush3D1 at index 11 must be named GroupPush3D1_11.
        EXPECT_GT(a.count, 0) << a.name;
        for (int i = a.first; i < a.first + a.count; ++i)
            ExpectNamed(a.element(i), QString::fromLatin1(a.name) + u'_' + QString::number(i));
    }
}

} // namespace
