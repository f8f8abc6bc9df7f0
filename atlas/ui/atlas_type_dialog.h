#pragma once

// The atlas type dialog ("Select Atlas Type": the program's atlas files or
// the world atlas) and the folder dialog of the world atlas, and the
// "Select Atlas" command that runs them.

#include <QDialog>
#include <string>

class QLineEdit;
class QRadioButton;

namespace vantaro {

class Prompter;

class AtlasTypeDialog : public QDialog {
    Q_OBJECT
public:
    AtlasTypeDialog(bool useWorldAtlas, QWidget* parent = nullptr);
    bool useWorldAtlas() const;

    QRadioButton* ownAtlasButton() const { return own_; }      // "Vantaro Atlas" (1014)
    QRadioButton* worldAtlasButton() const { return world_; }  // (1015)

private:
    QRadioButton* own_ = nullptr;
    QRadioButton* world_ = nullptr;
};

// The folder of the world atlas's place list: a path field (1000),
// "Browse" (3), OK and Cancel.
class AtlasFolderDialog : public QDialog {
    Q_OBJECT
public:
    AtlasFolderDialog(const QString& path, Prompter& prompter, QWidget* parent = nullptr);
    QString path() const;
    QLineEdit* pathEdit() const { return path_; }
    void Browse();

private:
    Prompter& prompter_;
    QLineEdit* path_ = nullptr;
};

struct AtlasSelection {
    bool useWorldAtlas = false;  // the outside-atlas flag of the settings
    std::string
        worldAtlasFolder;  // the outside-atlas folder of the settings: the place list's folder, empty for the program's
};

// The "Select Atlas" command: the type dialog and, for the world atlas, the
// folder dialog preset with the folder.  False on Cancel (nothing changed);
// true when `selection` holds the new choice, which the caller stores.
bool SelectAtlasType(QWidget* parent, AtlasSelection& selection, Prompter& prompter);

}  // namespace vantaro
