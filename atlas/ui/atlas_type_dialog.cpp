/*
 * Two modal dialogs and the command that chains them. The type dialog chooses between the
 * program's atlas and the world atlas, preset from the current setting. Only when the world atlas
 * is chosen and accepted does the folder dialog run, preset with the stored folder.
 * SelectAtlasType writes into the selection only what each accepted dialog returns.
 */
#include "atlas/ui/atlas_type_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/prompt_text.h"

namespace vantaro {

AtlasTypeDialog::AtlasTypeDialog(bool useWorldAtlas, QWidget* parent) : QDialog(parent) {
    setProperty("helpTopic", QStringLiteral("atlas.html#select-atlas"));
    setWindowTitle("Select Atlas Type");
    own_ = new QRadioButton("Vantaro Atlas", this);
    own_->setObjectName("ownAtlas");
    world_ = new QRadioButton("World atlas (historical time zones)", this);
    world_->setObjectName("worldAtlas");
    (useWorldAtlas ? world_ : own_)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(own_);
    layout->addWidget(world_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Read after exec: false means the program's own atlas.
bool AtlasTypeDialog::useWorldAtlas() const { return world_->isChecked(); }

AtlasFolderDialog::AtlasFolderDialog(const QString& path, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("atlas.html#select-atlas"));
    setWindowTitle("World Atlas Folder");
    setWindowIcon(QApplication::windowIcon());
    path_ = new QLineEdit(path, this);
    path_->setObjectName("pathEdit");
    path_->setAccessibleName("World atlas folder");
    path_->setMinimumWidth(360);
    // An empty field shows this text, since an empty folder stands for the program's own place
    // list.
    path_->setPlaceholderText("The program's own place list");
    auto* browse = new QPushButton("Browse", this);
    browse->setObjectName("browseButton");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* row = new QHBoxLayout;
    row->addWidget(path_, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Folder of the world place list (places.tsv.gz):", this));
    layout->addLayout(row);
    layout->addWidget(buttons);
    connect(browse, &QPushButton::clicked, this, &AtlasFolderDialog::Browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Spaces around a typed path are dropped, so a field of only spaces gives an empty folder.
QString AtlasFolderDialog::path() const { return path_->text().trimmed(); }

void AtlasFolderDialog::Browse() {
    const QString chosen = QString::fromStdString(
        prompter_.ChooseFolder("Folder of the world place list", path_->text().toStdString()));
    if (!chosen.isEmpty()) path_->setText(chosen);
}

bool SelectAtlasType(QWidget* parent, AtlasSelection& selection, Prompter& prompter) {
    AtlasTypeDialog type(selection.useWorldAtlas, parent);
    // Cancel in the type dialog returns false and leaves the selection untouched.
    if (type.exec() != QDialog::Accepted) return false;
    selection.useWorldAtlas = type.useWorldAtlas();
    if (selection.useWorldAtlas) {
        AtlasFolderDialog folder(QString::fromStdString(selection.worldAtlasFolder), prompter, parent);
        // Cancel in the folder dialog still returns true. The world-atlas flag is kept and the
        // folder keeps its previous value.
        if (folder.exec() == QDialog::Accepted) selection.worldAtlasFolder = folder.path().toStdString();
    }
    return true;
}

}  // namespace vantaro
