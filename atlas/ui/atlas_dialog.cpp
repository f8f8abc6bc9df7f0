#include "atlas/ui/atlas_dialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "base/ui/prompt_text.h"

namespace vantaro {

AtlasDialog::AtlasDialog(std::string folder, std::string atlasFile, QString prefix, Prompter& prompter, QWidget* parent,
                         std::string personalFolder)
    : QDialog(parent),
      folder_(std::move(folder)),
      personalFolder_(std::move(personalFolder)),
      atlasFile_(std::move(atlasFile)),
      prefix_(std::move(prefix)),
      prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("atlas.html#atlas-files"));
    setWindowTitle("Atlas");
    atlasName_ = new QLineEdit(this);
    atlasName_->setObjectName("atlasName");
    atlasName_->setAccessibleName("Atlas file");
    atlasName_->setReadOnly(true);
    places_ = new QListWidget(this);
    places_->setObjectName("placeList");
    places_->setAccessibleName("Places");
    places_->setMinimumSize(260, 260);
    atlases_ = new QListWidget(this);
    atlases_->setObjectName("atlasList");
    atlases_->setAccessibleName("Atlas files");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    auto* dst = new QLabel("Atlas does not provide DST for date.", this);
    dst->setObjectName("dstText");

    auto* grid = new QGridLayout(this);
    grid->addWidget(atlasName_, 0, 0);
    grid->addWidget(new QLabel("Select Atlas", this), 0, 1);
    grid->addWidget(places_, 1, 0, 2, 1);
    grid->addWidget(atlases_, 1, 1);
    grid->addWidget(dst, 2, 1, Qt::AlignBottom);
    grid->addWidget(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(places_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(atlases_, &QListWidget::itemDoubleClicked, this, &AtlasDialog::SwitchAtlas);
}

bool AtlasDialog::Open() {
    if (atlasFile_.empty()) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(AtlasMessage::kNoAtlasSelected)));
        return false;
    }
    std::vector<std::string> names = ListAtlasFiles(folder_);
    if (!personalFolder_.empty() && personalFolder_ != folder_) {
        for (const std::string& name : ListAtlasFiles(personalFolder_)) {
            if (name == kPersonalAtlasName && std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    for (const std::string& name : names) atlases_->addItem(QString::fromStdString(name));
    Search();
    places_->setFocus();
    return true;
}

void AtlasDialog::Search() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    search_ = SearchAtlas(FolderOf(atlasFile_), atlasFile_, prefix_.toStdString());
    places_->clear();
    atlasName_->setText(QString::fromStdString(search_.atlasName));
    for (const AtlasEntry& entry : search_.entries) places_->addItem(QString::fromStdString(entry.name));
    if (places_->count() > 0) places_->setCurrentRow(0);
    QGuiApplication::restoreOverrideCursor();
    if (search_.message != AtlasMessage::kNone) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(search_.message, atlasFile_)));
    }
}

std::string AtlasDialog::FolderOf(const std::string& atlasFile) const {
    if (atlasFile == kPersonalAtlasName && !personalFolder_.empty()) {
        for (const std::string& name : ListAtlasFiles(personalFolder_)) {
            if (name == kPersonalAtlasName) return personalFolder_;
        }
    }
    return folder_;
}

void AtlasDialog::SwitchAtlas(QListWidgetItem* item) {
    atlasFile_ = item->text().toStdString();
    Search();
}

void AtlasDialog::Choose() {
    const int row = places_->currentRow();
    if (row < 0 || row >= static_cast<int>(search_.entries.size())) {
        reject();
        return;
    }
    // The chosen row's own line, not the first line of the same name.
    const AtlasLookup lookup = PlaceOfEntry(search_.entries[static_cast<size_t>(row)], atlasFile_);
    if (!lookup.place) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(lookup.message, atlasFile_)));
        return;
    }
    place_ = lookup.place;
    accept();
}

void AtlasDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (atlases_->hasFocus() && atlases_->currentItem() != nullptr) {
            SwitchAtlas(atlases_->currentItem());
        } else {
            Choose();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vantaro
