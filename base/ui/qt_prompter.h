#pragma once

// The questions of both programs answered by the user in Qt's message boxes,
// file, folder and colour dialogs.  A box opens over the modal dialog the
// user is in, else over the prompter's window.

#include "base/prompter.h"

class QWidget;

namespace vantaro {

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(Tone tone, const std::string& title, const std::string& text) override;
    Answer Ask(const Question& question) override;
    std::string ChooseFileToOpen(const FileChoice& choice) override;
    SaveTarget ChooseFileToSave(const FileChoice& choice) override;
    std::string ChooseFolder(const std::string& title, const std::string& start) override;
    std::optional<RgbColor> ChooseColor(const RgbColor& start) override;

private:
    QWidget* Over() const;

    QWidget* parent_;
};

}  // namespace vantaro
