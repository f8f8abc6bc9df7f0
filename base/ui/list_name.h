#pragma once

// Names a drop-down list for screen readers.  On Linux a list's accessible
// name is the item it shows ("Dec", "Lahiri"); screen readers name the list
// by the label it is the buddy of.  A list without such a label gets one
// that is never shown and carries `name`; the name is also the list's
// accessible name, which the other platforms read.

#include <QComboBox>
#include <QLabel>
#include <QString>

namespace vantaro {

inline void NameList(QComboBox* list, const QString& name) {
    list->setAccessibleName(name);
    QWidget* parent = list->parentWidget();
    if (parent == nullptr) return;
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() != list) continue;
        // A label of ours, never shown, follows a new name.
        if (label->isHidden() && label->objectName() == list->objectName() + QStringLiteral("Name")) {
            label->setText(name);
        }
        return;
    }
    auto* label = new QLabel(name, parent);
    label->setObjectName(list->objectName() + QStringLiteral("Name"));
    label->setBuddy(list);
    label->hide();
}

}  // namespace vantaro
