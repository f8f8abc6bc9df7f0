#pragma once

// Annual Chart: the year whose annual chart the page shows and the
// residence it is cast for (the default location or the birth place, or
// another chosen with the atlas button).  On OK the dialog hands back the
// year and the residence; the caller shows the annual chart page.

#include <QDialog>

#include "analysis/varshaphala.h"
#include "base/prompter.h"
#include "chart/chart_record.h"
#include "tools/ui/ephemeris_dialog.h"

class QLabel;
class QRadioButton;

namespace vantaro {

class EntryField;

class AnnualChartDialog : public QDialog {
    Q_OBJECT
public:
    // `chart` gives the birth year (the first year accepted) and the birth
    // place; `year` fills the year field; `residenceIsDefault` chooses the
    // default location over the birth place at the start.  Without an editor
    // the atlas button is disabled.
    AnnualChartDialog(const ChartRecord& chart, int year, bool residenceIsDefault, Prompter& prompts,
                      LocationEditor changeLocation = {}, QWidget* parent = nullptr);

    int year() const;
    Residence residence() const;
    // The place name of the residence, for the page's title.
    std::string residenceName() const;

    EntryField* yearField() const { return year_; }
    QRadioButton* birthPlaceButton() const { return birthPlace_; }
    QRadioButton* otherPlaceButton() const { return other_; }

public slots:
    void accept() override;
    void changeLocation();

private:
    void ShowPlaces();

    ChartRecord chart_;
    DefaultLocation location_;
    Prompter& prompts_;
    LocationEditor editor_;
    EntryField* year_;
    QRadioButton* birthPlace_;
    QRadioButton* other_;
    QLabel* otherText_;
};

}  // namespace vantaro
