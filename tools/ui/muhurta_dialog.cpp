/*
 * Shows a chart cast for a moment set by six sliders, from year down to second, at a location that
 * can be changed, and saves that chart to a file. Each slider change goes through SetField, which
 * applies it to moment_, brings every slider and value label back in step with the result, and
 * calls Recast. Recast computes chart_ and repaints the picture widget. The widget's paintEvent
 * scales the fixed page to the widget and has the dialog draw chart_ under a heading of the moment
 * and the place.
 */
#include "tools/ui/muhurta_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/prompt_text.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "tools/muhurta_drawing.h"
#include "tools/ui/tool_print.h"

namespace vantaro {
namespace {

// Indexed by field number, so the order must follow MuhurtaField. Each name is the row label and
// the accessible name, and in lower case it is the slider's object name.
const char* const kSliderNames[kMuhurtaFieldCount] = {"Year", "Month", "Day", "Hour", "Min", "Sec"};

}  // namespace

MuhurtaPictureWidget::MuhurtaPictureWidget(MuhurtaDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
    setObjectName(QStringLiteral("picture"));
    // The minimum size is the full page, so the widget is never smaller than the page it lays out.
    setMinimumSize(kMuhurtaPageWidth, kMuhurtaPageHeight);
}

QSize MuhurtaPictureWidget::sizeHint() const { return QSize(kMuhurtaPageWidth, kMuhurtaPageHeight); }

void MuhurtaPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget is filled with the base colour first, since the fitted page may not cover
    // all of it.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PaintLaidOut(painter, FitPage(LogicalPage{kMuhurtaPageWidth, kMuhurtaPageHeight, false}, width(), height()),
                 kMuhurtaPageWidth, kMuhurtaPageHeight,
                 [&](DrawingSurface& surface) { dialog_.paintPicture(surface); });
}

MuhurtaDialog::MuhurtaDialog(const DefaultLocation& location, const ChartSettings& settings, int chartStyle,
                             const ChartDisplay& display, const MuhurtaMoment& now, Prompter& prompts,
                             LocationEditor changeLocation, QWidget* parent)
    : QDialog(parent),
      location_(location),
      settings_(settings),
      chartStyle_(chartStyle),
      display_(display),
      prompts_(prompts),
      editor_(std::move(changeLocation)),
      moment_(now) {
    setProperty("helpTopic", QStringLiteral("muhurta.html"));
    setWindowTitle(QStringLiteral("Muhurta Tool"));
    // The year is held to 1900..2100 and the day is clamped before the sliders take their values
    // from moment_.
    moment_.year = std::clamp(moment_.year, 1900, 2100);
    moment_ = ClampMuhurtaDay(moment_);

    picture_ = new MuhurtaPictureWidget(*this, this);
    auto* grid = new QGridLayout;
    for (int f = 0; f < kMuhurtaFieldCount; ++f) {
        const auto field = static_cast<MuhurtaField>(f);
        const SliderRange range = MuhurtaSliderRange(field);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::fromUtf8(kSliderNames[f]).toLower());
        slider->setAccessibleName(QString::fromUtf8(kSliderNames[f]));
        slider->setRange(range.minimum, range.maximum);
        slider->setPageStep(range.pageStep);
        slider->setSingleStep(1);
        slider->setValue(MuhurtaFieldValue(moment_, field));
        auto* value = new QLabel(QString::number(MuhurtaFieldValue(moment_, field)), this);
        value->setMinimumWidth(40);
        grid->addWidget(new QLabel(QString::fromUtf8(kSliderNames[f]), this), f, 0);
        grid->addWidget(slider, f, 1);
        grid->addWidget(value, f, 2);
        sliders_[static_cast<size_t>(f)] = slider;
        values_[static_cast<size_t>(f)] = value;
        // Each slider's connection captures its own field, so all six share SetField.
        connect(slider, &QSlider::valueChanged, this, [this, field](int v) { SetField(field, v); });
    }
    auto* buttons = new QHBoxLayout;
    auto* saveButton = new QPushButton(QStringLiteral("Save Chart"), this);
    saveButton->setObjectName(QStringLiteral("saveChart"));
    auto* locationButton = new QPushButton(QStringLiteral("Change Loc"), this);
    locationButton->setObjectName(QStringLiteral("changeLoc"));
    locationButton->setEnabled(static_cast<bool>(editor_));
    buttons->addWidget(saveButton);
    buttons->addWidget(locationButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 1);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, &MuhurtaDialog::saveChart);
    connect(locationButton, &QPushButton::clicked, this, &MuhurtaDialog::changeLocation);
    // The first cast happens once the widgets exist, so paintPicture has a chart to draw.
    Recast();
}

void MuhurtaDialog::SetField(MuhurtaField field, int value) {
    // ApplySlider returns the whole new moment, so fields other than the one moved may change with
    // it.
    moment_ = ApplySlider(moment_, field, SliderAction::kTrack, value);
    // The day held within its month shows on its slider too.
    for (int f = 0; f < kMuhurtaFieldCount; ++f) {
        const int v = MuhurtaFieldValue(moment_, static_cast<MuhurtaField>(f));
        QSlider* slider = sliders_[static_cast<size_t>(f)];
        if (slider->value() != v) {
            // Blocking the slider's signals keeps this setValue from calling SetField again.
            const QSignalBlocker block(slider);
            slider->setValue(v);
        }
        values_[static_cast<size_t>(f)]->setText(QString::number(v));
    }
    Recast();
}

void MuhurtaDialog::Recast() {
    chart_ = ComputeMuhurta(moment_, location_, settings_);
    // repaint draws at once instead of waiting for a later pass of the event loop.
    picture_->repaint();
}

std::string MuhurtaDialog::heading() const {
    // CivilDate takes the month, day and year in that order.
    const std::string moment = ToolDateText(CivilDate{moment_.month, moment_.day, moment_.year}) + " " +
                               ToolTimeText(moment_.hour, moment_.minute, moment_.second);
    return MuhurtaHeading(moment, location_);
}

void MuhurtaDialog::paintPicture(DrawingSurface& surface) const {
    DrawMuhurta(surface, chart_, chartStyle_, display_, heading());
}

void MuhurtaDialog::saveChart() {
    FileChoice choice;
    choice.title = "Save Chart";
    choice.filters = "Save Chart (*.vto)";
    choice.preset = "Muhurta.vto";
    QString path = QString::fromStdString(prompts_.ChooseFileToSave(choice).path);
    if (path.isEmpty()) return;
    // A path typed without a suffix gets ".vto", and the base name of the final path becomes the
    // chart's name, so "plan" saves as "plan.vto" with the name "plan".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vto");
    const FileStatus status = SaveMuhurtaChart(path.toStdString(), QFileInfo(path).completeBaseName().toStdString(),
                                               chart_);
    if (!status.ok()) {
        // A failed save shows the status text under a fixed heading, and the dialog stays open.
        Warn(prompts_, QStringLiteral("Error opening file\n\n") + QString::fromStdString(status.Text()), windowTitle());
    }
}

void MuhurtaDialog::changeLocation() {
    if (!editor_) return;
    DefaultLocation edited = location_;
    // The editor gets a copy, so a cancel leaves the location, moment and chart untouched. After a
    // confirmed edit the day is clamped again and the chart is recast.
    if (!editor_(this, edited)) return;
    location_ = edited;
    moment_ = ClampMuhurtaDay(moment_);
    Recast();
}

}  // namespace vantaro
