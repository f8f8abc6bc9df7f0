#pragma once

// The world atlas dialog ("World Atlas"): a search over the world place list
// as the user types (case and diacritics folded, older and alternate names,
// ", region" or ", country" to narrow), the places in population order, and
// for the chosen place the zone in force at the birth moment from the
// time-zone database.

#include <QDialog>
#include <optional>

#include "atlas/ui/place_lookup.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace vantaro {

class Prompter;

class WorldAtlasDialog : public QDialog {
    Q_OBJECT
public:
    WorldAtlasDialog(const WorldAtlas& atlas, PlaceRequest request, Prompter& prompter, QWidget* parent = nullptr);

    // The chosen place with its zone (after OK).
    const std::optional<PlaceAnswer>& answer() const { return answer_; }

    QLineEdit* searchEdit() const { return search_; }
    QListWidget* resultList() const { return results_; }
    QLabel* detailLabel() const { return detail_; }

    // Rows listed at most.
    static constexpr size_t kRowLimit = 200;

public slots:
    void accept() override;

private:
    void Search();
    void ShowDetail();

    const WorldAtlas& atlas_;
    PlaceRequest request_;
    Prompter& prompter_;
    std::vector<WorldMatch> matches_;
    std::optional<PlaceAnswer> answer_;
    QLineEdit* search_ = nullptr;
    QListWidget* results_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* detail_ = nullptr;
};

}  // namespace vantaro
