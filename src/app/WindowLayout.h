#pragma once

#include "program/StartupLayout.h"

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace fingrove {

class SettingsStore;

// A window's controls laid out from a table of design rectangles in twips
// (the design screen is 12000 x 9000 twips). The table scales with the screen,
// is recorded on the first run and re-laid from the record after each resize.
class WindowLayout {
public:
    // Design font size of controls that do not name their own.
    static constexpr double DefaultFont = 8.25;

    enum class Kind {
        Control,      // recorded under the Window* sections by its name
        Line,         // a string mark: end points under "Line"
        StringButton, // SSRibbon1: under "Note"
        RootButton,   // GroupPush3D1: under "Root"
        ChordPicture, // Standards: under "Stan", with its font
    };

    // Adds `widget` (already named and parented) at `design` twips relative to its
    // parent; `index` is the control's index in its array for the indexed kinds.
    void Add(QWidget* widget, QRect design, Kind kind = Kind::Control, int index = 0,
             double font = DefaultFont);

    // Scales every control's design rectangle and font by the screen factors.
    void ResizeControlsOn(double x, double y, double fontScale);
    // Lays the controls out again from the recorded layout times k.
    void ResizeMDIForm(const SettingsStore& settings, double k);
    // Turns the string marks and string buttons upside down (swaps 1..3 with 6..4).
    void Mirror();

    // The current layout as it is recorded.
    LayoutRecord Record() const;
    // The control's current rectangle in twips.
    QRect CurrentTwips(const QWidget* widget) const;
    // Moves one control (twips) and places it.
    void SetCurrentTwips(QWidget* widget, QRect twips);

private:
    struct Entry {
        QWidget* widget;
        QRect design;
        Kind kind;
        int index;
        double designFont;
        QRect current;
        double font;
    };
    void Place(const Entry& entry) const;
    Entry* Find(Kind kind, int index);
    Entry* Find(const QWidget* widget);

    QList<Entry> m_entries;
};

} // namespace fingrove
