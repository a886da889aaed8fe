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
    const MainWindow& w = run.window;

    // The control answers to `name`, and that name finds no other control
    // first: the text table and the tests reach it by that name.
    void ExpectNamed(const QObject* control, const QString& name) const
    {
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(control->objectName(), name);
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
        {w.NewEntry(), "NewM"},
        {w.EditEntries().Store, "StoreM"},
        {w.EditEntries().Restart, "RestartM"},
        {w.EditEntries().Delete, "DeleteM"},
        {w.EditEntries().DeleteAll, "DeleteAllM"},
        {w.EditEntries().Paste, "PasteM"},
        {w.EditEntries().Copy, "Copy2M"},
        {w.TransposeMenu(), "Transpose"},
        {w.DiminishedMenuEntry(), "Diminished_0"},
        {w.StrumMenuEntry(), "StrumM"},
        {w.SoundMenuEntry(), "SoundMenu"},
        {w.SetupEntries().MidiSetup, "MIDIMenu"},
        {w.SetupEntries().StrumSetup, "StrumMenu"},
        {w.SetupEntries().Tuner, "TuningMenu"},
        {w.SetupEntries().GuitarPicture, "BackMenu"},
        {w.SetupEntries().Sequencer, "SeqM"},
        {w.HelpEntries().Contents, "HelpContents"},
        {w.HelpEntries().Search, "HelpSearch"},
        {w.HelpEntries().HowTo, "HelpHowTo"},
        {w.HelpEntries().Lessons, "Lessons"},
        {w.HelpEntries().BackingTrackDemo, "JazzHelp"},
        {w.HelpEntries().StandardChordsDemo, "DemoHelp"},
        {w.HelpEntries().About, "HelpAbout"},
        {w.HelpEntries().WebPage, "HelpWeb"},
    };
    for (const auto& c : controls)
        ExpectNamed(c.control, QString::fromLatin1(c.name));
}

TEST_F(MainWindowControls, EveryElementOfAControlArrayKeepsItsIndexInItsName)
{
    const struct {
        const char* name;
        int first;
        int count;
        std::function<const QObject*(int)> element;
    } arrays[] = {
        {"GroupPush3D1", 0, 12, [this](int i) { return w.Root(i); }},
        {"Standards", 0, 5, [this](int i) { return w.StandardPicture(i); }},
        {"Line1", 1, 6, [this](int i) { return w.StringMark(i); }},
        {"SSRibbon1", 0, 6, [this](int i) { return w.StringButton(i); }},
        {"FileChoice", 0, 4, [this](int i) { return w.FileEntry(i); }},
        {"PrintChoice", 0, 2, [this](int i) { return w.PrintEntry(i); }},
        {"key", 0, 12, [this](int i) { return w.RootMenuEntry(i); }},
        {"Trans", 0, 12, [this](int i) { return w.TransposeMenuEntry(i); }},
        {"TaskMenu", 0, 5, [this](int i) { return w.TaskMenuEntry(i); }},
        {"Major", 0, w.ChordMenuEntries(ChordMenuFamily::Major),
         [this](int i) { return w.ChordMenuEntry(ChordMenuFamily::Major, i); }},
        {"Minor", 0, w.ChordMenuEntries(ChordMenuFamily::Minor),
         [this](int i) { return w.ChordMenuEntry(ChordMenuFamily::Minor, i); }},
        {"Augmented", 0, w.ChordMenuEntries(ChordMenuFamily::Augmented),
         [this](int i) { return w.ChordMenuEntry(ChordMenuFamily::Augmented, i); }},
    };
    for (const auto& a : arrays) {
        EXPECT_GT(a.count, 0) << a.name;
        for (int i = a.first; i < a.first + a.count; ++i)
            ExpectNamed(a.element(i), QString::fromLatin1(a.name) + u'_' + QString::number(i));
    }
}

} // namespace
