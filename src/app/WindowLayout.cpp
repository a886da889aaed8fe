/*
 * Holds one entry per widget with its design rectangle and font, and its current rectangle and
 * font in twips. Each widget is placed in pixels from its entry's current values. Add records an
 * entry and places it at once. ResizeControlsOn rebuilds every current value from the design
 * values by the screen factors. ResizeMDIForm rebuilds them from the settings store times k, and
 * leaves any entry without a recorded key as it was. Record turns the current values back into a
 * LayoutRecord, and the other setters change current values and then call Place.
 */
#include "app/WindowLayout.h"

#include "theory/Neck.h"
#include "util/Rounding.h"
#include "util/SettingsStore.h"
#include "util/Twips.h"

#include <QFrame>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

// Each value is scaled by its own axis factor and rounded on its own, so (100, 200, 150, 50) with
// x 1.5 and y 0.5 gives (150, 100, 225, 25).
QRect Scaled(const QRect& r, double x, double y)
{
    return QRect(Round(r.x() * x), Round(r.y() * y), Round(r.width() * x), Round(r.height() * y));
}

} // namespace

void WindowLayout::Add(QWidget* widget, QRect design, Kind kind, int index, double font)
{
    // The current rectangle and font start equal to the design ones, so the widget sits at its
    // design place until a resize rewrites them.
    m_entries.append({widget, design, kind, index, font, design, font});
    Place(m_entries.last());
}

void WindowLayout::Place(const Entry& e) const
{
    const QRect& t = e.current;
    const auto px = [](int twips) { return Round(TwipsToPixels(twips)); };
    // For a Line, the rectangle is the first end point plus offsets, and only x, y and width count
    // here. The bar is three pixels tall, one above y and one below, and at least one pixel wide,
    // and the height offset is ignored.
    if (e.kind == Kind::Line) {
        // A mark is drawn as a thin bar between its end points.
        e.widget->setGeometry(px(t.x()), px(t.y()) - 1, std::max(1, px(t.width())), 3);
    } else {
        // A negative size, such as one from a negative recorded width, is raised to zero before
        // setGeometry.
        e.widget->setGeometry(px(t.x()), px(t.y()), std::max(0, px(t.width())),
                              std::max(0, px(t.height())));
    }
    // read passes 0.0 as its default, so a control whose font key is missing can get font 0 and
    // keep the widget's present font here.
    if (e.font > 0) {
        QFont font = e.widget->font();
        font.setPointSizeF(e.font);
        e.widget->setFont(font);
    }
}

// Every entry is rebuilt from design, which discards earlier ResizeMDIForm, Mirror and
// SetCurrentTwips changes. For example, design font 8.25 with fontScale 1.2 gives 9.9 points.
void WindowLayout::ResizeControlsOn(double x, double y, double fontScale)
{
    for (Entry& e : m_entries) {
        e.current = Scaled(e.design, x, y);
        e.font = e.designFont * fontScale;
        Place(e);
    }
}

void WindowLayout::ResizeMDIForm(const SettingsStore& settings, double k)
{
    // A damaged settings file cannot place a control beyond a million twips
    // (66 667 pixels) or give it a size that is not a number.
    const auto read = [&settings](const QString& section, const QString& key) {
        constexpr double Farthest = 1e6;
        const double value = settings.GetReal(section, key, 0.0);
        return std::isfinite(value) ? std::clamp(value, -Farthest, Farthest) : 0.0;
    };
    for (Entry& e : m_entries) {
        const QString name = e.widget->objectName();
        QString section;
        QString prefix;
        switch (e.kind) {
        case Kind::Control: {
            // A control that was never recorded keeps its place.
            if (!settings.HasSetting(QStringLiteral("WindowWidth"), name))
                continue;
            // Controls are looked up by object name, and presence is tested on WindowWidth alone,
            // so the other keys of a partial record read as 0.
            e.font = read(QStringLiteral("WindowFont"), name) * k;
            e.current = QRect(Round(read(QStringLiteral("WindowLeft"), name) * k),
                              Round(read(QStringLiteral("WindowTop"), name) * k),
                              Round(read(QStringLiteral("WindowWidth"), name) * k),
                              Round(read(QStringLiteral("WindowHeight"), name) * k));
            Place(e);
            continue;
        }
        case Kind::Line: {
            // Lines are keyed by array index: index 2 reads 2X1, 2X2, 2Y1 and 2Y2 under Line.
            const QString i = QString::number(e.index);
            if (!settings.HasSetting(QStringLiteral("Line"), i + QStringLiteral("X1")))
                continue;
            const int x1 = Round(read(QStringLiteral("Line"), i + QStringLiteral("X1")) * k);
            const int x2 = Round(read(QStringLiteral("Line"), i + QStringLiteral("X2")) * k);
            const int y1 = Round(read(QStringLiteral("Line"), i + QStringLiteral("Y1")) * k);
            const int y2 = Round(read(QStringLiteral("Line"), i + QStringLiteral("Y2")) * k);
            // The rectangle is stored as origin plus offsets so that Record can give back both end
            // points. If x2 is below x1, the width is negative and Place raises it to one pixel.
            e.current = QRect(x1, y1, x2 - x1, y2 - y1);
            Place(e);
            continue;
        }
        case Kind::StringButton: section = QStringLiteral("Note"); break;
        case Kind::RootButton: section = QStringLiteral("Root"); break;
        case Kind::ChordPicture: section = QStringLiteral("Stan"); break;
        }
        // The three indexed kinds share this path. Root button 3, for example, reads Root/3Left,
        // 3Top, 3Width and 3Height.
        prefix = QString::number(e.index);
        if (!settings.HasSetting(section, prefix + QStringLiteral("Width")))
            continue;
        // Only chord pictures carry a recorded font; string and root buttons keep the font they
        // had.
        if (e.kind == Kind::ChordPicture)
            e.font = read(section, prefix + QStringLiteral("Font")) * k;
        e.current = QRect(Round(read(section, prefix + QStringLiteral("Left")) * k),
                          Round(read(section, prefix + QStringLiteral("Top")) * k),
                          Round(read(section, prefix + QStringLiteral("Width")) * k),
                          Round(read(section, prefix + QStringLiteral("Height")) * k));
        Place(e);
    }
}

WindowLayout::Entry* WindowLayout::Find(Kind kind, int index)
{
    for (Entry& e : m_entries) {
        if (e.kind == kind && e.index == index)
            return &e;
    }
    return nullptr;
}

WindowLayout::Entry* WindowLayout::Find(const QWidget* widget)
{
    for (Entry& e : m_entries) {
        if (e.widget == widget)
            return &e;
    }
    return nullptr;
}

void WindowLayout::Mirror()
{
    // Mark i is paired with mark Strings+1-i, and string button i-1 with button Strings-i. With
    // six strings that gives marks 1↔6, 2↔5, 3↔4 and buttons 0↔5, 1↔4, 2↔3. Only vertical
    // placement is swapped, and a pair is skipped when either entry is missing.
    for (int i = 1; i <= Neck::Strings / 2; ++i) {
        Entry* a = Find(Kind::Line, i);
        Entry* b = Find(Kind::Line, Neck::Strings + 1 - i);
        if (a && b) {
            const int ay = a->current.y();
            const int ah = a->current.height();
            a->current.moveTop(b->current.y());
            a->current.setHeight(b->current.height());
            b->current.moveTop(ay);
            b->current.setHeight(ah);
            Place(*a);
            Place(*b);
        }
        Entry* c = Find(Kind::StringButton, i - 1);
        Entry* d = Find(Kind::StringButton, Neck::Strings - i);
        if (c && d) {
            const int top = c->current.y();
            c->current.moveTop(d->current.y());
            d->current.moveTop(top);
            Place(*c);
            Place(*d);
        }
    }
}

LayoutRecord WindowLayout::Record() const
{
    LayoutRecord record;
    const auto rect = [](const QRect& r) { return Rect{r.width(), r.height(), r.x(), r.y()}; };
    for (const Entry& e : m_entries) {
        switch (e.kind) {
        case Kind::Control: {
            ControlRecord control;
            control.Name = e.widget->objectName();
            control.FontSize = e.font;
            control.Width = e.current.width();
            control.Height = e.current.height();
            control.Left = e.current.x();
            control.Top = e.current.y();
            // Border thickness is filled only for widgets derived from QFrame.
            if (const auto* frame = qobject_cast<const QFrame*>(e.widget))
                control.BorderThickness = frame->lineWidth();
            record.Controls.append(control);
            if (qobject_cast<const QTabBar*>(e.widget))
                record.TabHeight = e.current.height();
            break;
        }
        case Kind::Line:
            // This is the inverse of the Line reading in ResizeMDIForm: end points X1, X2, Y1, Y2.
            record.StringMarks.append({e.current.x(), e.current.x() + e.current.width(),
                                       e.current.y(), e.current.y() + e.current.height()});
            break;
        case Kind::StringButton: record.StringButtons.append(rect(e.current)); break;
        case Kind::RootButton: record.RootButtons.append(rect(e.current)); break;
        case Kind::ChordPicture:
            record.ChordBookPictures.append(rect(e.current));
            record.ChordBookFonts.append(e.font);
            break;
        }
    }
    return record;
}

QRect WindowLayout::CurrentTwips(const QWidget* widget) const
{
    for (const Entry& e : m_entries) {
        if (e.widget == widget)
            return e.current;
    }
    return {};
}

// A widget that was never added is ignored. The move lasts until the next ResizeControlsOn, which
// rebuilds from design.
void WindowLayout::SetCurrentTwips(QWidget* widget, QRect twips)
{
    if (Entry* e = Find(widget)) {
        e->current = twips;
        Place(*e);
    }
}

} // namespace fingrove
