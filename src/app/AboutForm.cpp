#include "app/AboutForm.h"

#include "app/WindowPosClass.h"
#include "program/Version.h"
#include "theory/Neck.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

namespace fingrove {

namespace {

// The picture is 6030 x 4140 twips: 402 x 276 pixels at 15 twips a pixel.
constexpr int PictureWidth = 402;
constexpr int PictureHeight = 276;

void DrawNeck(QPainter& p)
{
    // A stretch of fretboard running across the lower half, frets at true
    // equal-tempered spacing, so the splash looks like the program's guitar.
    const QRectF board(-20, 150, PictureWidth + 40, 70);
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0, QColor(92, 52, 28));
    wood.setColorAt(0.5, QColor(120, 70, 38));
    wood.setColorAt(1, QColor(74, 40, 20));
    p.fillRect(board, wood);
    const double scale = 900.0;
    double previous = 10;
    for (int fret = 1; fret <= 12; ++fret) {
        // Fret n sits at x = 10 + 900·(1 − 2^(−n/12)). Fret 1 lands near 60.5 and fret 9 near
        // 374.9, while fret 10 falls near 404.9, past 402, so the loop breaks and only frets 1 to
        // 9 are drawn.
        const double x = 10 + scale * (1.0 - std::pow(2.0, -fret / 12.0));
        if (x > PictureWidth)
            break;
        p.setPen(QPen(QColor(215, 215, 205), 2.5));
        p.drawLine(QPointF(x, board.top()), QPointF(x, board.bottom()));
        if (fret == 3 || fret == 5 || fret == 7 || fret == 9) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(235, 228, 210));
            // The dot is centred between this fret and the one before it; previous starts at 10,
            // the nut's x.
            p.drawEllipse(QPointF((x + previous) / 2, board.center().y()), 5, 5);
        }
        previous = x;
    }
    // The nut, a light strip from x 6 to 12, is drawn after the frets so it covers the left edge.
    p.fillRect(QRectF(6, board.top(), 6, board.height()), QColor(240, 235, 220));
    for (int s = 0; s < Neck::Strings; ++s) {
        // Lines are 11.2 pixels apart, starting 7 below the board's top; the pen gets 0.35 thicker
        // per line towards s = 0, so the top line is the thickest.
        const double y = board.top() + 7 + s * 11.2;
        p.setPen(QPen(QColor(200, 190, 170), 0.8 + (Neck::Strings - 1 - s) * 0.35));
        p.drawLine(QPointF(0, y), QPointF(PictureWidth, y));
    }
    // Chord-tone markers of an A minor shape, in the program's chord colours.
    const struct {
        int fret;
        int string;
        QColor colour;
    } dots[] = {{1, 4, QColor(255, 0, 0)}, {2, 2, QColor(0, 255, 0)}, {2, 3, QColor(255, 255, 0)}};
    for (const auto& dot : dots) {
        const double x0 = 10 + scale * (1.0 - std::pow(2.0, -(dot.fret - 1) / 12.0));
        const double x1 = 10 + scale * (1.0 - std::pow(2.0, -dot.fret / 12.0));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(dot.colour);
        // Each marker is centred between the x of fret−1 and the x of fret, using the same formula
        // as the frets. Its row is 5 − string, so string 4 sits on the second line and string 2 on
        // the fourth.
        p.drawEllipse(QPointF((x0 + x1) / 2, board.top() + 7 + (5 - dot.string) * 11.2), 6.5, 6.5);
    }
}

} // namespace

AboutForm::AboutForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Aboutform"));
    setWindowTitle(QStringLiteral("About Fingrove"));
    setFixedSize(PictureWidth, PictureHeight);
    // With delete-on-close off, closing the window leaves the object alive.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moves the window's centre to the centre of the available area; with no primary screen,
        // it keeps its default position.
        move(area.center() - rect().center());
    }
}

QString AboutForm::CopyrightLine()
{
    return QStringLiteral("Copyright \u00A9 2026 the Fingrove developers");
}

void AboutForm::ShowAsSplash()
{
    // Set before showing, so the splash does not take keyboard focus from other windows.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    WindowPosClass::BringToFront(this);
    setCursor(Qt::WaitCursor);
    show();
}

void AboutForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(22, 28, 48));
    sky.setColorAt(1, QColor(8, 10, 18));
    p.fillRect(rect(), sky);
    DrawNeck(p);

    QFont title = font();
    title.setPointSizeF(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(250, 214, 120));
    p.drawText(QRect(0, 28, width(), 60), Qt::AlignHCenter, QStringLiteral("Fingrove"));
    QFont sub = font();
    sub.setPointSizeF(10);
    p.setFont(sub);
    p.setPen(QColor(200, 205, 220));
    p.drawText(QRect(0, 88, width(), 24), Qt::AlignHCenter,
               QStringLiteral("Chords, strums and sequences for guitar"));

    // Version in grey; the copyright line in cyan over a black shadow one step away.
    p.setPen(QColor(160, 160, 160));
    p.drawText(QRect(0, 118, width() - 12, 20), Qt::AlignRight, ProgramVersionLabel());
    const QRect line(0, height() - 34, width(), 20);
    p.setPen(Qt::black);
    // The shadow is drawn first so the cyan text lands on top of it.
    p.drawText(line.translated(1, 1), Qt::AlignHCenter, CopyrightLine());
    p.setPen(QColor(0, 255, 255));
    p.drawText(line, Qt::AlignHCenter, CopyrightLine());
}

void AboutForm::mousePressEvent(QMouseEvent*)
{
    // Any press hides the window without deleting it.
    hide();
}

} // namespace fingrove
