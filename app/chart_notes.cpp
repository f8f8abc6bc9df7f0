/*
 * Edits the chart's notes, sending every change to the document through textChanged and reloading
 * from the document on chartLoaded. Reload sets loading_ so that the text it puts in is not sent
 * back as an edit. Typed keys and pasted text are checked against Room, the limit minus the
 * present characters plus the selection they will replace.
 */
#include "app/chart_notes.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include "display/ui/qpainter_surface.h"
#include "document/ui/chart_document.h"

namespace vantaro {

ChartNotes::ChartNotes(ChartDocument& doc, QWidget* parent) : QPlainTextEdit(parent), doc_(doc) {
    setProperty("helpTopic", QStringLiteral("main-window.html#notes"));
    setObjectName(QStringLiteral("ChartNotes"));
    setAccessibleName(QStringLiteral("Chart notes"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    SetFontHeight(14);
    connect(&doc_, &ChartDocument::chartLoaded, this, &ChartNotes::Reload);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Skipped during Reload, so loading a chart does not write its notes back.
        if (!loading_) doc_.SetNotesFromPane(toPlainText());
    });
    Reload();
}

void ChartNotes::SetFontHeight(int pixels) {
    QFont face(InstalledFace("Tahoma"));
    // Never below 6 pixels: a request for 4 gives 6.
    face.setPixelSize(std::max(6, pixels));
    face.setWeight(QFont::Normal);
    setFont(face);
}

// The document's count includes its closing paragraph separator, so an empty note gives 0.
int ChartNotes::CharacterCount() const { return static_cast<int>(document()->characterCount()) - 1; }

int ChartNotes::Room() const {
    const QTextCursor cursor = textCursor();
    const int selected = static_cast<int>(cursor.selectionEnd() - cursor.selectionStart());
    // With the limit 10240, a note of 10238 characters and 5 selected leaves room for 7.
    return kNotesLimit - CharacterCount() + selected;
}

void ChartNotes::Reload() {
    loading_ = true;
    setPlainText(doc_.NotesForPane());
    loading_ = false;
}

void ChartNotes::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Printable text, or Return, Enter and Tab, which add a character; arrows and deletes do not
    // count.
    const bool inserts = !text.isEmpty() && (text.at(0).isPrint() || event->key() == Qt::Key_Return ||
                                             event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab);
    // Ctrl and Alt shortcuts always pass; a refused key is accepted so it goes nowhere else.
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Room() < text.size()) {
        event->accept();
        return;  // the note is full
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool ChartNotes::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void ChartNotes::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = source->text();
    // Line breaks become single characters before counting, so "a\r\nb" takes 3.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int room = Room();
    if (room <= 0) return;
    // Only what fits goes in: with room for 4, a paste of 10 characters inserts the first 4.
    if (text.size() > room) text.truncate(room);
    textCursor().insertText(text);
    ensureCursorVisible();
}

}  // namespace vantaro
