/*
 * Builds the top band of the window: twelve exclusive root buttons, seven coloured chord-tone
 * dots, a root picture and a chord-name label. Each is registered with WindowLayout in design
 * units. EnableRootChoice turns root choice on or off. ShowChordTones moves each dot under the
 * root button of its note. The root picture is painted into a pixmap at the label's device pixel
 * ratio.
 */
#include "app/TopBand.h"

#include "app/RootButton.h"
#include "app/WindowLayout.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace fingrove {

namespace {

using Kind = WindowLayout::Kind;

// The chord-tone colours: root, then the other chord tones in order.
const QColor NoteColours[7] = {QColor(255, 255, 0),   QColor(0, 255, 0),   QColor(255, 0, 0),
                               QColor(255, 255, 255), QColor(255, 0, 255), QColor(0, 255, 255),
                               QColor(128, 128, 255)};

QString Indexed(const QString& name, int index)
{
    // Example: "Shape1" with 3 gives "Shape1_3".
    return name + u'_' + QString::number(index);
}

} // namespace

TopBand::TopBand(QWidget* surface, WindowLayout& layout) : QObject(surface)
{
    // Each widget gets its name, its parent and its place in the layout. Design rectangles are in
    // layout units, not pixels.
    const auto place = [&layout](QWidget* widget, const QString& name, QWidget* parent,
                                 QRect design, Kind kind = Kind::Control, int index = 0) {
        widget->setObjectName(name);
        widget->setParent(parent);
        layout.Add(widget, design, kind, index);
    };
    m_band = new QFrame;
    place(m_band, QStringLiteral("SSPanel1"), surface, {0, 0, 12000, 780});
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        auto* button = new RootButton;
        button->setEnabled(false);
        m_buttons->addButton(button, i);
        // Buttons are 540 apart. Button 0 starts at 90 and button 11 at 6030, ending at 6510,
        // before the root picture at 6660.
        place(button, Indexed(QStringLiteral("GroupPush3D1"), i), m_band,
              {90 + i * 540, 75, 480, 480}, Kind::RootButton, i);
    }
    for (int i = 0; i < 7; ++i) {
        auto* dot = new QFrame;
        dot->setStyleSheet(
            QStringLiteral("background:%1; border:1px solid black; border-radius:4px;")
                .arg(NoteColours[i].name()));
        dot->hide();
        // All dots start at the same place. ShowChordTones only moves them sideways.
        place(dot, Indexed(QStringLiteral("Shape1"), i), m_band, {255, 600, 150, 150});
        // Dot k has colour k of NoteColours, so dot 0 is the root.
        m_chordToneDots[size_t(i)] = dot;
    }
    m_rootPicture = new QLabel;
    place(m_rootPicture, QStringLiteral("Image1"), m_band, {6660, 60, 660, 660});
    m_chordName = new QLabel;
    place(m_chordName, QStringLiteral("Panel3D3"), m_band, {7440, 150, 4470, 480});
}

RootButton* TopBand::Root(int index) const
{
    // The range is checked only in debug builds.
    Q_ASSERT(index >= 0 && index < 12);
    return static_cast<RootButton*>(m_buttons->button(index));
}

void TopBand::EnableRootChoice(bool on)
{
    if (!on) {
        for (QWidget* dot : m_chordToneDots)
            dot->hide();
    }
    m_rootPicture->setVisible(on);
    // Release the pressed root button: the group lets every button up for a
    // moment and asks for one down again only when root choice is on.
    m_buttons->setExclusive(false);
    for (int i = 0; i < 12; ++i) {
        RootButton* button = Root(i);
        button->setChecked(false);
        button->SetHighlighted(false);
        button->setEnabled(on);
    }
    // Exclusivity returns only when root choice is on. With it off every button stays up.
    m_buttons->setExclusive(on);
}

void TopBand::ShowRootPicture(const QString& name)
{
    m_rootPicture->show();
    RepaintRootPicture(name);
}

void TopBand::RepaintRootPicture(const QString& name)
{
    QLabel* image = m_rootPicture;
    const qreal ratio = image->devicePixelRatioF();
    // The pixmap is sized in device pixels so the picture stays sharp on dense screens, while the
    // painter works in the label's logical size.
    QPixmap picture(image->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintNotePicture(painter, QRectF(QPointF(0, 0), QSizeF(image->size())), name, false, false);
    painter.end();
    image->setPixmap(picture);
}

void TopBand::HideRootPicture()
{
    // Only the pixmap goes. The label stays visible until EnableRootChoice hides it, and
    // ShowRootPicture shows and repaints it.
    m_rootPicture->clear();
}

void TopBand::ShowChordTones(const std::array<int, 7>& notes)
{
    const QRect button0 = Root(0)->geometry();
    // Centres a dot under a button: with a button 48 wide and a dot 15 wide, the offset is 24 - 7
    // = 17.
    const int offset = button0.width() / 2 - m_chordToneDots[0]->width() / 2;
    for (size_t k = 0; k < notes.size(); ++k) {
        QWidget* dot = m_chordToneDots[k];
        // notes[k] counts buttons from 1, so a value of 3 puts dot k under button 2. A value of 0
        // or less hides the dot, and each dot keeps its height.
        if (notes[k] > 0) {
            dot->move(Root(notes[k] - 1)->x() + offset, dot->y());
            dot->show();
        } else {
            dot->hide();
        }
    }
}

} // namespace fingrove
