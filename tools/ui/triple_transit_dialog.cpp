/*
 * Runs the triple-transit scan as a background job and shows its results as a calendar, which can
 * then be printed, previewed, copied or saved as an image. Go reads the start date, interval and
 * span, clears old results and starts the scan. Progress reports move the bar, and Finished keeps
 * the day faces only when the scan completed. UpdateButtons matches inputs and outputs to whether
 * a scan runs and results exist. Every output draws from Document() and results_. done stops and
 * waits for the scan before the dialog closes.
 */
#include "tools/ui/triple_transit_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/list_name.h"
#include "base/ui/print_preview.h"
#include "base/ui/prompt_text.h"
#include "chart/dasha_window.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "entry/date_entry.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/triple_transit_page.h"
#include "tools/ui/calendar_canvas.h"
#include "tools/ui/vector_state.h"

namespace vantaro {

namespace {

// Used as the window title, the printer's document name and the title of every warning.
const QString kReportTitle = QStringLiteral("Triple Transit Report");

// The lists' entries and the numbers they stand for.
struct ListEntry {
    // Plain Latin-1 text, added to the list through QString::fromLatin1.
    const char* text;
    // Stored as the combo item's data, which Go reads back through currentData().
    int value;
};
// Table order is list order, and the first entry is the one selected at the start.
constexpr ListEntry kIntervals[] = {
    {"Daily", kIntervalDaily}, {"Hourly", kIntervalHourly}, {"Minute", kIntervalMinute}};
constexpr ListEntry kSpans[] = {{"Year", kSpanYear}, {"Month", kSpanMonth}, {"Week", kSpanWeek}};

// N is deduced from the array reference, so each list takes every entry of its table.
template <size_t N>
QComboBox* List(const ListEntry (&entries)[N], const QString& name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const ListEntry& entry : entries) list->addItem(QString::fromLatin1(entry.text), entry.value);
    NameList(list, name);
    return list;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // With autoDefault off, focusing these buttons does not take Enter away from Go, the dialog's
    // default button.
    button->setAutoDefault(false);
    return button;
}

// The printer of the report: one page of the locale's paper, portrait, drawn on the
// whole sheet (the page's positions are measured from its edges).
void SetUpPrinter(QPrinter& printer) {
    printer.setDocName(kReportTitle);
    printer.setPageSize(LocalePaper());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

}  // namespace

TripleTransitDialog::TripleTransitDialog(TripleTransitContext context, Prompter& prompter, PrintDialogs& printDialogs,
                                         QWidget* parent)
    : QDialog(parent),
      context_(std::move(context)),
      prompter_(prompter),
      printDialogs_(printDialogs),
      date_(new DateFields(this)),
      interval_(List(kIntervals, tr("Interval"), this)),
      span_(List(kSpans, tr("Span"), this)),
      go_(Button(tr("Go"), "go", this)),
      stop_(Button(tr("Stop"), "stop", this)),
      print_(Button(tr("Print..."), "print", this)),
      preview_(Button(tr("Print Preview..."), "preview", this)),
      copy_(Button(tr("Copy"), "copy", this)),
      save_(Button(tr("Save..."), "save", this)),
      progress_(new QProgressBar(this)),
      canvas_(new CalendarCanvas(
          [this](DrawingSurface& surface) {
              // Each repaint builds a fresh document and draws the current results_, so update()
              // after results change is enough to refresh the canvas.
              const ReportDocument doc = Document();
              DrawTripleTransitDialog(surface, doc, results_);
          },
          this)) {
    setProperty("helpTopic", QStringLiteral("triple-transit.html"));
    setWindowTitle(kReportTitle);
    go_->setDefault(true);
    // The start date is preset only when the context's present moment is valid; otherwise the date
    // fields keep their own default.
    if (context_.now.valid) date_->setDate(CivilDate{context_.now.month, context_.now.day, context_.now.year});

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Start:"), this));
    controls->addWidget(date_);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(tr("Interval:"), this));
    controls->addWidget(interval_);
    controls->addWidget(new QLabel(tr("Span:"), this));
    controls->addWidget(span_);
    controls->addSpacing(12);
    controls->addWidget(go_);
    controls->addWidget(stop_);
    controls->addStretch();

    // Before any scan the bar is empty and shows no text. Go sets its range again for each scan.
    progress_->setTextVisible(false);
    progress_->setRange(0, kSpanYear);
    progress_->setValue(0);

    auto* output = new QHBoxLayout;
    output->addWidget(print_);
    output->addWidget(preview_);
    output->addWidget(copy_);
    output->addWidget(save_);
    output->addStretch();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    output->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(progress_);
    layout->addWidget(canvas_, 1);
    layout->addLayout(output);

    connect(go_, &QPushButton::clicked, this, &TripleTransitDialog::Go);
    // Stop only asks the job to stop. The job's end still arrives through Finished, which handles
    // an incomplete result.
    connect(stop_, &QPushButton::clicked, &scan_, &BackgroundJob::RequestStop);
    // The done count goes straight to the bar, whose maximum Go set to the span's days.
    connect(&scan_, &BackgroundJob::progressed, progress_, [this](int done, int) { progress_->setValue(done); });
    connect(print_, &QPushButton::clicked, this, &TripleTransitDialog::Print);
    connect(preview_, &QPushButton::clicked, this, &TripleTransitDialog::Preview);
    connect(copy_, &QPushButton::clicked, this, &TripleTransitDialog::Copy);
    connect(save_, &QPushButton::clicked, this, &TripleTransitDialog::Save);
    connect(close, &QDialogButtonBox::rejected, this, &TripleTransitDialog::reject);
    // Sets the first enabled state: no scan and no results, so the inputs and Go work and the
    // outputs are off.
    UpdateButtons();
}

// Results exist only when there is a first day face and it is not -1. An empty list or a leading
// -1 means no calendar.
bool TripleTransitDialog::hasResults() const { return !results_.dayFaces.empty() && results_.dayFaces.front() != -1; }

ReportDocument TripleTransitDialog::Document() const {
    // A fresh document is built from the context on each call, so every output sees the same
    // settings.
    ReportDocument doc{context_.chart};
    doc.display = context_.display;
    doc.chartStyle = context_.chartStyle;
    doc.contemporaryDashas = context_.contemporaryDashas;
    // Today's date value is derived from the context's present moment.
    doc.todayDateValue = PresentDateValue(context_.now);
    doc.formatDate = context_.formatDate;
    doc.formatDateTime = context_.formatDateTime;
    return doc;
}

// While a scan runs only "Stop" and closing work; the outputs need results.
void TripleTransitDialog::UpdateButtons() {
    const bool scanning = isScanning();
    // The casts give the initializer list a single element type.
    for (QWidget* input : {static_cast<QWidget*>(date_), static_cast<QWidget*>(interval_), static_cast<QWidget*>(span_),
                           static_cast<QWidget*>(go_)}) {
        input->setEnabled(!scanning);
    }
    stop_->setEnabled(scanning);
    // Outputs need both an idle scan and results.
    const bool outputs = !scanning && hasResults();
    for (QPushButton* button : {print_, preview_, copy_, save_}) button->setEnabled(outputs);
}

void TripleTransitDialog::Go() {
    // A second Go while a scan runs does nothing.
    if (isScanning()) return;
    date_->commit();
    // A refused date field is warned about and focused, and no scan starts.
    if (EntryField* refused = date_->refused()) {
        Warn(prompter_, refused->refusal(), kReportTitle);
        refused->focusForCorrection();
        return;
    }
    TripleTransitRequest request;
    request.start = date_->date();
    // Span and interval are the numbers stored as item data from kSpans and kIntervals.
    request.spanDays = span_->currentData().toInt();
    request.samplesPerDay = interval_->currentData().toInt();

    // The old faces go at once: they belong to another start date.
    results_ = CalendarResults{};
    // The canvas is repainted at once, so the old calendar disappears before the new scan begins.
    canvas_->update();
    progress_->setRange(0, request.spanDays);
    progress_->setValue(0);
    // Qt replaces %v with the value and %m with the maximum. For example, value 12 with maximum 30
    // reads "Day 12 of 30".
    progress_->setFormat(tr("Day %v of %m"));
    progress_->setTextVisible(true);

    scan_.Start(
        [chart = context_.chart, request](BackgroundJob::Control& control) {
            // The scan's workers inherit this thread's vector state, which it
            // took from the window's thread.
            ClearUpperVectorState();
            MarkAsBatchWork();
            // Progress goes out through the job's control, and the job's stop flag lets
            // RunTripleTransitScan end early.
            return RunTripleTransitScan(
                chart, request, [&control](int done, int span) { control.reportProgress(done, span); },
                control.stopFlag());
        },
        [this, start = request.start](TripleTransitResult result) { Finished(std::move(result), start); });
    UpdateButtons();
    // Focus moves to Stop, the only action enabled besides closing.
    stop_->setFocus();
}

void TripleTransitDialog::Finished(TripleTransitResult result, CivilDate start) {
    // Results are cleared first, so a scan that did not complete leaves none and the outputs stay
    // off.
    results_ = CalendarResults{};
    if (result.complete) {
        results_.start = start;
        results_.dayFaces = std::move(result.dayFaces);
    }
    progress_->setValue(0);
    // A stopped scan leaves no calendar; the bar says why.
    progress_->setFormat(tr("Stopped: no results"));
    progress_->setTextVisible(!result.complete);
    UpdateButtons();
    go_->setFocus();
    canvas_->update();
    // Listeners learn whether the scan completed.
    emit scanFinished(result.complete);
}

void TripleTransitDialog::done(int result) {
    // The scan is stopped and waited for whichever way the dialog closes, before QDialog::done
    // runs.
    scan_.StopAndWait();
    UpdateButtons();
    QDialog::done(result);
}

QImage TripleTransitDialog::calendarImage() const {
    const ReportDocument doc = Document();
    // Drawn with the same document and results as the canvas.
    return CalendarPageImage([&](DrawingSurface& surface) { DrawTripleTransitDialog(surface, doc, results_); }, 2);
}

bool TripleTransitDialog::printReport(QPrinter& printer) const {
    // printReport sets up the page itself, so the preview's target printer gets the same page as
    // Print.
    SetUpPrinter(printer);
    // The logical page is fitted to the whole paper rect in device pixels, which matches the
    // full-page setting.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const ReportDocument doc = Document();
    auto draw = [&](QPainter& painter) {
        PaintLaidOut(painter,
                     FitPage(LogicalPage{kPrintPageWidth, kPrintPageHeight, true}, paper.width(), paper.height()),
                     kPrintPageWidth, kPrintPageHeight, [&](DrawingSurface& surface) {
                         // The print font is set on the surface before the report is drawn.
                         surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
                         DrawTripleTransitPrint(surface, doc, results_);
                     });
        return true;
    };
    // A PDF file is written whole, through the atomic writer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return WritePdfPages(QFile::encodeName(printer.outputFileName()).toStdString(), printer.pageLayout(),
                             printer.resolution(), printer.docName(),
                             [&](QPainter& painter, QPdfWriter&) { return draw(painter); })
            .empty();
    }
    QPainter painter;
    // If the painter cannot start on the printer, nothing is drawn and false is returned.
    if (!painter.begin(&printer)) return false;
    draw(painter);
    return painter.end();
}

void TripleTransitDialog::Print() {
    // Each output returns at once with no results or a running scan, so a call that bypasses the
    // disabled buttons does nothing.
    if (!hasResults() || isScanning()) return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    // A cancelled print dialog prints nothing and shows no warning.
    if (!printDialogs_.ChoosePrinter(this, printer)) return;
    if (!printReport(printer)) {
        Warn(prompter_, tr("The report could not be printed: the printer did not start."), kReportTitle);
    }
}

void TripleTransitDialog::Preview() {
    if (!hasResults() || isScanning()) return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    // The preview calls printReport for each target printer it hands in.
    printDialogs_.PreviewPrint(this, printer, [this](QPrinter& target) { printReport(target); });
}

void TripleTransitDialog::Copy() {
    if (!hasResults() || isScanning()) return;
    // The clipboard gets the same image that Save writes.
    QApplication::clipboard()->setImage(calendarImage());
}

void TripleTransitDialog::Save() {
    if (!hasResults() || isScanning()) return;
    FileChoice choice;
    choice.title = "Save Image";
    choice.filters = "PNG image (*.png);;BMP image (*.bmp);;JPEG image (*.jpg *.jpeg)";
    choice.preset = "Triple Transit.png";
    const QString path = QString::fromStdString(prompter_.ChooseFileToSave(choice).path);
    // An empty path means the file chooser was cancelled.
    if (path.isEmpty()) return;
    // The format follows the suffix, case-insensitively. For example, "Chart.JPG" becomes jpeg,
    // and any other suffix gets a warning with nothing written.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QByteArray format = suffix == QLatin1String("bmp")                                      ? "bmp"
                              : suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "jpeg"
                              : suffix == QLatin1String("png")                                    ? "png"
                                                                                                  : QByteArray();
    if (format.isEmpty()) {
        Warn(prompter_, tr("The image was not saved: %1 does not end in .png, .bmp or .jpg.").arg(path), kReportTitle);
        return;
    }
    // Made whole in memory, then written through the atomic writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // JPEG quality is set to 95 on the writer's 0 to 100 scale.
    if (format == "jpeg") writer.setQuality(95);
    // A failed encoding is reported with the writer's error text, and no file is written.
    if (!writer.write(calendarImage())) {
        Warn(prompter_, tr("The image could not be saved to %1: %2").arg(path, writer.errorString()), kReportTitle);
        return;
    }
    buffer.close();
    // An empty string back from WriteWholeFile means the file was written; otherwise it is the
    // problem shown to the user.
    const std::string problem = WriteWholeFile(QFile::encodeName(path).toStdString(), bytes);
    if (!problem.empty()) {
        Warn(prompter_, tr("The image could not be saved to %1: %2").arg(path, QString::fromStdString(problem)),
             kReportTitle);
    }
}

}  // namespace vantaro
