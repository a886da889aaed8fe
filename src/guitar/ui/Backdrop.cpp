/*
 * Dialog for choosing the guitar picture, its scale, handedness and lap or mirror view. It works
 * on a GuitarGraphics object shared with the caller. The constructor fills every control from the
 * current GuitarGraphics settings. The radio toggles retitle their frame and refresh the preview,
 * while a newly chosen file lives only in m_guitarFile. Ok writes each setting that differs and
 * redraws only if something changed; the OK button then accepts the dialog. Cancel rejects it
 * without touching GuitarGraphics.
 */
#include "guitar/ui/Backdrop.h"

#include "guitar/ui/GuitarGraphics.h"
#include "run/RunContext.h"
#include "text/UiTextId.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace fingrove {

// m_guitarFile starts as the picture already in use, so Ok sees no file change unless SelectGuitar
// picks a different one.
Backdrop::Backdrop(RunContext& context, GuitarGraphics& graphics, QWidget* parent)
    : QDialog(parent), m_context(context), m_graphics(graphics),
      m_guitarFile(graphics.GuitarImage())
{
    setObjectName(QStringLiteral("Backdrop"));
    // "&Guitar picture..." without its accelerator sign, then the guitar's name.
    setWindowTitle(context.UiText(TextId::MenuGuitarPicture).mid(1) + m_guitarFile);

    // The hand and view frames and their radio buttons must exist before the layout below adds
    // them and before their initial checks are set.
    BuildHandAndViewFrames();

    auto* sizeFrame = new QGroupBox(context.UiText(TextId::SizeGuitar));
    sizeFrame->setObjectName(QStringLiteral("Frame1"));
    sizeFrame->setToolTip(context.UiText(TextId::GuitarSizeTip));
    m_size = new QSlider(Qt::Horizontal);
    m_size->setObjectName(QStringLiteral("HScroll1"));
    // The slider only takes multiples of 100 between 100 and 400, which is the integer scale 1 to
    // 4 times 100; Ok divides back, so 300 becomes scale 3.
    m_size->setRange(100, 400);
    m_size->setSingleStep(100);
    m_size->setPageStep(100);
    m_size->setValue(graphics.ScaleSize() * 100);
    (new QVBoxLayout(sizeFrame))->addWidget(m_size);

    auto* guitarFrame = new QGroupBox(context.UiText(TextId::GuitarFrame));
    guitarFrame->setObjectName(QStringLiteral("Frame2"));
    guitarFrame->setToolTip(context.UiText(TextId::GuitarPictureTip));
    auto* select = new QPushButton(context.UiText(TextId::SelectButton));
    select->setObjectName(QStringLiteral("SSCommand3"));
    select->setToolTip(context.UiText(TextId::SelectGuitarTip));
    (new QVBoxLayout(guitarFrame))->addWidget(select);

    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setMinimumSize(320, 140);
    m_preview->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton(context.UiText(TextId::Ok));
    ok->setObjectName(QStringLiteral("SSCommand2"));
    ok->setToolTip(context.UiText(TextId::ActivateSelectionsTip));
    ok->setDefault(true);
    auto* cancel = new QPushButton(context.UiText(TextId::Cancel));
    cancel->setObjectName(QStringLiteral("SSCommand1"));
    cancel->setToolTip(context.UiText(TextId::CancelSelectionsTip));

    auto* choices = new QVBoxLayout;
    choices->addWidget(m_handFrame);
    choices->addWidget(m_viewFrame);
    choices->addWidget(sizeFrame);
    choices->addWidget(guitarFrame);
    auto* top = new QHBoxLayout;
    top->addLayout(choices);
    // Stretch factor 1 gives any spare width to the preview rather than the choice frames.
    top->addWidget(m_preview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    (graphics.Orientation() == 1 ? m_right : m_left)->setChecked(true);
    (graphics.Mirror() == 1 ? m_lap : m_mirror)->setChecked(true);
    // The initial checks are set before these connections, so they run no handler. Only m_right
    // and m_lap are connected: each pair is exclusive within its frame, so every change toggles
    // both buttons of a pair, and one handler sees them all.
    connect(m_right, &QRadioButton::toggled, this, [this](bool right) {
        m_handFrame->setTitle(
            m_context.UiText(right ? TextId::RightHandedGuitar : TextId::LeftHandedGuitar));
        ShowPreview();
    });
    connect(m_lap, &QRadioButton::toggled, this, [this](bool lap) {
        m_viewFrame->setTitle(m_context.UiText(lap ? TextId::LapView : TextId::MirrorView));
        ShowPreview();
    });
    connect(select, &QPushButton::clicked, this, &Backdrop::SelectGuitar);
    // accept() follows Ok whether or not Ok found anything to change.
    connect(ok, &QPushButton::clicked, this, [this] {
        Ok();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first preview uses the initial checks, because the toggle handlers have not fired yet.
    ShowPreview();
}

void Backdrop::BuildHandAndViewFrames()
{
    m_handFrame = new QGroupBox(m_context.UiText(TextId::HandednessFrame));
    m_handFrame->setObjectName(QStringLiteral("Frame3"));
    m_handFrame->setToolTip(m_context.UiText(TextId::HandednessTip));
    m_right = new QRadioButton(m_context.UiText(TextId::Right));
    m_right->setObjectName(QStringLiteral("Option7"));
    m_left = new QRadioButton(m_context.UiText(TextId::Left));
    m_left->setObjectName(QStringLiteral("Option8"));
    for (QRadioButton* option : {m_right, m_left})
        option->setToolTip(m_context.UiText(TextId::OrientationTip));
    auto* hand = new QHBoxLayout(m_handFrame);
    hand->addWidget(m_right);
    hand->addWidget(m_left);

    // Unlike the other controls, the view frame and its two options use fixed captions instead of
    // UiText.
    m_viewFrame = new QGroupBox(QStringLiteral("Mirror / Lap view"));
    m_viewFrame->setObjectName(QStringLiteral("Frame4"));
    m_lap = new QRadioButton(QStringLiteral("Lap"));
    m_lap->setObjectName(QStringLiteral("Option1"));
    m_mirror = new QRadioButton(QStringLiteral("Mirror"));
    m_mirror->setObjectName(QStringLiteral("Option2"));
    auto* view = new QHBoxLayout(m_viewFrame);
    view->addWidget(m_lap);
    view->addWidget(m_mirror);
}

void Backdrop::ShowPreview()
{
    // The chosen guitar as it will be seen: mirrored for a left-handed player,
    // upside down in the mirror.
    QImage picture(m_graphics.BitmapPath(m_guitarFile));
    // If the bitmap cannot be loaded, the file name is shown as text in place of a picture.
    if (picture.isNull()) {
        m_preview->setText(m_guitarFile);
        return;
    }
    // The first flag flips left to right and the second flips top to bottom, so a left-handed
    // guitar in mirror view is turned by 180 degrees.
    picture = picture.mirrored(m_left->isChecked(), m_mirror->isChecked());
    // The picture is fitted inside the preview's 320 by 140 minimum size, keeping its proportions.
    m_preview->setPixmap(QPixmap::fromImage(
        picture.scaled(m_preview->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void Backdrop::SelectGuitar()
{
    const std::optional<QString> name = m_graphics.AskForGuitar();
    // A cancelled choice, or the same file again, leaves the title and preview as they were.
    if (!name || *name == m_guitarFile)
        return;
    m_guitarFile = *name;
    // The title shows the picture in use followed by the new choice, because nothing is applied
    // before OK.
    setWindowTitle(m_context.UiText(TextId::MenuGuitarPicture).mid(1) + m_graphics.GuitarImage() +
                   QStringLiteral(" - ") + *name);
    ShowPreview();
}

bool Backdrop::Ok()
{
    // A new file alone counts as a change, so it triggers a redraw even when size, orientation and
    // mirror are unchanged.
    bool changed = m_guitarFile != m_graphics.GuitarImage();
    // Integer division maps the slider position back to the scale; for example, 200 becomes 2.
    const int size = m_size->value() / 100;
    if (size != m_graphics.ScaleSize()) {
        m_graphics.SetScaleSize(size);
        changed = true;
    }
    // Right-handed is coded 1 and left-handed -1, the same coding the constructor reads from
    // Orientation(); lap and mirror use 1 and -1 the same way below.
    const int orientation = m_right->isChecked() ? 1 : -1;
    if (orientation != m_graphics.Orientation()) {
        m_graphics.SetOrientation(orientation);
        changed = true;
    }
    const int mirror = m_lap->isChecked() ? 1 : -1;
    if (mirror != m_graphics.Mirror()) {
        m_graphics.SetMirror(mirror);
        changed = true;
    }
    if (!changed)
        return false;
    // The dialog is hidden before the redraw, and only when something changed.
    hide();
    // The settings are already written above, so Redraw only receives the file to draw.
    m_graphics.Redraw(m_guitarFile);
    return true;
}

} // namespace fingrove
