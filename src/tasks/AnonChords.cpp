/*
 * Builds the modal dialog that names a fingering. The constructor lists the sounding strings with
 * their notes, and choosing a row moves the root combo to that string's note. Ok writes the typed
 * name, a user-named type and the combo's root into the working chord held by the RunContext, then
 * refreshes the chord window's notes. SoundingStrings is static and reads only the chord. Cancel
 * records that the user backed out, and callers read this through Cancelled once the dialog
 * returns.
 */
#include "tasks/AnonChords.h"

#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"
#include "theory/ChordRecord.h"
#include "theory/ChordWindowListener.h"
#include "theory/Neck.h"
#include "theory/StringState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fingrove {

// User strings are numbered in reverse of the chord's strings: with six strings, user string 1 is
// chord string 6. Strings that do not sound are skipped, so the list can be empty.
QList<AnonChords::StringEntry> AnonChords::SoundingStrings(RunContext& context)
{
    QList<StringEntry> entries;
    const ChordObject& chord = context.Chord();
    for (int user = 1; user <= Neck::Strings; ++user) {
        const int string = Neck::Strings + 1 - user;
        if (chord.Mute(string) != StringState::Sounds)
            continue;
        // The row handler subtracts 1 from this note to get a combo index, so it relies on the
        // note being 1..12.
        const int note = ChordObject::RelativeNoteNumber(chord.Note(string));
        entries.append({QStringLiteral("(String %1)").arg(user) + context.Filer.Notes(note), note});
    }
    return entries;
}

// CustomizeWindowHint with only WindowTitleHint keeps the title bar but drops its close button.
AnonChords::AnonChords(RunContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_context(context)
{
    setObjectName(QStringLiteral("AnonChords"));
    setWindowTitle(context.UiText(TextId::UnknownChordsTitle));
    setModal(true);

    auto* rootFrame = new QGroupBox(context.UiText(TextId::RootCaption));
    rootFrame->setObjectName(QStringLiteral("Frame2"));
    m_strings = new QListWidget;
    m_strings->setObjectName(QStringLiteral("List1"));
    m_strings->setStyleSheet(QStringLiteral("QListWidget { background: #e0ffff; color: black; }"));
    m_notes = new QComboBox;
    m_notes->setObjectName(QStringLiteral("Combo1"));
    // Combo index n-1 holds note n; the string list's handler depends on this offset.
    for (int n = 1; n <= 12; ++n)
        m_notes->addItem(context.Filer.Notes(n), n);
    auto* rootLayout = new QVBoxLayout(rootFrame);
    rootLayout->addWidget(m_strings);
    rootLayout->addWidget(m_notes);

    auto* nameFrame = new QGroupBox(context.UiText(TextId::ChordNameCaption));
    nameFrame->setObjectName(QStringLiteral("Frame1"));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setMaxLength(ChordRecord::NameLength);
    auto* nameLayout = new QVBoxLayout(nameFrame);
    nameLayout->addWidget(m_name);
    nameLayout->addStretch(1);

    auto* ok = new QPushButton(context.UiText(TextId::Ok));
    ok->setObjectName(QStringLiteral("SSCommand1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(context.UiText(TextId::Cancel));
    cancel->setObjectName(QStringLiteral("SSCommand2"));

    auto* frames = new QHBoxLayout;
    frames->addWidget(rootFrame);
    frames->addWidget(nameFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(context.UiText(TextId::SelectRootAndChordName));
    heading->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(heading);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    for (const StringEntry& entry : SoundingStrings(context)) {
        auto* item = new QListWidgetItem(entry.Text, m_strings);
        item->setData(Qt::UserRole, entry.Note);
    }
    // Row -1 comes when the list is cleared and leaves the combo alone.
    connect(m_strings, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_notes->setCurrentIndex(m_strings->item(row)->data(Qt::UserRole).toInt() - 1);
    });
    // This runs after the connect so the combo starts on the first sounding string's note. With no
    // sounding string, the combo stays on its first entry.
    if (m_strings->count() > 0)
        m_strings->setCurrentRow(0);
    // The user types the name first; Enter is OK.
    m_name->setFocus();
    connect(ok, &QPushButton::clicked, this, &AnonChords::Ok);
    connect(cancel, &QPushButton::clicked, this, &AnonChords::Cancel);
}

void AnonChords::Ok()
{
    // Focus goes back to the name box first, so after the empty-name message the user can type at
    // once.
    m_name->setFocus();
    const QString name = m_name->text();
    if (name.isEmpty()) {
        m_context.Dialog().MessageBox(m_context.UiText(TextId::NameTheUnknownChord), QString(),
                                      DialogButtons::Ok, DialogIcon::None);
        return;
    }
    ChordObject& chord = m_context.Chord();
    chord.SetName(name);
    chord.SetChordType(ChordObject::UserNamedType);
    // The root comes from the combo, not the list, so a note picked straight from the combo wins
    // over the string row.
    chord.SetRoot(m_notes->currentData().toInt());
    // The colour dots under the root buttons show the notes played, not those
    // of the last chord identified.
    chord.SetNotesFromStrings();
    // The chord window is optional; when none is open, only the chord object changes.
    if (ChordWindowListener* window = m_context.ChordViews.Window)
        window->WriteNotes(0);
    accept();
}

void AnonChords::Cancel()
{
    // This is set before reject so Cancelled() already reads true when exec() returns.
    m_cancelled = true;
    reject();
}

} // namespace fingrove
