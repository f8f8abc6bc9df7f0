#pragma once

// The atlas dialog ("Atlas"): the places of one of the program's atlas files
// whose names begin with the typed text, and the list of atlas files to
// switch between.  A double click on a place or the Enter key chooses it.
//   atlas name display (1113), place list (1053), atlas files (1112) under
//   "Select Atlas", the fixed text on daylight saving, Cancel.

#include <QDialog>
#include <optional>

#include "atlas/atlas_file.h"

class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;

namespace vantaro {

class Prompter;
class AtlasEntryModel;

class AtlasDialog : public QDialog {
    Q_OBJECT
public:
    // `personalFolder` holds "Personal.vta", listed with the atlas files.
    AtlasDialog(std::string folder, std::string atlasFile, QString prefix, Prompter& prompter,
                QWidget* parent = nullptr, std::string personalFolder = {});

    // Lists the atlas files and runs the search; false when the dialog has
    // nothing to show (no atlas file set: "No Atlas Selected").
    bool Open();

    // The chosen place (after OK).
    const std::optional<PlaceRecord>& place() const { return place_; }
    const std::string& atlasFile() const { return atlasFile_; }

    // The places found; its model makes each row's text only when the row
    // is shown, so that an atlas of every place in the world opens at once.
    QListView* placeList() const { return places_; }
    QListWidget* atlasList() const { return atlases_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search();
    void Choose();
    void SwitchAtlas(QListWidgetItem* item);

    std::string FolderOf(const std::string& atlasFile) const;

    std::string folder_;
    std::string personalFolder_;
    std::string atlasFile_;
    QString prefix_;
    Prompter& prompter_;
    AtlasSearch search_;
    std::optional<PlaceRecord> place_;
    QLineEdit* atlasName_ = nullptr;
    QListView* places_ = nullptr;
    AtlasEntryModel* model_ = nullptr;
    QListWidget* atlases_ = nullptr;
};

}  // namespace vantaro
