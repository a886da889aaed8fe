/*
 * Widget that shows the guitar bitmap with the capo, the note markers, string labels, peg buttons
 * and an optional message. DisplayGuitar must run first: it builds the GuitarGeometry that every
 * position comes from, hands it to the Fretboard and caches a device-resolution background. The
 * Fretboard owns marker state and hit testing, and this widget only draws what it reports and
 * forwards mouse moves and presses to it. Peg arrows write the peg and direction into the board,
 * set the command code and emit PegClicked. The main window's string buttons and sound toggle are
 * plain pointers given by SetMainWindowControls.
 */
#include "guitar/ui/Guitar.h"

#include "guitar/Fretboard.h"
#include "guitar/GuitarGeometry.h"
#include "guitar/ui/MarkerPainter.h"
#include "guitar/ui/PegButton.h"
#include "run/RunContext.h"
#include "text/UiTextId.h"
#include "util/Twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace fingrove {

namespace {

const char* const DesignCaptions[Neck::Strings] = {"E", "A", "D", "G", "B", "E"};

QString Indexed(const char* name, int index)
{
    // Builds object names such as "Label1_0" from a prefix and an index.
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

// Pixels of a font given in points, on the 96-per-inch design screen.
int PointsToPixels(double points)
{
    // For example, 12 points becomes 16 pixels; the result is never less than 1.
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

} // namespace

Guitar::Guitar(RunContext& context, Fretboard& board, QWidget* parent)
    : QWidget(parent), m_context(context), m_board(board)
{
    setObjectName(QStringLiteral("Guitar"));
    // Mouse tracking delivers moves with no button held, which the hover hints need.
    setMouseTracking(true);
    // paintEvent always draws the background pixmap over the whole widget, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    hide();

    for (int i = 0; i < Neck::Strings; ++i) {
        auto* label = new QLabel(QString::fromLatin1(DesignCaptions[i]), this);
        label->setObjectName(Indexed("Label1", i));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(
            QStringLiteral("QLabel { background: #000000; color: #ffffff; font-weight: bold;"
                           " border: 1px solid #5a5a5a; border-radius: 3px; padding: 0px; }"));
        // The filter sends presses on a label to eventFilter, which treats them as label clicks on
        // the board.
        label->installEventFilter(this);
        label->hide();
        m_labels[size_t(i)] = label;

        auto* peg = new PegButton(this);
        peg->setObjectName(Indexed("Spin1", i));
        peg->hide();
        // Each lambda captures the 0-based index, and PegArrow turns it into the board's 1-based
        // peg number.
        connect(peg, &PegButton::Up, this, [this, i] { PegArrow(i, true); });
        connect(peg, &PegButton::Down, this, [this, i] { PegArrow(i, false); });
        m_pegs[size_t(i)] = peg;
    }

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("Label2"));
    m_hint->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffe1; color: #000000; border: 1px solid #767676;"
                       " padding: 2px 5px; }"));
    // The hint lets the mouse through, so it never takes moves or leave events from the guitar
    // beneath it.
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_hint->hide();

    m_hintTimer = new QTimer(this);
    m_hintTimer->setObjectName(QStringLiteral("Timer2"));
    m_hintTimer->setInterval(HintDelayMs);
    m_hintTimer->setSingleShot(true);
    // The timer only shows the hint; its text and position are set by mouseMoveEvent when the
    // timer starts.
    connect(m_hintTimer, &QTimer::timeout, this, [this] {
        m_hint->show();
        m_hint->raise();
    });

    // The board is given this view here and cleared in the destructor, so it holds no pointer to
    // this widget after destruction.
    m_board.SetView(this);
}

Guitar::~Guitar()
{
    m_board.SetView(nullptr);
}

void Guitar::DisplayGuitar(const GuitarDescription& description, const QImage& bitmap,
                           const GuitarView& view)
{
    // A hint placed for the previous guitar would be in the wrong place once the geometry is
    // replaced.
    HideHint();
    m_geometry = std::make_unique<GuitarGeometry>(description, bitmap.size(), view);
    m_bitmap = bitmap;
    const GuitarGeometry& g = *m_geometry;
    const QRectF window = TwipsToPixels(QRectF(QPointF(0, 0), g.WindowSize()));
    // The fixed size is the window size in pixels, rounded up so no fraction is cut off.
    setFixedSize(int(std::ceil(window.width())), int(std::ceil(window.height())));

    for (int s = 1; s <= Neck::Strings; ++s) {
        QLabel* label = m_labels[size_t(s - 1)];
        const QRect box = TwipsToPixels(g.LabelRect(s)).toAlignedRect();
        label->setGeometry(box);
        QFont font = label->font();
        // As large as the design wants, but never taller than the label.
        font.setPixelSize(
            std::min(PointsToPixels(g.LabelFontSize()), std::max(1, int(box.height() * 0.85))));
        font.setBold(true);
        label->setFont(font);
        label->setVisible(m_labelsVisible);
    }
    for (int i = 0; i < Neck::Strings; ++i) {
        PegButton* peg = m_pegs[size_t(i)];
        peg->setGeometry(TwipsToPixels(g.PegRect(i)).toAlignedRect());
        peg->show();
    }

    // The board gets the new geometry before the capo is positioned and the background rebuilt.
    m_board.SetLayout(g);
    m_board.PositionCapo();
    RebuildBackground();
    update();
    show();
}

int Guitar::MiddlePosition() const
{
    // These accessors return 0, or an empty size, until DisplayGuitar has built a geometry.
    return m_geometry ? m_geometry->MiddlePosition() : 0;
}

int Guitar::VerticalAdjust() const
{
    return m_geometry ? m_geometry->VerticalAdjust() : 0;
}

int Guitar::NutPosition() const
{
    return m_geometry ? m_geometry->NutPosition() : 0;
}

QSizeF Guitar::SizeTwips() const
{
    return m_geometry ? m_geometry->WindowSize() : QSizeF();
}

void Guitar::SetMainWindowControls(const std::array<QAbstractButton*, Neck::Strings>& stringButtons,
                                   QAbstractButton* soundToggle)
{
    m_stringButtons = stringButtons;
    m_soundToggle = soundToggle;
}

void Guitar::EnablePegs(bool enabled)
{
    for (PegButton* peg : m_pegs)
        peg->setEnabled(enabled);
}

void Guitar::SetPegTip(int string, const QString& tip)
{
    // String numbers outside 1 to Neck::Strings are ignored.
    if (string >= 1 && string <= Neck::Strings)
        m_pegs[size_t(string - 1)]->setToolTip(tip);
}

void Guitar::DisplayView(const QString& text)
{
    m_message = text;
    // -1 marks a message to paint and 0 marks none; PaintMessage checks it together with the text.
    m_messageActive = -1;
    update();
}

void Guitar::ClearMessage()
{
    m_message.clear();
    m_messageActive = 0;
    update();
}

void Guitar::SeeChordNotes(int visible)
{
    m_board.SeeChordNotes(visible);
}

void Guitar::MarkersChanged()
{
    update();
}

void Guitar::SetLabelsVisible(bool visible)
{
    m_labelsVisible = visible;
    for (QLabel* label : m_labels)
        label->setVisible(visible);
}

void Guitar::ShowLabelText(int string, const QString& text)
{
    QLabel* label = m_labels[size_t(string - 1)];
    label->setText(text);
    // "X" marks a muted string: its label then gets no tooltip, and its button says the chord
    // leaves it out.
    const bool muted = text == u"X";
    label->setToolTip(muted ? QString() : m_context.UiText(TextId::MuteStringTip));
    // The string's button shows its note, or that the chord leaves it out.
    if (QAbstractButton* button = m_stringButtons[size_t(string - 1)]) {
        button->setText(text);
        // The button names the string counted the other way round, so string 1 is given as
        // Neck::Strings and the last string as 1.
        button->setToolTip(muted ? m_context.UiText(TextId::MutedStringTip)
                                 : m_context.UiText(TextId::PlayStringTip) +
                                       QString::number(Neck::Strings + 1 - string) +
                                       QStringLiteral(". "));
    }
}

bool Guitar::SoundToggleDown() const
{
    return m_soundToggle && m_soundToggle->isChecked();
}

void Guitar::EnableStringButton(int string, bool enabled)
{
    if (QAbstractButton* button = m_stringButtons[size_t(string - 1)])
        button->setEnabled(enabled);
}

void Guitar::ColourStringButton(int string, uint32_t rgb)
{
    if (QAbstractButton* button = m_stringButtons[size_t(string - 1)]) {
        const QColor colour = QColor::fromRgb(QRgb(0xFF000000u | rgb));
        // Dark text on the light chord-tone colours.
        button->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                                  .arg(colour.name(), colour.lightness() > 140
                                                          ? QStringLiteral("#101010")
                                                          : QStringLiteral("#ffffff")));
    }
}

QImage Guitar::VisiblePicture() const
{
    if (!m_geometry || m_bitmap.isNull())
        return {};
    // The geometry's source rectangle is clipped to the bitmap, and an empty overlap yields a null
    // image.
    const QRectF source = m_geometry->SourceRect().intersected(QRectF(m_bitmap.rect()));
    if (source.isEmpty())
        return {};
    // Mirrored for a left-handed guitar, upside down in mirror view.
    return m_bitmap.copy(source.toAlignedRect())
        .mirrored(m_geometry->Orientation() == -1, m_geometry->Mirror() == -1);
}

void Guitar::RebuildBackground()
{
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels and kept at least 1 by 1, so it is valid even before
    // any geometry exists.
    const QSize device(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    m_background = QPixmap(device.expandedTo(QSize(1, 1)));
    m_background.setDevicePixelRatio(dpr);
    // The dark fill shows wherever no picture can be drawn.
    m_background.fill(QColor(18, 22, 32));
    const QImage picture = VisiblePicture();
    const QRectF target =
        m_geometry ? TwipsToPixels(QRectF(QPointF(0, 0), m_geometry->WindowSize())) : QRectF();
    if (picture.isNull() || target.isEmpty())
        return;
    // Smoothed down to the screen's pixels once.
    const QSize scaled(std::max(1, int(std::lround(target.width() * dpr))),
                       std::max(1, int(std::lround(target.height() * dpr))));
    // The image is scaled once to device pixels, ignoring aspect ratio because the target is the
    // window itself. A 600 by 200 window at ratio 2 gives a 1200 by 400 image.
    QImage part = picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    part.setDevicePixelRatio(dpr);
    QPainter painter(&m_background);
    painter.drawImage(QPointF(0, 0), part);
}

void Guitar::PaintForPrint(QPainter& painter) const
{
    painter.save();
    const QRectF window(0, 0, width(), height());
    // Printing uses a white ground and lets the painter scale the picture each time, instead of
    // using the cached dark background.
    painter.fillRect(window, Qt::white);
    const QImage picture = VisiblePicture();
    if (!picture.isNull() && m_geometry) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(TwipsToPixels(QRectF(QPointF(0, 0), m_geometry->WindowSize())), picture);
    }
    if (m_board.CapoVisible()) {
        // A box over the capo bar, drawn rather than shaded so it prints clearly.
        const QRectF bar = TwipsToPixels(m_board.CapoRect());
        painter.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::white);
        painter.drawRect(bar);
        // The second pass lays a black cross-hatch over the white box outlined by the first.
        painter.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
        painter.setPen(Qt::NoPen);
        painter.drawRect(bar);
    }
    PaintMarkers(painter);
    if (m_labelsVisible && m_geometry) {
        // The string names on a white band from the sixth string's label to
        // the first's, each name again where its label stands.
        const QRectF first = TwipsToPixels(m_geometry->LabelRect(1));
        const QRectF sixth = TwipsToPixels(m_geometry->LabelRect(Neck::Strings));
        painter.setPen(QPen(Qt::black, 2.0));
        painter.setBrush(Qt::white);
        painter.drawRect(first.united(sixth));
        painter.setFont(m_labels[0]->font());
        for (int s = 1; s <= Neck::Strings; ++s) {
            // A leading space and left justification to two characters make "E" print as " E";
            // longer names are not cut.
            const QString name = (u' ' + m_labels[size_t(s - 1)]->text()).leftJustified(2);
            painter.drawText(TwipsToPixels(m_geometry->LabelRect(s)), Qt::AlignCenter, name);
        }
    }
    painter.restore();
}

void Guitar::PaintCapo(QPainter& painter) const
{
    if (!m_board.CapoVisible())
        return;
    const QRectF bar = TwipsToPixels(m_board.CapoRect());
    const double border = 3.0;
    // The body is inset by half the 3-pixel border so the whole stroke stays inside the capo
    // rectangle; corners are rounded by 45% of the shorter side.
    const QRectF body = bar.adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const double radius = std::min(body.width(), body.height()) * 0.45;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A soft shadow on the neck below the bar.
    QPainterPath shadow;
    shadow.addRoundedRect(bar.translated(1.5, 2.0), radius, radius);
    painter.fillPath(shadow, QColor(0, 0, 0, 90));
    // White padded bar, rounded off along its length.
    QLinearGradient pad(body.topLeft(), body.topRight());
    pad.setColorAt(0.0, QColor(232, 232, 232));
    pad.setColorAt(0.35, QColor(255, 255, 255));
    pad.setColorAt(1.0, QColor(214, 214, 214));
    painter.setBrush(pad);
    painter.setPen(QPen(Qt::black, border));
    painter.drawRoundedRect(body, radius, radius);
    painter.restore();
}

void Guitar::PaintMessage(QPainter& painter) const
{
    if (m_messageActive == 0 || m_message.isEmpty())
        return;
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(PointsToPixels(12));
    font.setBold(true);
    painter.setFont(font);
    // At the top left of the part of the window that can be seen.
    const double top = std::max(0, -y()) + 6;
    const QRectF area(8, top, width() - 16, height() - top - 6);
    painter.setPen(QColor(0, 0, 0, 200));
    // A dark copy is drawn one pixel down and right first, as a shadow behind the light text.
    painter.drawText(area.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     m_message);
    painter.setPen(QColor(255, 244, 200));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_message);
    painter.restore();
}

void Guitar::paintEvent(QPaintEvent*)
{
    // The background is rebuilt when missing or when the screen's pixel ratio has changed, for
    // example after moving to another screen.
    if (m_background.isNull() ||
        !qFuzzyCompare(m_background.devicePixelRatio(), devicePixelRatioF()))
        RebuildBackground();
    QPainter painter(this);
    // Paint order is background, capo, markers, then the message, so the message is drawn over
    // everything else.
    painter.drawPixmap(QPointF(0, 0), m_background);
    PaintCapo(painter);
    PaintMarkers(painter);
    PaintMessage(painter);
}

void Guitar::PaintMarkers(QPainter& painter) const
{
    // There is one marker per string at each of NumberFrets frets plus the open position, so 12
    // frets give 13 positions per string.
    const int markers = (m_board.NumberFrets() + 1) * Neck::Strings;
    for (int i = 0; i < markers; ++i) {
        const MarkerState& marker = m_board.Marker(i);
        if (marker.Visible)
            MarkerPainter::Paint(painter, TwipsToPixels(m_board.MarkerRect(i)), marker);
    }
}

void Guitar::HideHint()
{
    m_hintTimer->stop();
    m_hint->hide();
}

void Guitar::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF twips = PixelsToTwips(event->position());
    // During a demonstration the widget disables itself, and each move passes only the pointer's y
    // in twips to DemoProceed, if it is set.
    if (m_context.Run.DemoActive != 0) {
        // The demonstration steers from here on.
        setEnabled(false);
        if (DemoProceed)
            DemoProceed(int(std::lround(twips.y())));
        return;
    }
    const NeckHit hit = m_board.HitTest(twips.x(), twips.y());
    // An ignored hit leaves the hint, timer and cursor as they are.
    if (hit.Ignored)
        return;
    if (hit.Matched) {
        m_hint->setText(hit.Hint);
        m_hint->adjustSize();
        // Beside the pointer, kept inside the window.
        QPoint at = TwipsToPixels(hit.HintAt).toPoint();
        // The hint is clamped so that it stays wholly inside the widget.
        at.setX(std::clamp(at.x(), 0, std::max(0, width() - m_hint->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, height() - m_hint->height())));
        m_hint->move(at);
        setCursor(Qt::PointingHandCursor);
        // The timer starts only when neither it nor the hint is already active, so moving over
        // matches keeps the delay from the first match.
        if (!m_hintTimer->isActive() && !m_hint->isVisible())
            m_hintTimer->start();
    } else {
        unsetCursor();
        HideHint();
    }
}

void Guitar::mousePressEvent(QMouseEvent* event)
{
    HideHint();
    if (!m_board.TakesClicks())
        return;
    // The press acts on the marker under the pointer, as the last move found it.
    const QPointF twips = PixelsToTwips(event->position());
    // The hit test runs again at the press point, so the board acts on the marker under the
    // pointer before the press is handed on.
    m_board.HitTest(twips.x(), twips.y());
    m_board.MouseDownOnNeck(event->button() == Qt::LeftButton);
}

void Guitar::leaveEvent(QEvent*)
{
    unsetCursor();
    HideHint();
}

bool Guitar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < Neck::Strings; ++i) {
            if (watched == m_labels[size_t(i)]) {
                HideHint();
                const auto* press = static_cast<QMouseEvent*>(event);
                // The label's 0-based slot becomes a 1-based string number, and returning true
                // stops the label from handling the press itself.
                m_board.MouseDownOnLabel(i + 1, press->button() == Qt::LeftButton);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Guitar::PegArrow(int index, bool up)
{
    m_board.PegNumber = int16_t(index + 1);
    // Up is stored as -1 and down as 0. The command code is set before the signal so its receiver
    // can read it.
    m_board.PegUp = up ? -1 : 0;
    m_context.Run.CommandCode = Command::TurnPeg;
    emit PegClicked();
}

} // namespace fingrove
