/*
 * Keeps track of which guitar picture is in use and how it is seen: its size, handedness, and lap
 * or mirror view. The constructor reads these from the settings, and each setter saves its change
 * back. DisplayGuitar loads the bitmap, falling back to the file dialog or a shipped guitar when
 * it cannot be read. It then reads the description, gathers the screen measures into a GuitarView
 * and hands everything to the Guitar window. PositionGuitar next places that window in its host,
 * and DisplayView prints the view caption. Redraw runs these three in that order after making a
 * new guitar the one in use.
 */
#include "guitar/ui/GuitarGraphics.h"

#include "guitar/GuitarDescription.h"
#include "guitar/GuitarGeometry.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarHost.h"
#include "program/Dialogs.h"
#include "program/DialogueClass.h"
#include "program/ErrorClass.h"
#include "program/ScreenScale.h"
#include "program/TaskObject.h"
#include "program/ui/ScreenFactors.h"
#include "run/RunContext.h"
#include "text/UiTextId.h"
#include "util/FileError.h"
#include "util/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace fingrove {

namespace {

const QString GuitarFile = QStringLiteral("Guitar file");
const QString GuitarSize = QStringLiteral("Guitar size");
// The guitar of a first run.
const QString DefaultGuitar = QStringLiteral("ovation");

} // namespace

GuitarGraphics::GuitarGraphics(RunContext& context, GuitarHost& host, Guitar& guitar)
    : m_context(context), m_host(host), m_guitar(guitar)
{
    const SettingsStore& settings = context.Settings;
    // Any stored number but -1 counts as 1, so an unexpected value gives the lap view.
    m_mirror = settings.GetNumber(GuitarFile, QStringLiteral("Mirror"), 1) == -1 ? -1 : 1;
    m_guitarImage = settings.GetSetting(GuitarFile, QStringLiteral("GuitarF"), DefaultGuitar)
                        .trimmed()
                        .toLower();
    m_scaleSize = GuitarGeometry::ScaleSizeFromSetting(
        settings.GetSetting(GuitarSize, QStringLiteral("Scale factor"), QStringLiteral("2")));
    // As with the mirror, anything but -1 gives a right-handed guitar.
    m_orientation = settings.GetNumber(GuitarSize, QStringLiteral("Left handed"), 1) == -1 ? -1 : 1;
}

QString GuitarGraphics::DescriptionPath(const QString& name) const
{
    return m_context.Folder.ReadPath(QStringLiteral("\\guitar\\") + name + QStringLiteral(".gim"));
}

QString GuitarGraphics::BitmapPath(const QString& name) const
{
    return m_context.Folder.ReadPath(QStringLiteral("\\guitar\\") + name + QStringLiteral(".bmp"));
}

void GuitarGraphics::SetScaleSize(int size)
{
    // A size of 0 changes nothing and saves nothing; any other value is clamped before it is kept,
    // so 7 becomes 4 and -3 becomes 1.
    if (size == 0)
        return;
    m_scaleSize = std::clamp(size, 1, 4);
    m_context.Settings.SaveNumber(GuitarSize, QStringLiteral("Scale factor"), m_scaleSize);
}

void GuitarGraphics::SetOrientation(int orientation)
{
    // Any other value leaves both the field and the setting as they were.
    if (orientation != 1 && orientation != -1)
        return;
    m_orientation = orientation;
    m_context.Settings.SaveNumber(GuitarSize, QStringLiteral("Left handed"), orientation);
}

void GuitarGraphics::SetMirror(int mirror)
{
    // The host flips its string controls only on a real change, so setting the same view twice
    // does not turn them back; the value itself is stored and saved as given.
    if (mirror != m_mirror)
        m_host.MirrorStringControls();
    m_mirror = mirror;
    m_context.Settings.SaveNumber(GuitarFile, QStringLiteral("Mirror"), mirror);
}

void GuitarGraphics::Consolidate(const QString& guitarFile)
{
    m_guitarImage = guitarFile;
    m_context.Settings.SaveSetting(GuitarFile, QStringLiteral("GuitarF"), guitarFile);
}

void GuitarGraphics::Redraw(const QString& guitarFile)
{
    // The current tutorial text is kept so it can be put back once the guitar is drawn.
    const QString before = m_host.TutorialText();
    m_host.ShowTutorialText(m_context.UiText(TextId::WaitForGuitar));
    // The message is painted before the drawing keeps the program busy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Consolidate must come first so DisplayGuitar reads the new name, and PositionGuitar needs
    // the size the window got from DisplayGuitar.
    Consolidate(guitarFile);
    DisplayGuitar();
    PositionGuitar();
    DisplayView();
    m_host.ShowTutorialText(before);
}

std::optional<QString> GuitarGraphics::AskForGuitar() const
{
    int cancel = 0;
    QString path;
    QString title;
    DialogueClass(m_context.Run, m_context.Dialog(), m_context.Texts, nullptr)
        .FileDialogue(m_context.UiText(TextId::SelectGuitarTitle), 1, cancel,
                      QStringLiteral("Guitars(*.gim)|*.gim"),
                      m_context.Folder.ReadDir(QStringLiteral("\\guitar")), path, title);
    // The dialog reports a cancel by setting the counter above zero.
    if (cancel > 0)
        return std::nullopt;
    const QFileInfo chosen(path.trimmed());
    const QString name = chosen.completeBaseName().toLower();
    // A guitar from elsewhere is copied into the user's guitar folder.
    const QString gim =
        m_context.Folder.WritePath(QStringLiteral("\\guitar\\") + name + QStringLiteral(".gim"));
    // When the chosen file already is the one in the user's folder, nothing is copied. Otherwise
    // old copies are removed first, because QFile::copy will not overwrite an existing file.
    if (QFileInfo(gim) != chosen) {
        QFile::remove(gim);
        QFile::copy(chosen.filePath(), gim);
        const QString bmp = m_context.Folder.WritePath(QStringLiteral("\\guitar\\") + name +
                                                       QStringLiteral(".bmp"));
        QFile::remove(bmp);
        // The bitmap comes from the chosen file's folder under its original base name, while the
        // copy gets the lower-case name.
        QFile::copy(
            chosen.absolutePath() + u'/' + chosen.completeBaseName() + QStringLiteral(".bmp"), bmp);
    }
    return name;
}

bool GuitarGraphics::ChooseAnotherGuitar()
{
    const std::optional<QString> name = AskForGuitar();
    if (!name)
        return false;
    m_guitarImage = *name;
    // The new guitar starts at size 2 in memory; the saved scale factor is left as it was.
    m_scaleSize = 2;
    m_context.Settings.SaveSetting(GuitarFile, QStringLiteral("GuitarF"), *name);
    return true;
}

bool GuitarGraphics::FallBackToShippedGuitar()
{
    // The shipped .gim files are listed sorted by name and turned into lower-case base names.
    QStringList names = QDir(m_context.Folder.ShippedDir() + QStringLiteral("/guitar"))
                            .entryList({QStringLiteral("*.gim")}, QDir::Files, QDir::Name);
    for (QString& name : names)
        name = QFileInfo(name).completeBaseName().toLower();
    // The guitar the program chooses by itself comes first.
    names.removeAll(DefaultGuitar);
    // The default goes to the front even when it is not shipped; its bitmap then fails to read and
    // the loop moves on. For example, "classic, ovation" becomes "ovation, classic".
    names.prepend(DefaultGuitar);
    for (const QString& name : names) {
        // Only the bitmap is tried here; the first one that reads wins.
        if (QImage(BitmapPath(name)).isNull())
            continue;
        m_guitarImage = name;
        m_context.Settings.SaveSetting(GuitarFile, QStringLiteral("GuitarF"), name);
        m_context.Dialog().MessageBox(
            QStringLiteral("Fingrove shows the guitar \"%1\" instead.").arg(name), QString(),
            DialogButtons::Ok, DialogIcon::Information);
        return true;
    }
    return false;
}

bool GuitarGraphics::DisplayGuitar()
{
    RunContext& c = m_context;
    m_host.ShowBusy(true);
    // The strum panel is docked before the window is laid out.
    m_host.DockStrumPanel(m_orientation == -1);

    QImage bitmap(BitmapPath(m_guitarImage));
    // Each round tells the user and offers the dialog, then the shipped fallback. When both give
    // nothing, the busy pointer is cleared and false is returned without touching the Guitar
    // window.
    while (bitmap.isNull()) {
        // The picture cannot be read: say so and let the user choose another.
        ErrorClass::ErrorMessage(
            c.Dialog(), FileError::FileNotFound,
            QStringLiteral("The guitar picture %1 cannot be read.").arg(BitmapPath(m_guitarImage)));
        if (!ChooseAnotherGuitar() && !FallBackToShippedGuitar()) {
            m_host.ShowBusy(false);
            return false;
        }
        bitmap = QImage(BitmapPath(m_guitarImage));
    }
    const GuitarDescription description = GuitarDescription::Read(DescriptionPath(m_guitarImage));

    GuitarView view;
    const ScreenScale scale = ScreenFactors(c.Run);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the sizes are those of an 800 by 600 display.
    const QSize screenSize = screen ? screen->size() : QSize(800, 600);
    view.ScreenScaleX = scale.X();
    view.ScreenScaleY = scale.Y();
    view.ScaleSize = m_scaleSize;
    view.Orientation = m_orientation;
    view.Mirror = m_mirror;
    // Screen width and surface height go into twips, the units the geometry works in.
    view.ScreenWidth = PixelsToTwips(screenSize.width());
    view.MainInnerHeight = PixelsToTwips(m_host.SurfaceHeight());
    m_guitar.DisplayGuitar(description, bitmap, view);

    // The Designer and Unknown chords tasks offer their markers again.
    if ((c.Run.TaskMode == Task::DesignerChords || c.Run.TaskMode == Task::UnknownChords) &&
        c.Run.CurrentTask) {
        c.Run.CommandCode = Command::Restart;
        c.Run.CurrentTask->Exec();
    }
    m_host.ShowBusy(false);
    return true;
}

void GuitarGraphics::DisplayView()
{
    const RunContext& c = m_context;
    // The caption is the handedness text followed directly by the view text.
    m_guitar.DisplayView(
        (m_orientation == 1 ? c.UiText(TextId::RightHanded) : c.UiText(TextId::LeftHanded)) +
        (m_mirror == 1 ? c.UiText(TextId::GuitarOnYourLap) : c.UiText(TextId::GuitarInAMirror)));
}

void GuitarGraphics::PositionGuitar()
{
    const QWidget* host = m_guitar.parentWidget();
    // A window without a parent is left where it is.
    if (!host)
        return;
    const QSizeF size = m_guitar.SizeTwips();
    const int width = int(TwipsToPixels(size.width()));
    // A right-handed neck starts at the left; a left-handed one ends at the right.
    // The tuner's panel, while it shows, keeps the head and its pegs free.
    const QWidget* tuner = m_host.TunerPanel();
    const int tunerWidth = tuner->isVisible() ? tuner->width() : 0;
    // For example, with a host 1000 wide, a guitar 700 wide and a visible tuner 200 wide, a
    // left-handed guitar goes to 100 and a right-handed one to 200.
    const int left = m_orientation == -1 ? host->width() - width - tunerWidth : tunerWidth;
    // Half the host height plus the offset puts the neck's middle at the host's centre; an offset
    // of -100 pixels in a host 600 high gives a top of 200.
    const int top = int(TwipsToPixels(m_guitar.VerticalAdjust() - m_guitar.MiddlePosition())) +
                    host->height() / 2;
    m_guitar.move(left, top);
    m_guitar.update();
}

} // namespace fingrove
