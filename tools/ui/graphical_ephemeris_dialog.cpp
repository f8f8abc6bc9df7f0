#include "tools/ui/graphical_ephemeris_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/list_name.h"
#include "base/ui/prompt_text.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "document/ui/settings_store.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "reports/blocks/report_document.h"
#include "tools/graphical_ephemeris_drawing.h"
#include "tools/ui/tool_print.h"

namespace vantaro {
namespace {

const char* const kColorNames[kBodyCount] = {"Asc",     "Sun",   "Moon",   "Mars", "Mercury",
                                             "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};

}  // namespace

GeColors LoadGeColors(const SettingsStore& store, const GeColors& fallback) {
    const std::vector<uint8_t>& bytes = store.Read().graphicalEphemerisColors;
    return GeColorsFromBytes(bytes).value_or(fallback);
}

void SaveGeColors(SettingsStore& store, const GeColors& colors) {
    VantaroSettings settings;
    settings.graphicalEphemerisColors = GeColorsToBytes(colors);
    store.Write(setting::kGeColors, settings);
}

GePlotWidget::GePlotWidget(GraphicalEphemerisDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
    setObjectName(QStringLiteral("plot"));
    setMinimumSize(kGeScreenWidth, kGeScreenHeight);
}

QSize GePlotWidget::sizeHint() const { return QSize(kGeScreenWidth, kGeScreenHeight); }

void GePlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    PaintLaidOut(painter, FitPage(LogicalPage{kGeScreenWidth, kGeScreenHeight, false}, width(), height()),
                 kGeScreenWidth, kGeScreenHeight, [&](DrawingSurface& surface) { dialog_.paintPlot(surface); });
}

GraphicalEphemerisDialog::GraphicalEphemerisDialog(const ChartRecord& natal, const GeColors& colors,
                                                   const CivilDate& today, Prompter& prompts,
                                                   PrintDialogs& printDialogs, QWidget* parent)
    : QDialog(parent), natal_(natal), colors_(colors), prompts_(prompts), printDialogs_(printDialogs) {
    setProperty("helpTopic", QStringLiteral("graphical-ephemeris.html"));
    setWindowTitle(QStringLiteral("Graphical Ephemeris"));
    plot_ = new GePlotWidget(*this, this);

    auto* controls = new QVBoxLayout;
    auto* dateRow = new QHBoxLayout;
    date_ = new DateFields(this);
    date_->setDate(today);
    dateRow->addWidget(date_);
    controls->addLayout(dateRow);
    auto* goButton = new QPushButton(QStringLiteral("GO"), this);
    goButton->setObjectName(QStringLiteral("go"));
    goButton->setDefault(true);
    controls->addWidget(goButton);
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("mode"));
    NameList(mode_, QStringLiteral("Mode"));
    for (int m = 0; m < kGeModeCount; ++m) mode_->addItem(QString::fromUtf8(GraphicalEphemerisMode(m).listText));
    controls->addWidget(mode_);
    horizontal_ = new QRadioButton(QStringLiteral("Horizontal Chart"), this);
    horizontal_->setObjectName(QStringLiteral("horizontal"));
    vertical_ = new QRadioButton(QStringLiteral("Vertical Chart"), this);
    vertical_->setObjectName(QStringLiteral("vertical"));
    horizontal_->setChecked(true);
    controls->addWidget(horizontal_);
    controls->addWidget(vertical_);
    auto* colorBox = new QGroupBox(QStringLiteral("Planet Colors"), this);
    auto* colorLayout = new QVBoxLayout(colorBox);
    colorList_ = new QComboBox(colorBox);
    colorList_->setObjectName(QStringLiteral("colors"));
    NameList(colorList_, QStringLiteral("Planet colour"));
    for (const char* name : kColorNames) colorList_->addItem(QString::fromUtf8(name));
    auto* defaultButton = new QPushButton(QStringLiteral("Default"), colorBox);
    defaultButton->setObjectName(QStringLiteral("default"));
    colorLayout->addWidget(colorList_);
    colorLayout->addWidget(defaultButton);
    controls->addWidget(colorBox);
    auto* printButton = new QPushButton(QStringLiteral("Print"), this);
    printButton->setObjectName(QStringLiteral("print"));
    auto* copyButton = new QPushButton(QStringLiteral("Copy"), this);
    copyButton->setObjectName(QStringLiteral("copy"));
    auto* saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("save"));
    controls->addWidget(printButton);
    controls->addWidget(copyButton);
    controls->addWidget(saveButton);
    controls->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(plot_, 1);
    layout->addLayout(controls);

    start_ = date_->date();
    connect(goButton, &QPushButton::clicked, this, &GraphicalEphemerisDialog::go);
    connect(mode_, &QComboBox::currentIndexChanged, plot_, qOverload<>(&QWidget::update));
    connect(horizontal_, &QRadioButton::toggled, plot_, qOverload<>(&QWidget::update));
    connect(colorList_, &QComboBox::activated, this, &GraphicalEphemerisDialog::chooseColor);
    connect(defaultButton, &QPushButton::clicked, this, &GraphicalEphemerisDialog::restoreDefaultColors);
    connect(printButton, &QPushButton::clicked, this, &GraphicalEphemerisDialog::print);
    connect(copyButton, &QPushButton::clicked, this, &GraphicalEphemerisDialog::copy);
    connect(saveButton, &QPushButton::clicked, this, &GraphicalEphemerisDialog::save);
}

int GraphicalEphemerisDialog::mode() const { return mode_->currentIndex(); }

GeLayout GraphicalEphemerisDialog::screenLayout() const {
    return vertical_->isChecked() ? GeLayout::kScreenVertical : GeLayout::kScreenHorizontal;
}

const GeTracks& GraphicalEphemerisDialog::Tracks(GeLayout layout) {
    GeTracks& tracks = IsPrintLayout(layout) ? printTracks_ : screenTracks_;
    const GeTrackSpec sampling = TrackSpecOf(layout);
    if (!TracksMatch(tracks, start_, sampling, natal_)) {
        tracks = ComputeGeTracks(start_, sampling, natal_);
        ++trackComputations_;
    }
    return tracks;
}

void GraphicalEphemerisDialog::paintPlot(DrawingSurface& surface) {
    const GeLayout layout = screenLayout();
    DrawGraphicalEphemerisScreen(surface, layout,
                                 GePlot{Tracks(layout), mode(), natal_.positions, natal_.language, colors_});
}

void GraphicalEphemerisDialog::go() {
    date_->commit();
    if (EntryField* refused = date_->refused()) {
        Warn(prompts_, refused->refusal(), windowTitle());
        refused->focusForCorrection();
        return;
    }
    start_ = date_->date();
    plot_->update();
}

QImage GraphicalEphemerisDialog::plotImage() { return plot_->grab().toImage(); }

void GraphicalEphemerisDialog::print() {
    const GeLayout layout = vertical_->isChecked() ? GeLayout::kPrintVertical : GeLayout::kPrintHorizontal;
    QPrinter printer(QPrinter::HighResolution);
    if (!printDialogs_.ChoosePrinter(this, printer)) return;
    const GePlot plot{Tracks(layout), mode(), natal_.positions, natal_.language, colors_};
    ReportDocument doc{natal_};
    doc.formatDate = [](const CivilDate& d) { return ToolDateText(d); };
    doc.formatDateTime = [](const CivilDate& d, int hour, int minute, int second) {
        return ToolDateText(d) + " " + ToolTimeText(hour, minute, second);
    };
    const std::string startText = ToolDateText(start_);
    if (!PrintToolPage(printer, QStringLiteral("Graphical Ephemeris"), [&](DrawingSurface& surface) {
            surface.SetFont(FontSpec{"Tahoma", 200, kNormalWeight});
            DrawGraphicalEphemerisPrint(surface, layout, plot, doc, startText);
        })) {
        Warn(prompts_, PrintFailedMessage(printer), windowTitle());
    }
}

void GraphicalEphemerisDialog::copy() { QApplication::clipboard()->setImage(plotImage()); }

void GraphicalEphemerisDialog::save() {
    FileChoice choice;
    choice.title = "Save";
    choice.filters = "PNG image (*.png);;Bitmap (*.bmp);;JPEG image (*.jpg *.jpeg)";
    choice.preset = "Ephemeris.png";
    const QString chosen = QString::fromStdString(prompts_.ChooseFileToSave(choice).path);
    if (chosen.isEmpty()) return;
    const QString* name = &chosen;
    // Made whole in memory, then written through the atomic writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray());
    writer.setFormat(QFileInfo(*name).suffix().toLower().toLatin1());
    if (writer.format().isEmpty()) writer.setFormat("png");
    QString problem;
    if (!writer.write(plotImage())) {
        problem = writer.errorString();
    } else {
        buffer.close();
        problem = QString::fromStdString(WriteWholeFile(QFile::encodeName(*name).toStdString(), bytes));
    }
    if (!problem.isEmpty()) {
        Warn(prompts_, QStringLiteral("The picture could not be saved to \"%1\": %2").arg(*name, problem),
             windowTitle());
    }
}

void GraphicalEphemerisDialog::restoreDefaultColors() {
    colors_ = DefaultGeColors();
    plot_->update();
}

void GraphicalEphemerisDialog::chooseColor(int body) {
    if (body < 0 || body >= kBodyCount) return;
    Rgb& color = colors_[static_cast<size_t>(body)];
    const std::optional<RgbColor> chosen = prompts_.ChooseColor(RgbColor{color.red, color.green, color.blue});
    if (!chosen) return;
    color = Rgb{chosen->red, chosen->green, chosen->blue};
    plot_->update();
}

}  // namespace vantaro
