/*
 * Compares the current chart with a second chart and shows the koota scores, the exception notes
 * and the Manglik findings, with print, preview and text export of the result. The constructor
 * builds the labels, the koota table with its fixed height, the notes and the buttons. It then
 * fills the table with names and maxima and disables the outputs. Opening a chart file and
 * entering birth data both end in setSecondChart, which casts the second chart from the first
 * one's record, computes the match and refills the view. Each output returns at once without a
 * match; print and preview share printForm, which draws the form through PrintToolPage.
 */
#include "tools/ui/match_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

#include "base/file_access.h"
#include "base/ui/print_preview.h"
#include "base/ui/prompt_text.h"
#include "base/ui/screen_fit.h"
#include "document/chart_files.h"
#include "engine/ayanamsha.h"
#include "engine/chart_engine.h"
#include "reports/forms/match_form.h"
#include "tools/ui/tool_print.h"

namespace vantaro {
namespace {

const QString kTitle = QStringLiteral("Compatibility");

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Enter presses the focused button (never the dialog's Close).
    button->setAutoDefault(true);
    return button;
}

QString Moon(const ChartRecord& chart) { return QString::fromStdString(MoonText(MatchMoonAt(chart.positions[2]))); }

// The printer of the form: one page of the locale's paper, portrait.
void SetUpPrinter(QPrinter& printer) {
    printer.setDocName(kTitle);
    printer.setPageSize(LocalePaper());
    printer.setPageOrientation(QPageLayout::Portrait);
}

}  // namespace

MatchDialog::MatchDialog(const ChartRecord& groom, const PresentMoment& now, Prompter& prompter,
                         PrintDialogs& printDialogs, BirthDataEditor enterBirthData, QWidget* parent)
    : QDialog(parent),
      groom_(groom),
      now_(now),
      prompter_(prompter),
      printDialogs_(printDialogs),
      editor_(std::move(enterBirthData)) {
    setProperty("helpTopic", QStringLiteral("compatibility.html"));
    setWindowTitle(kTitle);

    first_ = new QLabel(this);
    first_->setObjectName(QStringLiteral("first"));
    first_->setText(
        tr("Groom (the current chart): %1, Moon %2").arg(QString::fromStdString(groom_.name), Moon(groom_)));
    first_->setTextFormat(Qt::PlainText);
    second_ = new QLabel(tr("Bride: open a chart file or enter the birth data."), this);
    second_->setObjectName(QStringLiteral("second"));
    second_->setTextFormat(Qt::PlainText);

    auto* open = Button(tr("&Open Chart File..."), "openChart", this);
    auto* enter = Button(tr("&Enter Birth Data..."), "enterBirthData", this);
    enter->setEnabled(static_cast<bool>(editor_));
    auto* choose = new QHBoxLayout;
    choose->addWidget(second_, 1);
    choose->addWidget(open);
    choose->addWidget(enter);

    // One row per koota plus a Total row, and five columns that match the header labels below.
    table_ = new QTableWidget(kKootaCount + 1, 5, this);
    table_->setObjectName(QStringLiteral("kootas"));
    table_->setAccessibleName(QStringLiteral("Kootas"));
    table_->setHorizontalHeaderLabels({tr("Koota"), tr("Groom"), tr("Bride"), tr("Points"), tr("Max")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows are fixed at the font's line height plus 6 pixels, and Show later fixes the table's
    // height to fit every row, so no vertical scroll bar is needed.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line a row: the rows keep one height whatever the column widths.
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setAccessibleName(QStringLiteral("Notes and Manglik findings"));
    notes_->setReadOnly(true);

    print_ = Button(tr("&Print..."), "print", this);
    preview_ = Button(tr("Print Pre&view..."), "preview", this);
    export_ = Button(tr("Export &Text..."), "exportText", this);
    auto* output = new QHBoxLayout;
    output->addWidget(print_);
    output->addWidget(preview_);
    output->addWidget(export_);
    output->addStretch();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button is neither default nor auto-default, so Enter never closes the dialog
    // through it.
    close->button(QDialogButtonBox::Close)->setAutoDefault(false);
    close->button(QDialogButtonBox::Close)->setDefault(false);
    output->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(first_);
    layout->addLayout(choose);
    layout->addWidget(table_);
    layout->addWidget(new QLabel(tr("Notes (never applied to the points) and the Manglik findings:"), this));
    layout->addWidget(notes_, 1);
    layout->addLayout(output);
    ResizeOnScreen(*this, QSize(760, 600));

    connect(open, &QPushButton::clicked, this, &MatchDialog::openChartFile);
    connect(enter, &QPushButton::clicked, this, &MatchDialog::enterBirthData);
    connect(print_, &QPushButton::clicked, this, &MatchDialog::print);
    connect(preview_, &QPushButton::clicked, this, &MatchDialog::preview);
    connect(export_, &QPushButton::clicked, this, &MatchDialog::exportText);
    connect(close, &QDialogButtonBox::rejected, this, &MatchDialog::reject);
    // Show runs before any match exists, so the koota names and maxima are already in place.
    // UpdateButtons then disables print, preview and export until there is a result.
    Show();
    UpdateButtons();
    open->setFocus();
}

void MatchDialog::setSecondChart(const BirthData& birth) {
    // The second chart is cast from the groom's chart record with the new birth data and the
    // stored present moment. The match and the view are then replaced together.
    bride_ = RecastWithBirthData(groom_, birth, now_);
    match_ = ComputeMatch(groom_, bride_);
    Show();
    UpdateButtons();
}

void MatchDialog::Show() {
    // Columns 3 and 4, Points and Max, are right-aligned; bold is used only on the Total row.
    auto cell = [this](int row, int column, const QString& text, bool bold = false) {
        auto* item = new QTableWidgetItem(text);
        if (column >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        table_->setItem(row, column, item);
    };
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // Without a match only the koota name and its maximum are filled; the groom, bride and points
    // cells are left blank.
    for (int k = 0; k < kKootaCount; ++k) {
        const KootaScore* score = match_ ? &match_->ashtakoota.kootas[static_cast<size_t>(k)] : nullptr;
        cell(k, 0, QString::fromLatin1(KootaName(k)));
        cell(k, 1, score ? text(score->groom) : QString());
        cell(k, 2, score ? text(score->bride) : QString());
        cell(k, 3, score ? text(PointsText(score->points)) : QString());
        cell(k, 4, text(PointsText(KootaMax(k))));
    }
    cell(kKootaCount, 0, tr("Total"), true);
    cell(kKootaCount, 1, QString());
    cell(kKootaCount, 2, QString());
    cell(kKootaCount, 3, match_ ? text(PointsText(match_->ashtakoota.total)) : QString(), true);
    cell(kKootaCount, 4, text(PointsText(kAshtakootaMax)), true);
    // The height is the header plus both frame edges plus every row, so all kKootaCount + 1 rows
    // show at once.
    int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
    for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
    table_->setFixedHeight(height);

    // With no match the notes are cleared and the bride label keeps its prompt text.
    if (!match_) {
        notes_->clear();
        return;
    }
    second_->setText(tr("Bride: %1, Moon %2").arg(text(bride_.name), Moon(bride_)));
    QString notes;
    for (const std::string& note : match_->ashtakoota.notes) notes += text(note) + QLatin1Char('\n');
    // A blank line separates the exception notes from the Manglik line only when there are notes.
    if (!notes.isEmpty()) notes += QLatin1Char('\n');
    notes += tr("Manglik: groom %1, bride %2\n")
                 .arg(match_->first.manglik ? tr("yes") : tr("no"), match_->second.manglik ? tr("yes") : tr("no"));
    for (const std::string& note : match_->manglikNotes) notes += text(note) + QLatin1Char('\n');
    notes_->setPlainText(notes);
}

void MatchDialog::UpdateButtons() {
    // Print, preview and export are enabled exactly when a match exists.
    for (QPushButton* button : {print_, preview_, export_}) button->setEnabled(hasResult());
}

void MatchDialog::openChartFile() {
    FileChoice choice;
    choice.title = "Open the Second Chart";
    choice.filters = "Chart files (*.vto *.tlv *.qck *.pdb);;All files (*)";
    const std::string path = prompter_.ChooseFileToOpen(choice);
    // An empty path means the choice was cancelled.
    if (path.empty()) return;
    const FileResult<BirthData> birth = ReadBirthDataFile(path);
    // A file that cannot be read is reported with its status text, and any earlier second chart
    // and match are kept.
    if (!birth.ok()) {
        Warn(prompter_, QString::fromStdString(birth.status.Text()), kTitle);
        return;
    }
    setSecondChart(birth.value);
}

void MatchDialog::enterBirthData() {
    if (!editor_) return;
    BirthData birth;
    // setSecondChart runs only when the editor confirms the typed data.
    if (editor_(birth)) setSecondChart(birth);
}

std::string MatchDialog::resultText() const {
    if (!match_) return std::string();
    return MatchText(*match_, groom_.name, bride_.name);
}

bool MatchDialog::printForm(QPrinter& printer) const {
    if (!match_) return false;
    // The form takes its settings from the match itself, not from the chart records.
    MatchFormData form{groom_.name, bride_.name, match_->settings, *match_};
    return PrintToolPage(printer, kTitle, [&form](DrawingSurface& surface) { DrawMatchForm(surface, form); });
}

void MatchDialog::print() {
    if (!match_) return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    // A cancelled printer choice returns silently; only a failed print is warned about, with the
    // PrintFailedMessage of that printer.
    if (!printDialogs_.ChoosePrinter(this, printer)) return;
    if (!printForm(printer)) Warn(prompter_, PrintFailedMessage(printer), kTitle);
}

void MatchDialog::preview() {
    if (!match_) return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    // The preview calls printForm on each printer target it is handed.
    printDialogs_.PreviewPrint(this, printer, [this](QPrinter& target) { printForm(target); });
}

void MatchDialog::exportText() {
    if (!match_) return;
    FileChoice choice;
    choice.title = "Export Compatibility as Text";
    choice.filters = "Text files (*.txt)";
    choice.defaultSuffix = "txt";
    // The names make the file name offered; a slash in a name would make a folder of it.
    std::string preset = groom_.name + " and " + bride_.name + ".txt";
    // For example, the names "A/B" and "C" give the offered file name "A-B and C.txt".
    for (char& c : preset) {
        if (c == '/' || c == '\\') c = '-';
    }
    choice.preset = preset;
    const std::string path = prompter_.ChooseFileToSave(choice).path;
    if (path.empty()) return;
    // Made whole in memory; the file is replaced only when the write is whole.
    const std::string text = resultText();
    const WriteOutcome outcome = WriteFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // A failed write is warned about with the path and the problem text from FileErrorProblem.
    if (outcome.error != FileError::kNone) {
        Warn(prompter_,
             tr("The text could not be saved to %1: %2")
                 .arg(QString::fromStdString(path),
                      QString::fromStdString(FileErrorProblem(outcome.error, outcome.detail))),
             kTitle);
    }
}

}  // namespace vantaro
