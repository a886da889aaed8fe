#include "text/ui/Language.h"

#include "text/UiTextTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

namespace fingrove {

namespace {

enum class Kind { Caption, Tip };

struct TextPlacement {
    const char* control;
    int id;
    Kind kind;
};

constexpr TextPlacement MainTexts[] = {
    {"FileM", 231, Kind::Caption},         {"NewM", 375, Kind::Caption},
    {"FileChoice_0", 283, Kind::Caption},  {"FileChoice_1", 300, Kind::Caption},
    {"FileChoice_2", 311, Kind::Caption},  {"FileChoice_3", 376, Kind::Caption},
    {"PrintChoice_0", 277, Kind::Caption}, {"PrintChoice_1", 284, Kind::Caption},
    {"ExitChoice", 232, Kind::Caption},    {"EditM", 293, Kind::Caption},
    {"CopyM", 307, Kind::Caption},         {"Copy2M", 294, Kind::Caption},
    {"PasteM", 308, Kind::Caption},        {"DeleteAllM", 296, Kind::Caption},
    {"DeleteM", 297, Kind::Caption},       {"RestartM", 298, Kind::Caption},
    {"StoreM", 299, Kind::Caption},        {"KeyList", 233, Kind::Caption},
    {"ChordNames", 234, Kind::Caption},    {"TaskM", 241, Kind::Caption},
    {"TaskMenu_0", 242, Kind::Caption},    {"TaskMenu_1", 243, Kind::Caption},
    {"TaskMenu_2", 244, Kind::Caption},    {"TaskMenu_3", 245, Kind::Caption},
    {"TaskMenu_4", 253, Kind::Caption},    {"PlayM", 301, Kind::Caption},
    {"StrumM", 302, Kind::Caption},        {"SoundMenu", 121, Kind::Caption},
    {"Setup", 235, Kind::Caption},         {"MIDIMenu", 237, Kind::Caption},
    {"StrumMenu", 238, Kind::Caption},     {"TuningMenu", 240, Kind::Caption},
    {"GuitarMen", 334, Kind::Caption},     {"BackMenu", 239, Kind::Caption},
    {"SeqM", 437, Kind::Caption},          {"Transpose", 279, Kind::Caption},
    {"BusterHelp", 246, Kind::Caption},    {"HelpContents", 247, Kind::Caption},
    {"HelpSearch", 248, Kind::Caption},    {"HelpHowTo", 249, Kind::Caption},
    {"Lessons", 318, Kind::Caption},       {"JazzHelp", 459, Kind::Caption},
    {"DemoHelp", 377, Kind::Caption},      {"HelpAbout", 250, Kind::Caption},
    {"HelpWeb", 460, Kind::Caption},       {"StrummerButton", 124, Kind::Caption},
    {"Saver", 127, Kind::Caption},         {"Backer", 224, Kind::Caption},
    {"DeleteAll", 225, Kind::Caption},     {"Deleter", 226, Kind::Caption},
    {"Command3D6", 200, Kind::Caption},    {"Command3D6", 91, Kind::Tip},
    {"SeqDisp", 236, Kind::Tip},           {"Command3D2", 133, Kind::Tip},
    {"BackGrndButton", 88, Kind::Tip},     {"Command3d4", 89, Kind::Tip},
    {"Command3D5", 90, Kind::Tip},         {"Label2", 95, Kind::Tip},
    {"Panel3D3", 139, Kind::Tip},          {"Panel3d4", 272, Kind::Caption},
    {"TuningFrame", 219, Kind::Caption},   {"TuningFrame", 134, Kind::Tip},
    {"CapoFrame", 220, Kind::Caption},     {"CapoFrame", 136, Kind::Tip},
    {"Panel3d2", 138, Kind::Tip},          {"PickTimerFrame", 286, Kind::Caption},
    {"PickTimerFrame", 287, Kind::Tip},
};

constexpr TextPlacement StrumTexts[] = {
    {"Frame1", 214, Kind::Caption},     {"Frame1", 103, Kind::Tip},
    {"Frame2", 213, Kind::Caption},     {"Frame2", 104, Kind::Tip},
    {"Frame3", 215, Kind::Caption},     {"Outline1", 105, Kind::Tip},
    {"SSCommand2", 200, Kind::Caption}, {"SSCommand1", 201, Kind::Caption},
    {"Frame5", 427, Kind::Caption},     {"File1", 419, Kind::Tip},
    {"Outline2", 420, Kind::Tip},       {"CustomAdder", 428, Kind::Caption},
    {"CustomAdder", 431, Kind::Tip},    {"CustomDeleter", 226, Kind::Caption},
    {"CustomDeleter", 430, Kind::Tip},  {"CustomAll", 434, Kind::Caption},
    {"CustomAll", 432, Kind::Tip},
};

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

template <std::size_t N>
void Apply(QWidget* window, const UiTextTable& texts, const TextPlacement (&table)[N])
{
    for (const TextPlacement& entry : table) {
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
    mainWindow->setWindowTitle(QStringLiteral("Fingrove -"));
    if (auto* tabs = mainWindow->findChild<QTabBar*>(QStringLiteral("SSTab1"))) {
        const int captions[] = {230, 229, 228, 227, 254};
        for (int i = 0; i < tabs->count() && i < 5; ++i)
            tabs->setTabText(i, texts.UiText(captions[i]));
    }
    Apply(mainWindow, texts, MainTexts);
}

void Language::StrumAdjusterForm(QWidget* mainWindow, const UiTextTable& texts)
{
    Apply(mainWindow, texts, StrumTexts);
}

} // namespace fingrove
