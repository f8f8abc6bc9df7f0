#pragma once

// The chart notes pane (`ChartNotes`): a plain text editor whose lines wrap
// at the pane's edge.  Every edit goes to the document at once; the pane
// takes the document's notes only when a chart is loaded.  Typing and
// pasting stop at 10240 characters; a longer note read from a file is kept
// whole.

#include <QPlainTextEdit>

namespace vantaro {

class ChartDocument;

class ChartNotes : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ChartNotes(ChartDocument& doc, QWidget* parent = nullptr);

    // The font's pixel height (the frame gives the shared line height).
    void SetFontHeight(int pixels);
    int CharacterCount() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    void Reload();
    // Characters that may still be added in place of the selection.
    int Room() const;

    ChartDocument& doc_;
    bool loading_ = false;
};

}  // namespace vantaro
