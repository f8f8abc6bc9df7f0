/*
 * Shows a file's record names in a list and returns the row the user takes. RecordPicker owns the
 * list and the rules for taking a row. Each subclass lists its file in Load through ShowNames and
 * may refuse a row in Take. Pick calls Load first and opens the dialog only when the listing
 * worked; the chosen row is stored only when Take agrees, just before accept.
 */
#include "app/record_pickers.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/file_services.h"
#include "base/ui/prompt_text.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"

namespace vantaro {
namespace {

// Converts the path to the local file name encoding for the readers that take std::string paths.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString Messages(const FileStatus& status) { return QString::fromStdString(status.Text()); }

}  // namespace

RecordPicker::RecordPicker(const QString& title, const QString& path, Prompter& prompts, QWidget* parent)
    : QDialog(parent), path_(path), prompts_(prompts) {
    setProperty("helpTopic", QStringLiteral("files.html"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Records"));
    list_->setMinimumSize(300, 260);
    layout->addWidget(list_);
    // OK takes the current row too, for those who do not double-click.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TakeCurrent(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { TakeCurrent(); });
    connect(list_, &QListWidget::itemActivated, this, [this] { TakeCurrent(); });
}

void RecordPicker::SetNames(const QStringList& names) {
    list_->clear();
    list_->addItems(names);
    // Row 0 starts as current so that Enter or OK can take it at once; an empty list has no
    // current row.
    if (list_->count() > 0) list_->setCurrentRow(0);
    list_->setFocus();
}

bool RecordPicker::ShowNames(const FileResult<std::vector<std::string>>& names) {
    if (!names.ok()) {
        Warn(prompts_, Messages(names.status));
        return false;
    }
    QStringList rows;
    for (const std::string& name : names.value) rows.append(QString::fromStdString(name));
    SetNames(rows);
    return true;
}

std::optional<int> RecordPicker::Pick() {
    if (!Load()) return std::nullopt;
    if (exec() != QDialog::Accepted) return std::nullopt;
    // chosen_ is set only together with accept in TakeCurrent, so an accepted run returns the row
    // that was taken.
    return chosen_;
}

void RecordPicker::keyPressEvent(QKeyEvent* event) {
    // Return and Enter take the current row here instead of going to QDialog's default-button
    // handling; other keys, Escape among them, keep QDialog's behaviour.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        TakeCurrent();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RecordPicker::TakeCurrent() {
    const int row = list_->currentRow();
    // Several signals can fire for one keypress or click, so once the dialog is accepted the later
    // ones do nothing; with no current row nothing is taken and the picker stays open.
    if (row < 0 || result() == QDialog::Accepted) return;
    if (Take(row)) {
        chosen_ = row;
        accept();
    }
}

bool RecordPicker::Take(int) { return true; }

QuickChartPicker::QuickChartPicker(const QString& path, Prompter& prompts, QWidget* parent)
    : RecordPicker(QStringLiteral("Quick"), path, prompts, parent) {
    setObjectName(QStringLiteral("QuickChartPicker"));
    // The names are fixed columns: a fixed-pitch face keeps them aligned.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    List()->setFont(font);
}

bool QuickChartPicker::Load() { return ShowNames(ListQuickRecords(LocalPath(path_))); }

RoventaChartPicker::RoventaChartPicker(const QString& path, Prompter& prompts, QWidget* parent)
    : RecordPicker(QStringLiteral("Roventa Charts"), path, prompts, parent) {
    setObjectName(QStringLiteral("RoventaChartPicker"));
}

bool RoventaChartPicker::Load() { return ShowNames(ListHandheldNames(LocalPath(path_))); }

bool RoventaChartPicker::Take(int row) {
    // The taken row is read from the file again by its index; a failed read is reported and the
    // picker stays open for another choice.
    const FileResult<BirthData> chart = ReadHandheldRecord(LocalPath(path_), row);
    if (!chart.ok()) {
        Warn(prompts_, Messages(chart.status));
        return false;
    }
    chart_ = chart.value;
    return true;
}

}  // namespace vantaro
