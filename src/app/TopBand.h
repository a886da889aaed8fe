#pragma once

#include <QObject>
#include <array>

class QButtonGroup;
class QLabel;
class QWidget;

namespace fingrove {

class RootButton;
class WindowLayout;

// The main window's top band: the twelve root buttons, the chord-tone dots
// under them, the picture of the chord's root and the chord-name panel.
class TopBand : public QObject {
    Q_OBJECT
public:
    // Builds the band ("SSPanel1") on `surface`, its controls placed in `layout`.
    TopBand(QWidget* surface, WindowLayout& layout);

    QWidget* Band() const { return m_band; }
    // Root button `index` (0..11); an index outside is a programming error.
    RootButton* Root(int index) const;
    QLabel* ChordName() const { return m_chordName; }

    // The root buttons take clicks, or rest; either way none stays pressed.
    // At rest the chord-tone dots and the root picture are hidden.
    void EnableRootChoice(bool on);
    // The root picture shows note `name`; Repaint keeps it hidden if it is.
    void ShowRootPicture(const QString& name);
    void RepaintRootPicture(const QString& name);
    // The root picture shows nothing.
    void HideRootPicture();
    // The chord's tones: dot k (0..6) under the root button of note
    // `notes[k]` (1..12), hidden where the note is 0.
    void ShowChordTones(const std::array<int, 7>& notes);

private:
    QWidget* m_band = nullptr;
    QButtonGroup* m_buttons = nullptr;
    std::array<QWidget*, 7> m_chordToneDots{};
    QLabel* m_rootPicture = nullptr;
    QLabel* m_chordName = nullptr;
};

} // namespace fingrove
