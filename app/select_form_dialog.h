#pragma once

// "Select Form" (`SelectFormDialog`): one button for each printed form and the
// "Include Notes" box.  A form button closes the dialog with that form; the
// form chosen last starts as the default button, so Enter prints it again.

#include <QDialog>
#include <QMap>

#include "app/file_services.h"

class QCheckBox;
class QPushButton;

namespace vantaro {

class SelectFormDialog : public QDialog {
    Q_OBJECT

public:
    explicit SelectFormDialog(const PrintFormChoice& last, QWidget* parent = nullptr);

    PrintFormChoice Choice() const { return choice_; }
    QPushButton* FormButton(int form) const { return buttons_.value(form, nullptr); }
    QCheckBox* IncludeNotes() const { return includeNotes_; }

private:
    QPushButton* AddButton(const char* text, int form);

    PrintFormChoice choice_;
    QMap<int, QPushButton*> buttons_;
    QCheckBox* includeNotes_ = nullptr;
};

}  // namespace vantaro
