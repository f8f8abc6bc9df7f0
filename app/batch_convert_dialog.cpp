/*
 * Builds the batch conversion dialog and runs one background conversion per GO. Go reads the two
 * folder fields, locks them through SetRunning and hands ConvertTlvFolder to job_, with callbacks
 * that report progress and ask whether a stop was requested. Progress comes back through job_'s
 * progressed signal, is re-emitted as the dialog's own, and OnProgress draws it on the bar. When
 * the job ends, OnFinished unlocks the fields, shows the conversion's messages and the summary,
 * emits conversionEnded, and closes the dialog if Cancel was pressed during the run, which reject
 * records in closeWhenDone_.
 */
#include "app/batch_convert_dialog.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/prompt_text.h"

namespace vantaro {

BatchConvertDialog::BatchConvertDialog(const BatchFolders& folders, Prompter& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    setProperty("helpTopic", QStringLiteral("files.html#tlv"));
    // Registered so the result type can be carried by queued signal connections.
    qRegisterMetaType<vantaro::TlvBatchResult>();
    setObjectName(QStringLiteral("BatchConvertDialog"));
    setWindowTitle(QStringLiteral("Tilvara Batch Convert"));
    auto* layout = new QVBoxLayout(this);
    // Each caption's & mnemonic moves focus to its edit through setBuddy; the accessible name
    // drops the & and the colon, so "&Tilvara Folder:" gives "Tilvara Folder".
    auto folderRow = [&](const char* label, const QString& text, QLineEdit*& edit, QPushButton*& browse) {
        auto* caption = new QLabel(QString::fromLatin1(label), this);
        edit = new QLineEdit(text, this);
        edit->setMinimumWidth(360);
        caption->setBuddy(edit);
        edit->setAccessibleName(QString::fromLatin1(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        browse = new QPushButton(QStringLiteral("Browse"), this);
        // No button is auto-default, so Return reaches keyPressEvent's own handling instead of
        // pressing a button.
        browse->setAutoDefault(false);
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
        layout->addWidget(caption);
        layout->addLayout(row);
    };
    folderRow("&Tilvara Folder:", folders.source, source_, sourceBrowse_);
    folderRow("&Vantaro Folder:", folders.target, target_, targetBrowse_);
    source_->setObjectName(QStringLiteral("SourceFolder"));
    target_->setObjectName(QStringLiteral("TargetFolder"));

    progress_ = new QProgressBar(this);
    // A range of 0..1 at 0 shows an empty bar until the total is known; a range of 0..0 would show
    // a busy indicator instead.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    layout->addSpacing(6);
    layout->addWidget(progress_);

    go_ = new QPushButton(QStringLiteral("GO"), this);
    go_->setAutoDefault(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(go_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    connect(go_, &QPushButton::clicked, this, &BatchConvertDialog::Go);
    connect(cancel_, &QPushButton::clicked, this, &BatchConvertDialog::reject);
    connect(sourceBrowse_, &QPushButton::clicked, this,
            [this] { BrowseFolder(source_, QStringLiteral("Tilvara Folder")); });
    connect(targetBrowse_, &QPushButton::clicked, this,
            [this] { BrowseFolder(target_, QStringLiteral("Vantaro Folder")); });
    connect(this, &BatchConvertDialog::progressed, this, &BatchConvertDialog::OnProgress);
    // The progress leaves from the dialog's own thread, in order, before the end.
    connect(&job_, &BackgroundJob::progressed, this, &BatchConvertDialog::progressed);
}

BatchFolders BatchConvertDialog::Folders() const { return BatchFolders{source_->text(), target_->text()}; }

void BatchConvertDialog::BrowseFolder(QLineEdit* edit, const QString& title) {
    // The chooser starts at the folder already typed; an empty answer leaves the field as it was.
    const QString folder = QString::fromStdString(
        prompts_.ChooseFolder(title.toStdString(), edit->text().toStdString()));
    if (!folder.isEmpty()) edit->setText(folder);
}

void BatchConvertDialog::SetRunning(bool running) {
    go_->setEnabled(!running);
    // Cancel is not in this list, so it stays usable during a run and can stop it.
    for (QWidget* w : {static_cast<QWidget*>(source_), static_cast<QWidget*>(target_),
                       static_cast<QWidget*>(sourceBrowse_), static_cast<QWidget*>(targetBrowse_)}) {
        w->setEnabled(!running);
    }
}

void BatchConvertDialog::Go() {
    // A second GO while a run is under way is ignored.
    if (job_.running()) return;
    started_ = true;
    // The paths are turned into the local file-name encoding and copied into the worker's lambda,
    // since the worker keeps running after Go returns.
    const std::string source = QFile::encodeName(source_->text()).toStdString();
    const std::string target = QFile::encodeName(target_->text()).toStdString();
    progress_->setRange(0, 1);
    progress_->setValue(0);
    SetRunning(true);
    job_.Start(
        [source, target](BackgroundJob::Control& control) {
            // The stop callback lets the conversion see the RequestStop that reject makes.
            return ConvertTlvFolder(
                source, target, [&control](int done, int total) { control.reportProgress(done, total); },
                [&control] { return control.stopRequested(); });
        },
        [this](const TlvBatchResult& result) { OnFinished(result); });
}

void BatchConvertDialog::OnProgress(int done, int total) {
    // A total of 0 still gives a range of 0..1, so the bar never becomes a busy indicator; done 3
    // of total 10 shows 30%.
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(done);
}

QString BatchConvertDialog::Summary(const TlvBatchResult& r) {
    QString text = QStringLiteral("%1 of %2 Tilvara files converted.").arg(r.converted).arg(r.found);
    // Three counters are shown as one: 2 unreadable, 1 write error and 0 refused give "3 refused".
    text += QStringLiteral("\n%1 refused (unreadable, or the chart file could not be written).")
                .arg(r.unreadable + r.writeErrors + r.refused);
    text += QStringLiteral("\n%1 skipped (could not be opened).").arg(r.notOpened);
    if (r.stopped) text += QStringLiteral("\nThe conversion was stopped before the end.");
    return text;
}

void BatchConvertDialog::OnFinished(const TlvBatchResult& result) {
    SetRunning(false);
    for (const std::string& message : result.status.messages) Warn(prompts_, QString::fromStdString(message));
    // The summary, once the run got as far as the files.
    const int handled = result.converted + result.writeErrors + result.notOpened + result.unreadable + result.refused;
    // A run that reached no file and was not stopped shows only its messages, with no summary.
    if (handled > 0 || result.stopped) Warn(prompts_, Summary(result));
    emit conversionEnded(result);
    // Set by reject when Cancel was pressed during the run; the dialog closes only now that the
    // worker has ended.
    if (closeWhenDone_) QDialog::reject();
}

void BatchConvertDialog::reject() {
    if (job_.running()) {
        // Cancel stops the run; the dialog closes once the worker has ended.
        job_.RequestStop();
        closeWhenDone_ = true;
        // A second Cancel while the stop is pending does nothing more.
        cancel_->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void BatchConvertDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter closes the dialog and keeps its folders.
        if (!job_.running()) accept();
        return;
    }
    // Other keys, Escape among them, get QDialog's handling, where Escape calls reject.
    QDialog::keyPressEvent(event);
}

}  // namespace vantaro
