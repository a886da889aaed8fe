#pragma once

#include "sequence/ui/PrintClass.h"

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace fingrove {

class Dispatcher;
class MainWindow;
class RunContext;

// File - Print and Edit - Copy screen to Clipboard: the page of what the user
// works on (a chord page, or the sequence chart while the sequencer runs),
// gathered from the windows, onto the printer or the clipboard.
class PrintEvents : public QObject {
    Q_OBJECT
public:
    PrintEvents(RunContext& context, MainWindow& window, Dispatcher& dispatcher);
    ~PrintEvents() override;

    // The printer the printer dialogs set up; without one the events keep
    // their own.
    void SetPrinter(QPrinter* printer) { m_printer = printer; }
    QPrinter& Printer();

    // File - Print: playing stops, the printer dialog, then the page printed
    // with the "Printing Status" window up.
    void Print();
    // Edit - Copy screen to Clipboard.
    void CopyChords();

    // The page on sheets of `device`; false when the device could not be
    // used or `cancelled` said so (nothing is said to the user).
    bool PrintChord(QPagedPaintDevice& device, const std::function<bool()>& cancelled = {});
    // The page as a picture: the guitar window's size for a chord page.
    QImage PageImage();
    bool ChartShown() const;

private:
    PrintClass::ChordPage ChordPage();
    PrintClass::ChartPage ChartPage();
    // The standard shapes drawn on a page change the working chord; this
    // puts the chosen one back.
    void RestoreChosenShape();

    RunContext& m_context;
    MainWindow& m_window;
    Dispatcher& m_dispatcher;
    PrintClass m_print;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_ownPrinter;
};

} // namespace fingrove
