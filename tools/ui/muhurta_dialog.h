#pragma once

// MuhurtaDialog: the muhurta tool.  Six sliders set the moment (year, month,
// day, hour, minute, second); each change casts the chart of that moment at
// the tool's location and draws it at once, with the heading line and the
// running Vimshottari lords.  "Save Chart" writes the moment as a chart
// file.  It takes copies of the default location, the settings and the
// display choices and never changes the document.

#include <QDialog>
#include <QWidget>
#include <array>

#include "base/prompter.h"
#include "display/chart_drawer.h"
#include "tools/muhurta.h"
#include "tools/ui/ephemeris_dialog.h"

class QSlider;
class QLabel;

namespace vantaro {

class MuhurtaDialog;

class MuhurtaPictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit MuhurtaPictureWidget(MuhurtaDialog& dialog, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MuhurtaDialog& dialog_;
};

class MuhurtaDialog : public QDialog {
    Q_OBJECT
public:
    // `now` is the local clock moment that fills the sliders (its year held
    // within 1900..2100); chartStyle 1..4 and `display` (colour choice and
    // analysis colours) are those of the document.
    MuhurtaDialog(const DefaultLocation& location, const ChartSettings& settings, int chartStyle,
                  const ChartDisplay& display, const MuhurtaMoment& now, Prompter& prompts,
                  LocationEditor changeLocation = {}, QWidget* parent = nullptr);

    const MuhurtaMoment& moment() const { return moment_; }
    const MuhurtaChart& chart() const { return chart_; }
    QSlider* slider(MuhurtaField field) const { return sliders_[static_cast<size_t>(field)]; }
    std::string heading() const;
    void paintPicture(DrawingSurface& surface) const;

public slots:
    void saveChart();
    void changeLocation();

private:
    void SetField(MuhurtaField field, int value);
    void Recast();

    DefaultLocation location_;
    ChartSettings settings_;
    int chartStyle_;
    ChartDisplay display_;
    Prompter& prompts_;
    LocationEditor editor_;
    MuhurtaMoment moment_;
    MuhurtaChart chart_;
    std::array<QSlider*, kMuhurtaFieldCount> sliders_{};
    std::array<QLabel*, kMuhurtaFieldCount> values_{};
    MuhurtaPictureWidget* picture_ = nullptr;
};

}  // namespace vantaro
