/*
 * Builds the text-export dialog from the initial options and lets Browse replace the typed name
 * with a path from a save chooser. Options reads the widgets back into TextReportOptions. Browsed
 * compares that result with the last chosen path, so the caller can skip its own replace question
 * when the chooser has already asked it.
 */
#include "app/export_text_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/file_services.h"
#include "base/ui/list_name.h"
#include "base/ui/prompt_text.h"

namespace vantaro {

ExportTextDialog::ExportTextDialog(const TextReportOptions& initial, const QString& folder, Prompter& prompts,
                                   QWidget* parent)
    : QDialog(parent), folder_(folder), prompts_(prompts) {
    // A Qt dynamic property that names the help page for this dialog.
    setProperty("helpTopic", QStringLiteral("files.html#text-report"));
    setObjectName(QStringLiteral("ExportTextDialog"));
    setWindowTitle(QStringLiteral("Export Chart as Text"));
    auto* layout = new QVBoxLayout(this);

    auto* nameLabel = new QLabel(QStringLiteral("&Filename:"), this);
    fileName_ = new QLineEdit(QString::fromStdString(initial.fileName), this);
    fileName_->setObjectName(QStringLiteral("FileName"));
    fileName_->setAccessibleName(QStringLiteral("Filename"));
    fileName_->setMinimumWidth(360);
    nameLabel->setBuddy(fileName_);
    browse_ = new QPushButton(QStringLiteral("&Browse"), this);
    // Turning off auto-default keeps Browse from becoming the button that Enter presses while the
    // file name field has the focus.
    browse_->setAutoDefault(false);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(fileName_, 1);
    nameRow->addWidget(browse_);
    layout->addWidget(nameLabel);
    layout->addLayout(nameRow);

    auto* chartLabel = new QLabel(QStringLiteral("&Second Chart"), this);
    secondChart_ = new QComboBox(this);
    secondChart_->setObjectName(QStringLiteral("SecondChart"));
    NameList(secondChart_, QStringLiteral("Second chart"));
    for (int i = 0; i < kSecondChartCount; ++i) secondChart_->addItem(QString::fromStdString(SecondChartName(i)));
    secondChart_->setMaxVisibleItems(kSecondChartCount);
    // A saved choice outside the list, such as -1 or kSecondChartCount, falls back to the Navamsha
    // entry instead of leaving the list with no selection.
    secondChart_->setCurrentIndex(initial.secondChart >= 0 && initial.secondChart < kSecondChartCount
                                      ? initial.secondChart
                                      : kSecondChartNavamsha);
    chartLabel->setBuddy(secondChart_);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(chartLabel);
    chartRow->addWidget(secondChart_, 1);
    layout->addLayout(chartRow);

    auto* boxes = new QGroupBox(QStringLiteral("Include"), this);
    auto* grid = new QGridLayout(boxes);
    // Each box starts ticked exactly when its flag's bit is set in initial.flags. The first grid
    // column holds Info, Dashas and Notes; the second holds SA and Iyer.
    auto box = [&](const char* text, int flag, int row, int column) {
        auto* b = new QCheckBox(QString::fromLatin1(text), boxes);
        b->setChecked((initial.flags & flag) != 0);
        grid->addWidget(b, row, column);
        return b;
    };
    chartInfo_ = box("Chart &Info", kReportChartInfo, 0, 0);
    dashas_ = box("&Dashas", kReportDashas, 1, 0);
    notes_ = box("Chart &Notes", kReportNotes, 2, 0);
    saInfo_ = box("S&A Info", kReportSaInfo, 0, 1);
    iyerInfo_ = box("I&yer Info", kReportIyerInfo, 1, 1);
    layout->addWidget(boxes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &ExportTextDialog::Browse);
    fileName_->setFocus();
    fileName_->selectAll();
}

// Maps one report flag to its box. Any other value, including a combination of several flags,
// gives null; Options passes only the five single flags.
QCheckBox* ExportTextDialog::Box(int flag) const {
    switch (flag) {
        case kReportChartInfo: return chartInfo_;
        case kReportDashas: return dashas_;
        case kReportNotes: return notes_;
        case kReportSaInfo: return saInfo_;
        case kReportIyerInfo: return iyerInfo_;
        default: return nullptr;
    }
}

void ExportTextDialog::Browse() {
    FileChoice choice;
    choice.filters = "Text Files (*.txt)";
    choice.defaultSuffix = "txt";
    // Only the text before the first line break is used. An empty field proposes
    // kUntitledReportName, which is resolved against folder_ just like a typed relative name.
    const QString typed = fileName_->text().section(QLatin1Char('\n'), 0, 0);
    choice.preset =
        ResolveExportPath(typed.isEmpty() ? QString::fromLatin1(kUntitledReportName) : typed, folder_).toStdString();
    choice.confirmOverwrite = true;
    const QString path = QString::fromStdString(prompts_.ChooseFileToSave(choice).path);
    // An empty path means the chooser was cancelled, so the field and any earlier browsed path
    // stay as they were.
    if (path.isEmpty()) return;
    browsedPath_ = path;
    fileName_->setText(path);
}

TextReportOptions ExportTextDialog::Options() const {
    TextReportOptions options;
    // The field's whole text goes through ReportFileName. secondChart is the list's current index.
    options.fileName = ReportFileName(fileName_->text().toStdString());
    options.secondChart = secondChart_->currentIndex();
    options.flags = 0;
    for (int flag : {kReportChartInfo, kReportDashas, kReportNotes, kReportSaInfo, kReportIyerInfo}) {
        if (Box(flag)->isChecked()) options.flags |= flag;
    }
    return options;
}

// If the user edits the field after browsing, the two names differ, this returns false, and
// ExportText then asks before replacing an existing file.
bool ExportTextDialog::Browsed() const {
    return !browsedPath_.isEmpty() && QString::fromStdString(Options().fileName) == browsedPath_;
}

}  // namespace vantaro
