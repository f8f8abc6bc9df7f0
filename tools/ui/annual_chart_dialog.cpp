#include "tools/ui/annual_chart_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "base/ui/prompt_text.h"
#include "entry/ui/entry_field.h"

namespace vantaro {
namespace {

constexpr int kLastYear = 2400;

// "77E13 28N40" of a place in arc-minutes, west and north positive.
QString Coordinates(int longitude, int latitude) {
    const int lon = std::abs(longitude);
    const int lat = std::abs(latitude);
    return QStringLiteral("%1%2%3 %4%5%6")
        .arg(lon / 60)
        .arg(longitude < 0 ? QLatin1Char('E') : QLatin1Char('W'))
        .arg(lon % 60, 2, 10, QLatin1Char('0'))
        .arg(lat / 60)
        .arg(latitude < 0 ? QLatin1Char('S') : QLatin1Char('N'))
        .arg(lat % 60, 2, 10, QLatin1Char('0'));
}

QString PlaceText(const std::string& name, int longitude, int latitude) {
    const QString n = QString::fromStdString(name);
    return (n.isEmpty() ? QString() : n + QStringLiteral("  ")) + Coordinates(longitude, latitude);
}

}  // namespace

AnnualChartDialog::AnnualChartDialog(const ChartRecord& chart, int year, bool residenceIsDefault, Prompter& prompts,
                                     LocationEditor changeLocation, QWidget* parent)
    : QDialog(parent),
      chart_(chart),
      location_(chart),
      prompts_(prompts),
      editor_(std::move(changeLocation)),
      year_(new EntryField(tr("Year"), 4, chart.year, kLastYear, this)),
      birthPlace_(new QRadioButton(this)),
      other_(new QRadioButton(this)),
      otherText_(new QLabel(this)) {
    setProperty("helpTopic", QStringLiteral("annual-chart.html#chart"));
    setWindowTitle(tr("Annual Chart"));
    year_->setObjectName(QStringLiteral("year"));
    birthPlace_->setObjectName(QStringLiteral("birthPlace"));
    other_->setObjectName(QStringLiteral("residence"));
    birthPlace_->setAccessibleName(tr("Birth place"));
    other_->setAccessibleName(tr("Residence"));
    otherText_->setAccessibleName(tr("Residence place"));

    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(other_);
    otherRow->addWidget(otherText_, 1);
    auto* atlas = new QPushButton(tr("&Atlas..."), this);
    atlas->setObjectName(QStringLiteral("atlas"));
    atlas->setEnabled(static_cast<bool>(editor_));
    otherRow->addWidget(atlas);
    connect(atlas, &QPushButton::clicked, this, &AnnualChartDialog::changeLocation);

    auto* form = new QFormLayout;
    form->addRow(tr("&Year (%1-%2):").arg(chart.year).arg(kLastYear), year_);
    form->addRow(tr("Birth place:"), birthPlace_);
    form->addRow(tr("Residence:"), otherRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AnnualChartDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AnnualChartDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    year_->setNumber(year);
    (residenceIsDefault ? other_ : birthPlace_)->setChecked(true);
    ShowPlaces();
    year_->setFocus();
}

void AnnualChartDialog::ShowPlaces() {
    birthPlace_->setText(PlaceText(chart_.place, chart_.longitude, chart_.latitude));
    otherText_->setText(PlaceText(location_.defaultPlace, location_.defaultLongitude, location_.defaultLatitude));
}

void AnnualChartDialog::changeLocation() {
    if (!editor_) return;
    DefaultLocation edited = location_;
    if (editor_(this, edited)) {
        location_ = edited;
        other_->setChecked(true);
        ShowPlaces();
    }
}

int AnnualChartDialog::year() const { return year_->numberOr(chart_.year); }

Residence AnnualChartDialog::residence() const {
    if (birthPlace_->isChecked()) return {chart_.longitude, chart_.latitude, chart_.zoneOffset};
    return {location_.defaultLongitude, location_.defaultLatitude, location_.defaultZoneOffset};
}

std::string AnnualChartDialog::residenceName() const {
    return birthPlace_->isChecked() ? chart_.place : location_.defaultPlace;
}

void AnnualChartDialog::accept() {
    if (EntryField* refused = FirstRefused({year_})) {
        Warn(prompts_, refused->refusal(), windowTitle());
        refused->focusForCorrection();
        return;
    }
    QDialog::accept();
}

}  // namespace vantaro
