#pragma once

// Message boxes and the folder chooser of the atlas dialogs, behind a small
// interface that a test answers instead of a person.

#include <QString>

class QWidget;

namespace vantaro {

class AtlasPrompter {
public:
    virtual ~AtlasPrompter() = default;
    // A message box with an OK button.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Ask(QWidget* parent, const QString& text) = 0;
    // The system's folder chooser; empty when cancelled.
    virtual QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) = 0;
};

// The prompter of the program: Qt's message boxes and folder dialog.
class QtAtlasPrompter : public AtlasPrompter {
public:
    void Inform(QWidget* parent, const QString& text) override;
    bool Ask(QWidget* parent, const QString& text) override;
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) override;
};

// One prompter for the program's dialogs.
AtlasPrompter& DefaultAtlasPrompter();

}  // namespace vantaro
