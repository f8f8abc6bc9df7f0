#pragma once

// "Tilvara Batch Convert": converts every ".tlv" chart file of a folder into
// a chart file of the main program.  The conversion runs in a background job
// and reports each file written; GO is disabled while it runs, Cancel stops
// it, and it ends with the messages of the conversion and a summary.

#include <QDialog>

#include "app/file_services.h"
#include "base/prompter.h"
#include "base/ui/background_job.h"
#include "document/tlv_file.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vantaro {

class BatchConvertDialog : public QDialog {
    Q_OBJECT

public:
    BatchConvertDialog(const BatchFolders& folders, Prompter& prompts, QWidget* parent = nullptr);

    BatchFolders Folders() const;
    // True once GO has run a conversion (its folders are then kept).
    bool Started() const { return started_; }

    QLineEdit* SourceEdit() const { return source_; }
    QLineEdit* TargetEdit() const { return target_; }
    QProgressBar* Progress() const { return progress_; }
    QPushButton* GoButton() const { return go_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* SourceBrowse() const { return sourceBrowse_; }
    QPushButton* TargetBrowse() const { return targetBrowse_; }

    // The closing text of a run: the counts of converted, refused and skipped files.
    static QString Summary(const TlvBatchResult& result);

signals:
    // After each file written (done 1..total), and with 0 once the files are counted.
    void progressed(int done, int total);
    // When a run has ended and its messages were shown.
    void conversionEnded(const vantaro::TlvBatchResult& result);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Go();
    void OnProgress(int done, int total);
    void OnFinished(const TlvBatchResult& result);
    void SetRunning(bool running);
    void BrowseFolder(QLineEdit* edit, const QString& title);

    Prompter& prompts_;
    QLineEdit* source_ = nullptr;
    QLineEdit* target_ = nullptr;
    QPushButton* sourceBrowse_ = nullptr;
    QPushButton* targetBrowse_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closeWhenDone_ = false;
    bool started_ = false;
    // Last: destroyed first, so a conversion under way has stopped before
    // the widgets go.
    BackgroundJob job_;
};

}  // namespace vantaro

Q_DECLARE_METATYPE(vantaro::TlvBatchResult)
