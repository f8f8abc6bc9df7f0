#pragma once

// The document's questions answered by the user in Qt's message boxes and
// file dialogs.

#include "document/ui/document_services.h"

class QWidget;

namespace vantaro {

class QtPrompter : public DocumentPrompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    SaveChoice AskToSave(const QString& chartName) override;
    void ShowMessage(const QString& text) override;
    QString ChooseFileToOpen(const QString& folder) override;
    QString ChooseFileToSave(const QString& proposedPath) override;
    bool AskToContinue(const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace vantaro
