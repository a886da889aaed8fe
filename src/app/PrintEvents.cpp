/*
 * Connects the print menu entry and the Copy Screen edit entry to printing or copying one page.
 * PrintChord and PageImage choose the same content: the sequence chart when a Sequencer task is
 * current and a sequence is active, otherwise the chord page, which m_print composes onto the
 * printer or onto a white image. The chord page's diagram drawers load each shown standard shape
 * into the current chord as they paint, so RestoreChosenShape must follow each chord page
 * composed. Print goes on only once DialogueClass's Selecter agrees, shows a cancellable message
 * while printing, and reports failures with the PrintFailed error box.
 */
#include "app/PrintEvents.h"

#include "app/AboutForm.h"
#include "app/Dispatcher.h"
#include "app/MainWindow.h"
#include "app/PrintMessage.h"
#include "guitar/Fretboard.h"
#include "guitar/ui/ChordGraphics.h"
#include "guitar/ui/Guitar.h"
#include "program/DialogueClass.h"
#include "program/ErrorClass.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sequence/ui/PageSheets.h"
#include "sound/MCIClass.h"
#include "tasks/Sequencer.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/UiTextId.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "util/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

namespace fingrove {

namespace {

// The error box's number for a page that could not be printed or copied.
constexpr int PrintFailed = 482;

// The hourglass while a page is composed.
struct WaitPointer {
    // Held for the length of a scope, so the pointer is restored on every return, early ones
    // included.
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the pointer a second time.
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace

PrintEvents::PrintEvents(RunContext& context, MainWindow& window, Dispatcher& dispatcher)
    : m_context(context), m_window(window), m_dispatcher(dispatcher),
      m_print(context.UiText(TextId::OtherChordShapes), AboutForm::CopyrightLine())
{
    // Enabled from the start like the rest of the Open and print group, which
    // the windows that hold the program up disable while they are open.
    m_window.Menus().PrintEntry(0)->setEnabled(true);
    // The same entry whose enabling is set just above.
    connect(m_window.Menus().PrintEntry(0), &QAction::triggered, this, &PrintEvents::Print);
    QAction* copy = m_window.Menus().EditEntries().CopyScreen;
    copy->setEnabled(true);
    connect(copy, &QAction::triggered, this, &PrintEvents::CopyChords);
}

PrintEvents::~PrintEvents() = default;

// A printer set in m_printer is used first; otherwise one owned printer is made at the first call
// and kept, so later prints reuse its settings.
QPrinter& PrintEvents::Printer()
{
    if (m_printer)
        return *m_printer;
    if (!m_ownPrinter)
        m_ownPrinter = std::make_unique<QPrinter>();
    return *m_ownPrinter;
}

bool PrintEvents::ChartShown() const
{
    // Both must hold: an active sequence and a current task that is a Sequencer.
    return m_context.Sequence().Active != 0 &&
           dynamic_cast<const Sequencer*>(m_context.Run.CurrentTask) != nullptr;
}

PrintClass::ChordPage PrintEvents::ChordPage()
{
    RunContext& c = m_context;
    const Guitar* guitar = m_window.GuitarWindow();
    PrintClass::ChordPage page;
    page.GuitarSize = QSizeF(guitar->size());
    page.DrawGuitar = [guitar](QPainter& painter) { guitar->PaintForPrint(painter); };
    const QString name = m_window.ChordNamePanel()->text().trimmed();
    // The title is padded with spaces and given only when the chord name panel shows something.
    if (!name.isEmpty())
        page.ChordTitle = u' ' + c.Filer.Notes(c.Chord().Root()) + u' ' + name + u' ';
    page.Tuning = c.Tuning.TuningCaption;

    const int capo = c.Board().CapoFretPosition;
    if (c.Run.TaskMode == Task::StandardChords) {
        // The chosen shape, then the others the task offers, as its pictures.
        std::vector<int> shapes;
        const int chosen = c.Run.SelectedStandard;
        for (int j = 0; j < ChordFiler::ChordPictures; ++j) {
            QLabel* picture = m_window.StandardPicture(j);
            if (picture && !picture->isHidden() && !picture->pixmap().isNull())
                j == chosen ? void(shapes.insert(shapes.begin(), j)) : shapes.push_back(j);
        }
        // Without the chosen shape on show there is no chord-book chord to print.
        if (!shapes.empty() && shapes.front() != chosen)
            shapes.clear();
        for (const int j : shapes) {
            const QSizeF size(m_window.StandardPicture(j)->size());
            page.Diagrams.push_back({size, [this, j, size, capo](QPainter& painter) {
                                         // Painting loads shape j into the current chord before
                                         // ChordGraphics draws it; the filer numbers shapes one
                                         // above the picture index, as RestoreChosenShape does
                                         // too.
                                         m_context.Filer.GetChord(j + 1, m_context.Chord(), capo);
                                         ChordGraphics(m_context, capo).Draw(painter, size, 0);
                                     }});
        }
        page.OtherShapes = true;
    } else if (c.Run.TaskMode == Task::StoredChords) {
        const int slot = c.Chord().Selection();
        const QSizeF size = TwipsToPixels(QRectF(m_window.StoredChords().PlaceTwips(0))).size();
        // Slot 0 or below, or an empty record, leaves the page without a diagram.
        if (slot >= 1 && !c.Chord().Record(slot).IsEmpty())
            page.Diagrams.push_back({size, [this, slot, size](QPainter& painter) {
                                         StoredChordPicture::Paint(m_context, slot, painter, size);
                                     }});
    }
    return page;
}

void PrintEvents::RestoreChosenShape()
{
    // Reloads the chosen shape that painting the other shapes replaced; other task modes load
    // nothing.
    if (m_context.Run.TaskMode == Task::StandardChords)
        m_context.Filer.GetChord(m_context.Run.SelectedStandard + 1, m_context.Chord(),
                                 m_context.Board().CapoFretPosition);
}

PrintClass::ChartPage PrintEvents::ChartPage()
{
    RunContext& c = m_context;
    // Only reached after ChartShown, which makes sure this cast gives a Sequencer.
    const auto* sequencer = dynamic_cast<const Sequencer*>(c.Run.CurrentTask);
    const SequenceGrid& grid = sequencer->Layout();
    const SequenceClass& sequence = c.Sequence();
    PrintClass::ChartPage page;
    page.SongName = sequence.SongName;
    page.Tuning = c.Tuning.TuningCaption;
    page.Columns = grid.GridColumns;
    page.PictureSize = TwipsToPixels(QRectF(m_window.StoredChords().PlaceTwips(0))).size();
    page.ColumnWidth = TwipsToPixels(grid.ColumnWidth);
    page.PairHeight = TwipsToPixels(grid.PairHeight());
    page.Last = sequence.Last;
    const QSizeF size = page.PictureSize;
    page.CellPicture = [this, size](int cell) -> std::function<void(QPainter&)> {
        const SequenceClass& cells = m_context.Sequence();
        // Cells past the end or with a Limit of 0 get no picture, so their place stays blank.
        if (cell >= cells.CellCount() || cells.Cell(cell).Limit == 0)
            return nullptr;
        const int chord = cells.Cell(cell).ChordNumber;
        return [this, chord, size](QPainter& painter) {
            StoredChordPicture::Paint(m_context, chord, painter, size);
        };
    };
    return page;
}

bool PrintEvents::PrintChord(QPagedPaintDevice& device, const std::function<bool()>& cancelled)
{
    WaitPointer wait;
    QPainter painter;
    // A device that cannot be painted on fails the whole print at once.
    if (!painter.begin(&device))
        return false;
    bool printed = false;
    if (ChartShown()) {
        const PrintClass::ChartPage page = ChartPage();
        // The chart is split over sheets from its top in steps of one pair of rows; the chord page
        // passes 0 for both.
        const double top = m_print.ChartTop(page);
        printed = PrintOnSheets(
            painter, device, m_print.PageSize(page), top, page.PairHeight,
            [this, &page](QPainter& p) { m_print.Compose(p, page); }, cancelled);
    } else {
        const PrintClass::ChordPage page = ChordPage();
        printed = PrintOnSheets(
            painter, device, PrintClass::PageSize(page), 0, 0,
            [this, &page](QPainter& p) { m_print.Compose(p, page); }, cancelled);
        RestoreChosenShape();
    }
    // The page counts as printed only when both the sheets and ending the painter succeed.
    return painter.end() && printed;
}

QImage PrintEvents::PageImage()
{
    WaitPointer wait;
    const qreal dpr = m_window.GuitarWindow()->devicePixelRatioF();
    const auto blank = [dpr](QSizeF size) {
        // At least 1 × 1 pixel, so an empty page still makes an image; a 400 × 300 page at a ratio
        // of 2 gives 800 × 600 pixels.
        QImage image((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        return image;
    };
    QImage image;
    if (ChartShown()) {
        const PrintClass::ChartPage page = ChartPage();
        image = blank(m_print.PageSize(page));
        // The painter lives only inside its branch, so it has finished before RestoreChosenShape
        // runs and the image is returned.
        QPainter painter(&image);
        m_print.Compose(painter, page);
    } else {
        const PrintClass::ChordPage page = ChordPage();
        image = blank(PrintClass::PageSize(page));
        QPainter painter(&image);
        m_print.Compose(painter, page);
        RestoreChosenShape();
    }
    return image;
}

void PrintEvents::CopyChords()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage page = PageImage();
    clipboard->setImage(page);
    // Reading the image back from the clipboard is the only check that it was put there.
    if (clipboard->image().isNull())
        ErrorClass::ErrorMessage(m_context.Dialog(), PrintFailed,
                                 QStringLiteral("The page could not be put on the clipboard."));
}

void PrintEvents::Print()
{
    MCIClass& engine = m_context.MCI();
    if (engine.MIDIToggle)
        engine.StartStopStrum();
    const bool chosen = DialogueClass(m_context.Run, m_context.Dialog(), m_context.Texts, [this] {
                            m_dispatcher.Dispatch();
                        }).Selecter();
    if (!chosen)
        return;
    QPrinter& printer = Printer();
    PrintMessage message(&m_window);
    message.show();
    // Lets the message appear before printing keeps the program busy.
    QCoreApplication::processEvents();
    // Each check processes events first, so a click on Cancel is seen while the sheets are
    // printed.
    const auto cancelled = [&message] {
        QCoreApplication::processEvents();
        return message.Cancelled();
    };
    const bool printed = PrintChord(printer, cancelled);
    // Read before the message is hidden, while it still holds the user's answer.
    const bool wasCancelled = message.Cancelled();
    message.hide();
    if (wasCancelled) {
        printer.abort();
        // A file printed to is not left half-written.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        return;
    }
    if (!printed || printer.printerState() == QPrinter::Error)
        ErrorClass::ErrorMessage(m_context.Dialog(), PrintFailed,
                                 QStringLiteral("The page could not be printed on %1.")
                                     .arg(printer.outputFormat() == QPrinter::PdfFormat
                                              ? printer.outputFileName()
                                              : printer.printerName()));
}

} // namespace fingrove
