/*
 * Puts table texts onto the controls of two windows, finding each control by its object name. Each
 * window has a constant list of rows: a control name, a text id, and whether the text is a caption
 * or a tooltip. Apply walks a list, looks up each named child, and sets its caption through
 * SetCaption or its tooltip. Names the window lacks are skipped without a message, but every id
 * that is used goes through UiText, so a missing id is still reported. MDIForm also sets the
 * window title and the tab captions before applying its list.
 */
#include "text/ui/Language.h"

#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

namespace fingrove {

namespace {

// Caption sets the control's visible text in the way its type allows. Tip sets a tooltip, and only
// on widgets.
enum class Kind { Caption, Tip };

// One control name may appear in two rows, once with a caption and once with a tip, as
// "Command3D6" and "TuningFrame" do.
struct TextPlacement {
    const char* control;
    int id;
    Kind kind;
};

// Rows are applied in the order listed. Menus, actions and widgets are mixed here, and SetCaption
// tells them apart at run time.
constexpr TextPlacement MainTexts[] = {
    {"FileM", TextId::MenuFile, Kind::Caption},
    {"NewM", TextId::MenuNew, Kind::Caption},
    {"FileChoice_0", TextId::MenuOpen, Kind::Caption},
    {"FileChoice_1", TextId::MenuSave, Kind::Caption},
    {"FileChoice_2", TextId::MenuSaveAs, Kind::Caption},
    {"FileChoice_3", TextId::MenuExportMidi, Kind::Caption},
    {"PrintChoice_0", TextId::MenuPrint, Kind::Caption},
    {"PrintChoice_1", TextId::MenuPrinterSetup, Kind::Caption},
    {"ExitChoice", TextId::MenuExit, Kind::Caption},
    {"EditM", TextId::MenuEdit, Kind::Caption},
    {"CopyM", TextId::MenuCopyScreen, Kind::Caption},
    {"Copy2M", TextId::MenuCopy, Kind::Caption},
    {"PasteM", TextId::MenuPaste, Kind::Caption},
    {"DeleteAllM", TextId::MenuDeleteAll, Kind::Caption},
    {"DeleteM", TextId::MenuDelete, Kind::Caption},
    {"RestartM", TextId::MenuRestart, Kind::Caption},
    {"StoreM", TextId::MenuStore, Kind::Caption},
    {"KeyList", TextId::MenuRoot, Kind::Caption},
    {"ChordNames", TextId::MenuChordName, Kind::Caption},
    {"TaskM", TextId::MenuChordBuilder, Kind::Caption},
    {"TaskMenu_0", TextId::MenuStandardChords, Kind::Caption},
    {"TaskMenu_1", TextId::MenuDesignerChords, Kind::Caption},
    {"TaskMenu_2", TextId::MenuUnknownChords, Kind::Caption},
    {"TaskMenu_3", TextId::MenuStoredChords, Kind::Caption},
    {"TaskMenu_4", TextId::MenuSequencer, Kind::Caption},
    {"PlayM", TextId::MenuPlay, Kind::Caption},
    {"StrumM", TextId::MenuStrum, Kind::Caption},
    {"SoundMenu", TextId::MenuMidiOff, Kind::Caption},
    {"Setup", TextId::MenuSetup, Kind::Caption},
    {"MIDIMenu", TextId::MenuMidi, Kind::Caption},
    {"StrumMenu", TextId::MenuStrumSetup, Kind::Caption},
    {"TuningMenu", TextId::MenuTuning, Kind::Caption},
    {"GuitarMen", TextId::MenuDisplay, Kind::Caption},
    {"BackMenu", TextId::MenuGuitarPicture, Kind::Caption},
    {"SeqM", TextId::MenuGuitarAndSequence, Kind::Caption},
    {"Transpose", TextId::MenuTranspose, Kind::Caption},
    {"BusterHelp", TextId::MenuHelp, Kind::Caption},
    {"HelpContents", TextId::MenuHelpContents, Kind::Caption},
    {"HelpSearch", TextId::MenuHelpSearch, Kind::Caption},
    {"HelpHowTo", TextId::MenuHelpHowTo, Kind::Caption},
    {"Lessons", TextId::MenuLessons, Kind::Caption},
    {"JazzHelp", TextId::MenuBackingTrackDemo, Kind::Caption},
    {"DemoHelp", TextId::MenuStandardChordsDemo, Kind::Caption},
    {"HelpAbout", TextId::MenuAbout, Kind::Caption},
    {"HelpWeb", TextId::MenuInternetHelp, Kind::Caption},
    {"StrummerButton", TextId::StrumButtonStart, Kind::Caption},
    {"Saver", TextId::StoreButton, Kind::Caption},
    {"Backer", TextId::RestartButton, Kind::Caption},
    {"DeleteAll", TextId::DeleteAllButton, Kind::Caption},
    {"Deleter", TextId::DeleteButton, Kind::Caption},
    {"Command3D6", TextId::Ok, Kind::Caption},
    {"Command3D6", TextId::FinishTuningTip, Kind::Tip},
    {"SeqDisp", TextId::SequencerButtonTip, Kind::Tip},
    {"Command3D2", TextId::MidiSetupButtonTip, Kind::Tip},
    {"BackGrndButton", TextId::GuitarPictureButtonTip, Kind::Tip},
    {"Command3d4", TextId::TunerButtonTip, Kind::Tip},
    {"Command3D5", TextId::StrumSetupButtonTip, Kind::Tip},
    {"Label2", TextId::TutorialBoxTip, Kind::Tip},
    {"Panel3D3", TextId::ChordSelectorTip, Kind::Tip},
    {"Panel3d4", TextId::FretPositions, Kind::Caption},
    {"TuningFrame", TextId::TuningFrame, Kind::Caption},
    {"TuningFrame", TextId::TuningListTip, Kind::Tip},
    {"CapoFrame", TextId::CapoFrame, Kind::Caption},
    {"CapoFrame", TextId::CapoArrowsTip, Kind::Tip},
    {"Panel3d2", TextId::CapoPositionTip, Kind::Tip},
    {"PickTimerFrame", TextId::PickTimer, Kind::Caption},
    {"PickTimerFrame", TextId::PickTimerTip, Kind::Tip},
};

// Texts for a second window. Its ids such as Ok and DeleteButton also appear in the main list, so
// one table entry serves both windows.
constexpr TextPlacement StrumTexts[] = {
    {"Frame1", TextId::StrumAttackFrame, Kind::Caption},
    {"Frame1", TextId::StrumAttackTip, Kind::Tip},
    {"Frame2", TextId::StrumTempoFrame, Kind::Caption},
    {"Frame2", TextId::StrumTempoTip, Kind::Tip},
    {"Frame3", TextId::ChooseStrumFrame, Kind::Caption},
    {"Outline1", TextId::PresetStrumTip, Kind::Tip},
    {"SSCommand2", TextId::Ok, Kind::Caption},
    {"SSCommand1", TextId::Cancel, Kind::Caption},
    {"Frame5", TextId::CustomFiles, Kind::Caption},
    {"File1", TextId::SelectCustomFileTip, Kind::Tip},
    {"Outline2", TextId::SelectCustomStrumTip, Kind::Tip},
    {"CustomAdder", TextId::AddButton, Kind::Caption},
    {"CustomAdder", TextId::AddStrumToNewFileTip, Kind::Tip},
    {"CustomDeleter", TextId::DeleteButton, Kind::Caption},
    {"CustomDeleter", TextId::DeleteStrumInNewFileTip, Kind::Tip},
    {"CustomAll", TextId::AddCustomsButton, Kind::Caption},
    {"CustomAll", TextId::AddCustomsTip, Kind::Tip},
};

// Chooses the setter by the control's run-time type. A menu gets a title, and an action, button or
// label gets text. A group box gets a title. A control of any other type is left unchanged, with
// no report.
void SetCaption(QObject* control, const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

// The array reference lets N be deduced, so both constant lists share this one function without
// passing a count.
template <std::size_t N>
void Apply(QWidget* window, const UiTextTable& texts, const TextPlacement (&table)[N])
{
    for (const TextPlacement& entry : table) {
        // findChild searches all descendants and returns the first object with this name. Actions
        // are found too, provided they are QObjects under the window. Names are stored as const
        // char* and converted with fromLatin1.
        QObject* control = window->findChild<QObject*>(QString::fromLatin1(entry.control));
        if (!control)
            continue;
        if (entry.kind == Kind::Caption) {
            SetCaption(control, texts.UiText(entry.id));
        } else if (auto* widget = qobject_cast<QWidget*>(control)) {
            widget->setToolTip(texts.UiText(entry.id));
        }
    }
}

} // namespace

void Language::MDIForm(QWidget* mainWindow, const UiTextTable& texts)
{
    // The title is a fixed string and is not taken from the table.
    mainWindow->setWindowTitle(QStringLiteral("Fingrove -"));
    // When no tab bar named "SSTab1" exists, the tab captions are skipped and the rest still runs.
    if (auto* tabs = mainWindow->findChild<QTabBar*>(QStringLiteral("SSTab1"))) {
        const int captions[] = {TextId::StandardChordsTab, TextId::DesignerChordsTab,
                                TextId::UnknownChordsTab, TextId::StoredChordsTab,
                                TextId::SequencerTab};
        // The loop is bounded by both the tab count and the five captions. A bar with three tabs
        // gets the first three captions, and any tabs past the fifth keep their text.
        for (int i = 0; i < tabs->count() && i < 5; ++i)
            tabs->setTabText(i, texts.UiText(captions[i]));
    }
    // Runs after the tab captions, and fills the named menus, buttons, frames and tooltips.
    Apply(mainWindow, texts, MainTexts);
}

void Language::StrumAdjusterForm(QWidget* mainWindow, const UiTextTable& texts)
{
    // Searches only the given window's descendants for the strum list's control names.
    Apply(mainWindow, texts, StrumTexts);
}

} // namespace fingrove
