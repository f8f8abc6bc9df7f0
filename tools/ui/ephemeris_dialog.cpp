#include "tools/ui/ephemeris_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/list_name.h"
#include "base/ui/prompt_text.h"
#include "base/ui/screen_fit.h"
#include "display/ui/qpainter_surface.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "tools/ephemeris_print.h"
#include "tools/ephemeris_table.h"
#include "tools/ui/tool_print.h"

namespace vantaro {

EphemerisDialog::EphemerisDialog(const DefaultLocation& location, const ChartSettings& settings, const CivilDate& today,
                                 Prompter& prompts, PrintDialogs& printDialogs, LocationEditor changeLocation,
                                 QWidget* parent)
    : QDialog(parent),
      location_(location),
      settings_(settings),
      prompts_(prompts),
      printDialogs_(printDialogs),
      editor_(std::move(changeLocation)) {
    setProperty("helpTopic", QStringLiteral("ephemeris.html"));
    setWindowTitle(QStringLiteral("Ephemeris"));
    auto* top = new QHBoxLayout;
    date_ = new DateFields(this);
    date_->setDate(today);
    top->addWidget(date_);
    step_ = new QComboBox(this);
    step_->setObjectName(QStringLiteral("step"));
    NameList(step_, QStringLiteral("Step"));
    step_->addItems(
        {QStringLiteral("Daily"), QStringLiteral("Weekly"), QStringLiteral("Monthly"), QStringLiteral("Yearly")});
    top->addWidget(step_);
    auto* goButton = new QPushButton(QStringLiteral("Go"), this);
    goButton->setObjectName(QStringLiteral("go"));
    goButton->setDefault(true);
    auto* printButton = new QPushButton(QStringLiteral("Print"), this);
    printButton->setObjectName(QStringLiteral("print"));
    auto* locationButton = new QPushButton(QStringLiteral("Change Loc"), this);
    locationButton->setObjectName(QStringLiteral("changeLoc"));
    locationButton->setEnabled(static_cast<bool>(editor_));
    top->addWidget(goButton);
    top->addWidget(printButton);
    top->addWidget(locationButton);
    top->addStretch();

    list_ = new QPlainTextEdit(this);
    list_->setObjectName(QStringLiteral("list"));
    list_->setAccessibleName(QStringLiteral("Ephemeris table"));
    list_->setReadOnly(true);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(InstalledFace("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(9);
    list_->setFont(font);
    // The window's colour, not the grey of a read-only field.
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    list_->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_);
    ResizeOnScreen(*this, QSize(760, 420));

    connect(goButton, &QPushButton::clicked, this, &EphemerisDialog::go);
    connect(printButton, &QPushButton::clicked, this, &EphemerisDialog::print);
    connect(locationButton, &QPushButton::clicked, this, &EphemerisDialog::changeLocation);
}

QString EphemerisDialog::listText() const { return list_->toPlainText(); }

void EphemerisDialog::go() {
    date_->commit();
    if (EntryField* refused = date_->refused()) {
        Warn(prompts_, refused->refusal(), windowTitle());
        refused->focusForCorrection();
        return;
    }
    const CivilDate start = date_->date();
    const auto step = static_cast<EphemerisStep>(step_->currentIndex());
    const std::vector<EphemerisRow> rows = ComputeEphemeris(start, step, location_, settings_);
    lines_ = EphemerisLines(
        rows, settings_.language, ToolTimeText(0, 0, 0), location_.defaultZoneName,
        [](const CivilDate& d) { return ToolDateText(d); }, EphemerisSettingsText(settings_));
    QString text;
    for (const std::string& line : lines_) text += QString::fromStdString(line) + QLatin1Char('\n');
    list_->setPlainText(text);
}

void EphemerisDialog::print() {
    if (lines_.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!printDialogs_.ChoosePrinter(this, printer)) return;
    if (!PrintToolPage(printer, QStringLiteral("Ephemeris"),
                       [this](DrawingSurface& surface) { DrawEphemerisPrint(surface, lines_); })) {
        Warn(prompts_, PrintFailedMessage(printer), windowTitle());
    }
}

void EphemerisDialog::changeLocation() {
    if (!editor_) return;
    DefaultLocation edited = location_;
    if (editor_(this, edited)) location_ = edited;
}

}  // namespace vantaro
