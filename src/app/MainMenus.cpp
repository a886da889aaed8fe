/*
 * Builds the main window's menu bar once, in the constructor; the order of the Build calls is the
 * left-to-right order of the menus on the bar. Every menu and entry gets its design name as object
 * name through AddMenu and AddAction, and entries start disabled unless asked otherwise. The
 * pointers are kept in arrays and entry sets that the accessors hand out. Root and Transpose come
 * from the same builder and are enabled and captioned in pairs by index; each Chord family gets a
 * fixed number of hidden entries that CaptionChordMenu fills and shows.
 */
#include "app/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace fingrove {

namespace {

// Room in the Chord menu for each family.
constexpr int MajorEntries = 21;
constexpr int MinorEntries = 9;
constexpr int AugmentedEntries = 10;

// "FileChoice" with index 2 gives "FileChoice_2".
QString Indexed(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

// The family's enum value indexes m_chordMenus and m_chordEntries, both of three elements.
size_t FamilyIndex(ChordMenuFamily family)
{
    return static_cast<size_t>(family);
}

QAction* AddAction(QMenu* menu, const QString& name, bool enabled = false)
{
    // The entry's text starts as its design name, until the text table captions it.
    auto* action = menu->addAction(name);
    action->setObjectName(name);
    action->setEnabled(enabled);
    return action;
}

} // namespace

MainMenus::MainMenus(QMenuBar* bar) : m_bar(bar)
{
    BuildFile();
    BuildEdit();
    // Root comes third on the bar; Transpose is built after Setup so it sits just before Help.
    BuildNoteMenu(QStringLiteral("KeyList"), QStringLiteral("key"), m_rootEntries);
    BuildChordMenus();
    BuildTaskAndPlay();
    BuildSetup();
    m_transposeMenu =
        BuildNoteMenu(QStringLiteral("Transpose"), QStringLiteral("Trans"), m_transposeEntries);
    BuildHelp();
}

QMenu* MainMenus::AddMenu(QMenu* parentMenu, const QString& name)
{
    // A null parent makes a menu on the bar; otherwise a submenu.
    QMenu* menu = parentMenu ? parentMenu->addMenu(name) : m_bar->addMenu(name);
    menu->setObjectName(name);
    return menu;
}

void MainMenus::BuildFile()
{
    QMenu* file = AddMenu(nullptr, QStringLiteral("FileM"));
    m_newEntry = AddAction(file, QStringLiteral("NewM"));
    for (int i = 0; i < 4; ++i)
        m_fileEntries[size_t(i)] = AddAction(file, Indexed(QStringLiteral("FileChoice"), i));
    file->addSeparator();
    for (int i = 0; i < 2; ++i)
        m_printEntries[size_t(i)] = AddAction(file, Indexed(QStringLiteral("PrintChoice"), i));
    file->addSeparator();
    m_exitEntry = AddAction(file, QStringLiteral("ExitChoice"), true);
}

void MainMenus::BuildEdit()
{
    QMenu* edit = AddMenu(nullptr, QStringLiteral("EditM"));
    // Kept so that the sequencer grid can pop up this menu.
    m_editMenu = edit;
    m_editEntries.CopyScreen = AddAction(edit, QStringLiteral("CopyM"));
    edit->addSeparator();
    m_editEntries.Copy = AddAction(edit, QStringLiteral("Copy2M"));
    m_editEntries.Paste = AddAction(edit, QStringLiteral("PasteM"));
    m_editEntries.DeleteAll = AddAction(edit, QStringLiteral("DeleteAllM"));
    m_editEntries.Delete = AddAction(edit, QStringLiteral("DeleteM"));
    edit->addSeparator();
    m_editEntries.Restart = AddAction(edit, QStringLiteral("RestartM"));
    edit->addSeparator();
    m_editEntries.Store = AddAction(edit, QStringLiteral("StoreM"));
}

QMenu* MainMenus::BuildNoteMenu(const QString& menuName, const QString& entryName,
                                std::array<QAction*, 12>& entries)
{
    QMenu* menu = AddMenu(nullptr, menuName);
    for (int i = 0; i < 12; ++i) {
        QAction* entry = AddAction(menu, Indexed(entryName, i));
        // Checkable so the chosen note shows a check; enabled only when a task asks.
        entry->setCheckable(true);
        entries[size_t(i)] = entry;
    }
    return menu;
}

void MainMenus::BuildChordMenus()
{
    QMenu* chords = AddMenu(nullptr, QStringLiteral("ChordNames"));
    const struct {
        ChordMenuFamily family;
        const char* menu;
        const char* caption;
        const char* entry;
        int count;
    } families[] = {
        {ChordMenuFamily::Major, "MajorM", "&Major", "Major", MajorEntries},
        {ChordMenuFamily::Minor, "MinorM", "M&inor", "Minor", MinorEntries},
        {ChordMenuFamily::Augmented, "AugmentedM", "&Augmented", "Augmented", AugmentedEntries}};
    for (const auto& family : families) {
        QMenu* sub = AddMenu(chords, QString::fromLatin1(family.menu));
        // AddMenu titled the submenu with its design name; the caption with its & mnemonic
        // replaces it.
        sub->setTitle(QString::fromLatin1(family.caption));
        m_chordMenus[FamilyIndex(family.family)] = sub;
        // The entries follow their menu's enabling; those the catalogue does
        // not fill stay hidden.
        for (int i = 0; i < family.count; ++i) {
            QAction* entry = AddAction(sub, Indexed(QString::fromLatin1(family.entry), i), true);
            entry->setVisible(false);
            // The push order is the index ChordMenuEntry and CaptionChordMenu use.
            m_chordEntries[FamilyIndex(family.family)].push_back(entry);
        }
    }
    // Diminished is a single entry straight on the Chord menu, not a family submenu, so
    // EnableChordMenus enables it on its own.
    m_diminishedEntry = AddAction(chords, QStringLiteral("Diminished_0"));
    m_diminishedEntry->setText(QStringLiteral("&Diminished"));
}

void MainMenus::BuildTaskAndPlay()
{
    QMenu* tasks = AddMenu(nullptr, QStringLiteral("TaskM"));
    // Five task entries, "TaskMenu_0" to "TaskMenu_4".
    for (int i = 0; i < 5; ++i)
        m_taskEntries[size_t(i)] = AddAction(tasks, Indexed(QStringLiteral("TaskMenu"), i));

    QMenu* play = AddMenu(nullptr, QStringLiteral("PlayM"));
    m_strumEntry = AddAction(play, QStringLiteral("StrumM"));
    m_soundEntry = AddAction(play, QStringLiteral("SoundMenu"));
}

void MainMenus::BuildSetup()
{
    QMenu* setup = AddMenu(nullptr, QStringLiteral("Setup"));
    m_setupEntries.MidiSetup = AddAction(setup, QStringLiteral("MIDIMenu"));
    m_setupEntries.StrumSetup = AddAction(setup, QStringLiteral("StrumMenu"));
    m_setupEntries.Tuner = AddAction(setup, QStringLiteral("TuningMenu"));
    QMenu* display = AddMenu(setup, QStringLiteral("GuitarMen"));
    m_setupEntries.GuitarPicture = AddAction(display, QStringLiteral("BackMenu"));
    m_setupEntries.Sequencer = AddAction(display, QStringLiteral("SeqM"));
    // Checkable, so the entry shows whether the sequencer is chosen.
    m_setupEntries.Sequencer->setCheckable(true);
}

void MainMenus::BuildHelp()
{
    QMenu* help = AddMenu(nullptr, QStringLiteral("BusterHelp"));
    m_helpEntries.Contents = AddAction(help, QStringLiteral("HelpContents"));
    m_helpEntries.Search = AddAction(help, QStringLiteral("HelpSearch"));
    m_helpEntries.HowTo = AddAction(help, QStringLiteral("HelpHowTo"));
    help->addSeparator();
    m_helpEntries.Lessons = AddAction(help, QStringLiteral("Lessons"));
    m_helpEntries.BackingTrackDemo = AddAction(help, QStringLiteral("JazzHelp"));
    m_helpEntries.StandardChordsDemo = AddAction(help, QStringLiteral("DemoHelp"));
    help->addSeparator();
    // Enabled from the start, like Exit.
    m_helpEntries.About = AddAction(help, QStringLiteral("HelpAbout"), true);
    m_helpEntries.WebPage = AddAction(help, QStringLiteral("HelpWeb"));
}

QAction* MainMenus::ChordMenuEntry(ChordMenuFamily family, int index) const
{
    return At(m_chordEntries[FamilyIndex(family)], index);
}

int MainMenus::ChordMenuEntries(ChordMenuFamily family) const
{
    return int(m_chordEntries[FamilyIndex(family)].size());
}

void MainMenus::EnableNoteEntries(int index, bool on) const
{
    // The Root and Transpose entries at one index change together, and both lose their check.
    for (QAction* entry : {RootMenuEntry(index), TransposeMenuEntry(index)}) {
        entry->setEnabled(on);
        entry->setChecked(false);
    }
}

void MainMenus::CaptionNoteEntries(int index, const QString& name) const
{
    // Only one-letter names get a mnemonic: "A" becomes "&A", "C#" stays as it is.
    const QString caption = name.size() == 1 ? u'&' + name : name;
    RootMenuEntry(index)->setText(caption);
    TransposeMenuEntry(index)->setText(caption);
}

void MainMenus::UncheckRootEntry(int index) const
{
    // -1 (no root chosen) or any index outside the twelve entries is passed over.
    if (index >= 0 && size_t(index) < m_rootEntries.size())
        RootMenuEntry(index)->setChecked(false);
}

void MainMenus::CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption) const
{
    // An index past the family's room is ignored: the minor family has 9 entries, so index 9 is
    // dropped.
    if (index < 0 || index >= ChordMenuEntries(family))
        return;
    QAction* entry = ChordMenuEntry(family, index);
    entry->setText(caption);
    // Captioned entries show; those never captioned stay hidden.
    entry->setVisible(true);
}

void MainMenus::EnableChordMenus(bool on) const
{
    // Disabling a submenu greys it and its entries together.
    for (QMenu* menu : m_chordMenus)
        menu->setEnabled(on);
    m_diminishedEntry->setEnabled(on);
}

} // namespace fingrove
