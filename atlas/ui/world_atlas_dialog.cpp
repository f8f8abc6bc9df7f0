/*
 * Runs the world atlas dialog. Each edit of the search field runs the atlas search again, refills
 * the list with at most kRowLimit rows, updates the count line and selects the first row. Moving
 * the selection redraws the detail text, which includes the zone at the requested moment when the
 * request has a date. OK or a double click resolves the chosen place's zone through
 * ResolveForRequest, which may prompt, and stores the answer before closing. A zone missing from
 * the system's database keeps the dialog open. The list's rows index matches_, so the two must be
 * refilled together.
 */
#include "atlas/ui/world_atlas_dialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "atlas/tz/zone_resolver.h"
#include "base/ui/prompt_text.h"

namespace vantaro {
namespace {

// Rounds arc-seconds to arc-minutes, then writes degrees, two-digit minutes and a letter chosen by
// sign, with zero counting as plus. For example, 146566 arc-seconds rounds to 2443 minutes, which
// is shown as "40°43′N".
QString Angle(int arcSeconds, QChar plus, QChar minus) {
    const int minutes = ArcSecondsToMinutes(arcSeconds);
    const int a = std::abs(minutes);
    return QString("%1°%2′%3").arg(a / 60).arg(a % 60, 2, 10, QChar('0')).arg(minutes >= 0 ? plus : minus);
}

}  // namespace

// The request is kept by value. The place text from the caller becomes the first search text.
WorldAtlasDialog::WorldAtlasDialog(const WorldAtlas& atlas, PlaceRequest request, Prompter& prompter, QWidget* parent)
    : QDialog(parent), atlas_(atlas), request_(std::move(request)), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("atlas.html#world-atlas"));
    setWindowTitle("World Atlas");
    search_ = new QLineEdit(request_.placeText, this);
    search_->setObjectName("searchEdit");
    search_->setAccessibleName("Place to find");
    search_->setPlaceholderText("Place, and to narrow: , region (or US state code) or , country");
    search_->setClearButtonEnabled(true);
    results_ = new QListWidget(this);
    results_->setAccessibleName("Places found");
    results_->setObjectName("resultList");
    results_->setMinimumSize(620, 260);
    count_ = new QLabel(this);
    count_->setObjectName("countLabel");
    detail_ = new QLabel(this);
    detail_->setObjectName("detailLabel");
    detail_->setWordWrap(true);
    detail_->setMinimumHeight(detail_->fontMetrics().lineSpacing() * 4);
    detail_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* attribution = new QLabel(
        "Places: GeoNames (geonames.org), CC BY 4.0. Time zones: the system's "
        "IANA time-zone database.",
        this);
    QFont small = attribution->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    attribution->setFont(small);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel("Find a place (older and other names too: Bombay, Constantinople, M\u00fcnchen):", this));
    layout->addWidget(search_);
    layout->addWidget(count_);
    layout->addWidget(results_, 1);
    layout->addWidget(detail_);
    layout->addSpacing(4);
    layout->addWidget(attribution);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &WorldAtlasDialog::Search);
    connect(results_, &QListWidget::currentRowChanged, this, &WorldAtlasDialog::ShowDetail);
    // A double click goes through the overridden accept, so it resolves the zone exactly as OK
    // does.
    connect(results_, &QListWidget::itemDoubleClicked, this, &WorldAtlasDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &WorldAtlasDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the list from the initial text before the dialog is shown.
    Search();
    search_->setFocus();
}

// matches_ is replaced before the list is cleared and refilled. Any ShowDetail that the list's
// signals trigger in between checks its row against the new matches.
void WorldAtlasDialog::Search() {
    matches_ = atlas_.Search(search_->text().toStdString(), kRowLimit);
    results_->clear();
    for (const WorldMatch& m : matches_) {
        const WorldPlace& p = atlas_.place(m.index);
        results_->addItem(QString::fromStdString(MatchText(p, m)));
    }
    // The count line has four cases: blank text, no match, the row limit reached, or a plain
    // count. Exactly kRowLimit matches is already reported as "the first" kRowLimit.
    if (search_->text().trimmed().isEmpty()) {
        count_->setText("Type the first letters of a place.");
    } else if (matches_.empty()) {
        count_->setText("No place found. Check the spelling, or leave out the part after the comma.");
    } else if (matches_.size() >= kRowLimit) {
        count_->setText(QString("The first %1 places: that exact name first, then the largest. Type more to "
                                "narrow.")
                            .arg(kRowLimit));
    } else {
        count_->setText(matches_.size() == 1
                            ? QString("1 place")
                            : QString("%1 places: that exact name first, then the largest").arg(matches_.size()));
    }
    // Selecting row 0 may already call ShowDetail through currentRowChanged. The explicit call
    // also covers an empty list and a row that stayed 0.
    if (!matches_.empty()) results_->setCurrentRow(0);
    ShowDetail();
}

// The row check covers no selection (-1) and a row that matches_ no longer holds; both clear the
// detail.
void WorldAtlasDialog::ShowDetail() {
    const int row = results_->currentRow();
    if (row < 0 || row >= static_cast<int>(matches_.size())) {
        detail_->clear();
        return;
    }
    const WorldPlace& p = atlas_.place(matches_[static_cast<size_t>(row)].index);
    const WorldMatch& m = matches_[static_cast<size_t>(row)];
    // Latitude is stored north positive and longitude west positive, so the longitude is negated
    // to print E for east. A population of 8804190 is shown as "8,804,190"; a population of 0 is
    // shown as "unknown".
    QString text = QString("%1 · %2 %3 · %4 · population %5 · GeoNames id %6")
                       .arg(QString::fromStdString(MatchText(p, m)), Angle(p.latitude, 'N', 'S'),
                            Angle(-p.longitude, 'E', 'W'),
                            QString::fromUtf8(p.zoneId.data(), static_cast<int>(p.zoneId.size())),
                            p.population > 0 ? QLocale(QLocale::English).toString(static_cast<qlonglong>(p.population))
                                             : QString("unknown"))
                       .arg(p.id);
    // The zone here is resolved without any prompt. The repeated-hour question is asked only on
    // OK.
    if (request_.hasDate) {
        const ZoneResolution r = ResolveZone(std::string(p.zoneId), request_.year, request_.month, request_.day,
                                             request_.hour, request_.minute, request_.second, p.longitude);
        // Day, short month, four-digit year and a zero-padded clock: 5 March 987, 7:05 becomes "5
        // Mar 0987, 07:05".
        const QString when = QString("%1 %2 %3, %4:%5")
                                 .arg(request_.day)
                                 .arg(QLocale(QLocale::English).monthName(request_.month, QLocale::ShortFormat))
                                 .arg(request_.year, 4, 10, QChar('0'))
                                 .arg(request_.hour, 2, 10, QChar('0'))
                                 .arg(request_.minute, 2, 10, QChar('0'));
        text += "\nZone on " + when + ": " + QString::fromStdString(ResolutionSummary(r));
    } else {
        text += "\nThe zone is taken at the present moment, with daylight saving if it is in force.";
    }
    detail_->setText(text);
}

// Without a valid row, OK does nothing and the dialog stays open.
void WorldAtlasDialog::accept() {
    const int row = results_->currentRow();
    if (row < 0 || row >= static_cast<int>(matches_.size())) return;
    const WorldPlace& p = atlas_.place(matches_[static_cast<size_t>(row)].index);
    // This may ask about a repeated hour or report a skipped one before the answer is built.
    const ZoneResolution zone = ResolveForRequest(prompter_, p, request_);
    if (!zone.found) {
        Inform(prompter_, "The time zone " + QString::fromStdString(std::string(p.zoneId)) +
                              " is not in this system's time-zone database.");
        return;
    }
    // answer_ is set before QDialog::accept ends exec, so the caller reads it after Accepted.
    answer_ = AnswerOf(p, zone);
    QDialog::accept();
}

}  // namespace vantaro
