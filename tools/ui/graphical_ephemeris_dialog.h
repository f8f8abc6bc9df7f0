#pragma once

// GraphicalEphemerisDialog: the graphical ephemeris.  One year of transit tracks from a
// start date, in five modes and two orientations, drawn from tracks that
// are computed once per start date and layout and kept for every repaint
// and activation; "Print" prints the page of the chosen orientation; "Copy"
// and "Save" take the picture of the plot.  It reads a copy of the natal
// chart and never changes the document; the ten track colours come in and
// go out as plain values ("GEColors" of the settings is the caller's).

#include <QDialog>
#include <QWidget>

#include "base/prompter.h"
#include "chart/chart_record.h"
#include "tools/graphical_ephemeris.h"
#include "tools/ui/print_dialogs.h"

class QComboBox;
class QRadioButton;

namespace vantaro {

class DateFields;
class SettingsStore;

// "GEColors" of the settings, by its row of the settings table: used only
// when it holds all 40 bytes, else the colours stay as `fallback`.
GeColors LoadGeColors(const SettingsStore& store, const GeColors& fallback);
void SaveGeColors(SettingsStore& store, const GeColors& colors);

class GraphicalEphemerisDialog;

// The plot: the dialog's page of 582 x 444 pixels, scaled to the widget.
class GePlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit GePlotWidget(GraphicalEphemerisDialog& dialog, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GraphicalEphemerisDialog& dialog_;
};

class GraphicalEphemerisDialog : public QDialog {
    Q_OBJECT
public:
    GraphicalEphemerisDialog(const ChartRecord& natal, const GeColors& colors, const CivilDate& today,
                             Prompter& prompts, PrintDialogs& printDialogs, QWidget* parent = nullptr);

    const GeColors& colors() const { return colors_; }
    int mode() const;
    GeLayout screenLayout() const;
    // How often the tracks were computed (repaints reuse them).
    int trackComputations() const { return trackComputations_; }
    QImage plotImage();
    // Draws the screen plot of the current start date, mode and orientation.
    void paintPlot(DrawingSurface& surface);

    DateFields* dateFields() const { return date_; }

public slots:
    void go();
    void print();
    void copy();
    void save();
    void restoreDefaultColors();
    void chooseColor(int body);

private:
    const GeTracks& Tracks(GeLayout layout);

    ChartRecord natal_;
    GeColors colors_;
    Prompter& prompts_;
    PrintDialogs& printDialogs_;
    DateFields* date_ = nullptr;
    CivilDate start_;
    QComboBox* mode_ = nullptr;
    QRadioButton* horizontal_ = nullptr;
    QRadioButton* vertical_ = nullptr;
    QComboBox* colorList_ = nullptr;
    GePlotWidget* plot_ = nullptr;
    GeTracks screenTracks_;
    GeTracks printTracks_;
    int trackComputations_ = 0;
};

}  // namespace vantaro
