/*
 * A dialog lists the places of one atlas file whose names start with a prefix, through a model
 * that reads straight from the dialog's AtlasSearch. Beside it is a list of atlas files to switch
 * to. Open fills the file list and runs the first search. SwitchAtlas and Search replace the
 * search between the model's reset calls. Choose turns the current row into a place record and
 * accepts. Enter switches atlas when the file list has focus and chooses the place otherwise.
 */
#include "atlas/ui/atlas_dialog.h"

#include <algorithm>

#include <QAbstractListModel>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include "base/ui/prompt_text.h"

namespace vantaro {

// The rows of a search, each row's text made when the view asks for it.
class AtlasEntryModel : public QAbstractListModel {
public:
    // The model holds a reference to the dialog's search_, not a copy. It learns of each
    // replacement only through Replacing and Replaced.
    AtlasEntryModel(const AtlasSearch& search, QObject* parent) : QAbstractListModel(parent), search_(search) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A flat list: any valid parent index has no child rows.
        return parent.isValid() ? 0 : static_cast<int>(search_.entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only display and accessible text are answered. A row at or past the entry count gives an
        // empty value.
        if (!index.isValid() || index.row() >= rowCount() ||
            (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
            return {};
        }
        return QString::fromStdString(search_.entries[static_cast<size_t>(index.row())].name);
    }
    // The search is about to be replaced, and has been.
    void Replacing() { beginResetModel(); }
    // Replacing must come before the search is assigned and Replaced after it. This keeps views
    // from reading the entries of a search in the middle of a swap.
    void Replaced() { endResetModel(); }

private:
    const AtlasSearch& search_;
};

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
    places_ = new QListView(this);
    // The model is built over search_ before any search has run, so it starts with no rows. The
    // list view is its parent.
    model_ = new AtlasEntryModel(search_, places_);
    places_->setModel(model_);
    // Every row one line high: the view never measures all the rows.
    places_->setUniformItemSizes(true);
    places_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    places_->setObjectName("placeList");
    places_->setAccessibleName("Places");
    places_->setMinimumSize(260, 260);
    atlases_ = new QListWidget(this);
    atlases_->setObjectName("atlasList");
    atlases_->setAccessibleName("Atlas files");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Cancel is not made the default when it has focus, which leaves Enter to keyPressEvent.
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    auto* dst = new QLabel("Atlas does not provide DST for date.", this);
    dst->setObjectName("dstText");

    auto* grid = new QGridLayout(this);
    grid->addWidget(atlasName_, 0, 0);
    grid->addWidget(new QLabel("Select Atlas", this), 0, 1);
    // The place list spans rows 1 and 2 of the wide left column, and the file list and DST note
    // share the narrow right column.
    grid->addWidget(places_, 1, 0, 2, 1);
    grid->addWidget(atlases_, 1, 1);
    grid->addWidget(dst, 2, 1, Qt::AlignBottom);
    grid->addWidget(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click has already made the clicked row current, so Choose takes that row.
    connect(places_, &QListView::doubleClicked, this, [this] { Choose(); });
    connect(atlases_, &QListWidget::itemDoubleClicked, this, &AtlasDialog::SwitchAtlas);
}

bool AtlasDialog::Open() {
    // With no atlas file nothing is listed or searched, and the caller gets false so it can skip
    // exec.
    if (atlasFile_.empty()) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(AtlasMessage::kNoAtlasSelected)));
        return false;
    }
    std::vector<std::string> names = ListAtlasFiles(folder_);
    // The personal folder counts only when it differs from the main folder. From it only the
    // personal atlas name is taken, and only if the main folder lacks it, so that name is never
    // listed twice.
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
    // The wait cursor covers only the search and is restored before any message box appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    model_->Replacing();
    search_ = SearchAtlas(FolderOf(atlasFile_), atlasFile_, prefix_.toStdString());
    model_->Replaced();
    atlasName_->setText(QString::fromStdString(search_.atlasName));
    // The first row is made current so Enter can choose at once. On an empty result no row is
    // current and Choose rejects.
    if (!search_.entries.empty()) places_->setCurrentIndex(model_->index(0));
    QGuiApplication::restoreOverrideCursor();
    if (search_.message != AtlasMessage::kNone) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(search_.message, atlasFile_)));
    }
}

std::string AtlasDialog::FolderOf(const std::string& atlasFile) const {
    // The personal atlas name maps to the personal folder only when that folder really lists the
    // file. Every other name, or a missing personal file, is read from the main folder.
    if (atlasFile == kPersonalAtlasName && !personalFolder_.empty()) {
        for (const std::string& name : ListAtlasFiles(personalFolder_)) {
            if (name == kPersonalAtlasName) return personalFolder_;
        }
    }
    return folder_;
}

void AtlasDialog::SwitchAtlas(QListWidgetItem* item) {
    // The new file comes from the item's text, and the search keeps the same prefix.
    atlasFile_ = item->text().toStdString();
    Search();
}

void AtlasDialog::Choose() {
    // With no current index the row is -1, so the dialog is rejected as Cancel would reject it.
    const int row = places_->currentIndex().isValid() ? places_->currentIndex().row() : -1;
    if (row < 0 || row >= static_cast<int>(search_.entries.size())) {
        reject();
        return;
    }
    // The chosen row's own line, not the first line of the same name.
    const AtlasLookup lookup = PlaceOfEntry(search_.entries[static_cast<size_t>(row)], atlasFile_);
    // A failed lookup shows its message and keeps the dialog open, with place_ unchanged.
    if (!lookup.place) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(lookup.message, atlasFile_)));
        return;
    }
    place_ = lookup.place;
    accept();
}

void AtlasDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter with focus in the file list and an item current switches atlas. Enter anywhere
        // else chooses the place, and it is never passed on to QDialog.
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
