#include "tools/ui/prefs_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/prompt_text.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {

namespace {

// The colour buttons in the order they are shown, with the field each one
// edits: Strong, Weak, Malefic, Combust.
constexpr const char* kColorNames[4] = {"Strong", "Weak", "Malefic", "Combust"};

Rgb& ColorField(PreferencesValues& values, int which) {
    switch (which) {
        case 0: return values.strongColor;
        case 1: return values.weakColor;
        case 2: return values.maleficColor;
        default: return values.combustColor;
    }
}

// A filled rectangle in one colour beside its button.
class ColorSwatch : public QWidget {
public:
    explicit ColorSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(24, 18); }
    void SetColor(Rgb color) {
        color_ = QColor(color.red, color.green, color.blue);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor color_;
};

QRadioButton* Radio(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QCheckBox* Check(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A frame around a pair of exclusive choices.
QGroupBox* Pair(QRadioButton* first, QRadioButton* second, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

}  // namespace

CPrefsDlg::CPrefsDlg(const PreferencesValues& values, Prompter& prompter, QWidget* parent)
    : QDialog(parent), given_(values), values_(values), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("preferences.html"));
    setWindowTitle(tr("Preferences"));

    auto* ayanamshaBox = new QGroupBox(tr("Ayanamsha"), this);
    auto* ayanamshaLayout = new QGridLayout(ayanamshaBox);
    ayanamshaGroup_ = new QButtonGroup(this);
    const char* const kinds[7] = {"Lahiri", "Fagen", "K.P.", "Raman", "Yukestwar", "Trop (None)", "Custom"};
    for (int kind = 1; kind <= 7; ++kind) {
        auto* button = new QRadioButton(QString::fromLatin1(kinds[kind - 1]), ayanamshaBox);
        button->setObjectName(QStringLiteral("ayanamsha%1").arg(kind));
        ayanamshaGroup_->addButton(button, kind);
        ayanamshaLayout->addWidget(button, kind - 1, 0);
    }
    custom_ = new QLineEdit(ayanamshaBox);
    custom_->setObjectName(QStringLiteral("custom"));
    custom_->setAccessibleName(tr("Custom ayanamsha"));
    custom_->setMaxLength(kCustomAyanamshaChars);
    custom_->setToolTip(tr("Degrees and minutes, 00:00 to %1:59").arg(kMaxCustomDegrees));
    custom_->setFixedWidth(custom_->fontMetrics().horizontalAdvance(QStringLiteral("000:000")) + 8);
    ayanamshaLayout->addWidget(custom_, 6, 1);

    meanNode_ = Radio(tr("Mean Node"), "meanNode", this);
    trueNode_ = Radio(tr("True Node"), "trueNode", this);
    year360_ = Radio(tr("360 Day Year"), "year360", this);
    year36525_ = Radio(tr("365.25 Day Year"), "year36525", this);
    english_ = Radio(tr("English"), "english", this);
    sanskrit_ = Radio(tr("Sanskrit"), "sanskrit", this);
    parivrittiHora_ = Check(tr("Parivritti D Hora"), "parivrittiHora", this);
    iyerDivisionals_ = Check(tr("Iyer Divisionals"), "iyerDivisionals", this);
    node7thAspect_ = Check(tr("Node 7th Aspect"), "node7thAspect", this);

    // The ephemeris: the program's own series, or the Swiss Ephemeris with
    // its data files; the entries' order is the setting's codes 0 and 1.
    auto* ephemerisBox = new QGroupBox(tr("Ephemeris"), this);
    auto* ephemerisLayout = new QVBoxLayout(ephemerisBox);
    ephemeris_ = new QComboBox(ephemerisBox);
    ephemeris_->setObjectName(QStringLiteral("ephemeris"));
    ephemeris_->setAccessibleName(tr("Ephemeris"));
    ephemeris_->addItem(tr("Classic"));
    ephemeris_->addItem(tr("Precise (Swiss Ephemeris)"));
    ephemeris_->setToolTip(tr("Classic: the program's own series.  Precise: the Swiss Ephemeris library "
                              "and the data files of the Debian package swe-standard-data."));
    ephemerisLayout->addWidget(ephemeris_);

    auto* middle = new QVBoxLayout;
    middle->addWidget(ephemerisBox);
    middle->addWidget(Pair(meanNode_, trueNode_, this));
    middle->addWidget(Pair(year360_, year36525_, this));
    middle->addWidget(Pair(english_, sanskrit_, this));
    middle->addWidget(parivrittiHora_);
    middle->addWidget(iyerDivisionals_);
    middle->addWidget(node7thAspect_);
    middle->addStretch();

    auto* colorBox = new QGroupBox(tr("SA Colors"), this);
    auto* colorLayout = new QGridLayout(colorBox);
    for (int which = 0; which < 4; ++which) {
        auto* button = new QPushButton(tr(kColorNames[which]), colorBox);
        button->setObjectName(QString::fromLatin1(kColorNames[which]).toLower());
        auto* swatch = new ColorSwatch(colorBox);
        swatches_[static_cast<size_t>(which)] = swatch;
        colorLayout->addWidget(button, which, 0);
        colorLayout->addWidget(swatch, which, 1);
        connect(button, &QPushButton::clicked, this, [this, which] { ChooseColor(which); });
    }

    auto* saDefaults = new QPushButton(tr("SA Defaults"), this);
    saDefaults->setObjectName(QStringLiteral("saDefaults"));
    saDefaults->setAutoDefault(false);
    connect(saDefaults, &QPushButton::clicked, this, &CPrefsDlg::SaDefaults);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrefsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrefsDlg::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(colorBox);
    right->addWidget(saDefaults);
    right->addStretch();
    right->addWidget(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ayanamshaBox, 0, Qt::AlignTop);
    layout->addLayout(middle);
    layout->addLayout(right);

    ShowValues();
    custom_->setText(QString::fromStdString(CustomAyanamshaText(values_.ayanamshaOffset)));
}

void CPrefsDlg::ShowValues() {
    ayanamshaGroup_->button(AyanamshaChoice(values_.ayanamsha))->setChecked(true);
    (values_.meanNode ? meanNode_ : trueNode_)->setChecked(true);
    (values_.dashaYear == kDashaYear360 ? year360_ : year36525_)->setChecked(true);
    (values_.language == kLanguageEnglish ? english_ : sanskrit_)->setChecked(true);
    parivrittiHora_->setChecked(values_.parivrittiHora);
    iyerDivisionals_->setChecked(values_.iyerDivisionals);
    node7thAspect_->setChecked(values_.node7thAspect);
    ephemeris_->setCurrentIndex(values_.ephemeris == kPreciseEphemeris ? 1 : 0);
    ShowSwatches();
}

void CPrefsDlg::ShowSwatches() {
    for (int which = 0; which < 4; ++which) {
        static_cast<ColorSwatch*>(swatches_[static_cast<size_t>(which)])->SetColor(ColorField(values_, which));
    }
}

void CPrefsDlg::ChooseColor(int which) {
    Rgb& field = ColorField(values_, which);
    const std::optional<RgbColor> chosen = prompter_.ChooseColor(RgbColor{field.red, field.green, field.blue});
    if (!chosen) return;
    field = Rgb{chosen->red, chosen->green, chosen->blue};
    ShowSwatches();
}

// The Systems Approach's own settings; the language, the colours and the
// text of the custom field stay as they are (OK reads the custom value from
// that text).
void CPrefsDlg::SaDefaults() {
    const PreferencesValues defaults = WithSaDefaults(values_);
    ayanamshaGroup_->button(defaults.ayanamsha)->setChecked(true);
    (defaults.meanNode ? meanNode_ : trueNode_)->setChecked(true);
    (defaults.dashaYear == kDashaYear360 ? year360_ : year36525_)->setChecked(true);
    parivrittiHora_->setChecked(defaults.parivrittiHora);
    iyerDivisionals_->setChecked(defaults.iyerDivisionals);
    node7thAspect_->setChecked(defaults.node7thAspect);
}

void CPrefsDlg::accept() {
    const std::optional<int> offset = ParseCustomAyanamsha(custom_->text().toStdString());
    if (!offset) {
        Warn(prompter_, tr("Illegal Custom Value"), windowTitle());
        custom_->setFocus();
        custom_->selectAll();
        return;
    }
    const int ephemeris = ephemeris_->currentIndex() == 1 ? kPreciseEphemeris : kClassicEphemeris;
    // The precise ephemeris is never taken without its data files: the
    // charts would have nothing to be cast with.
    if (ephemeris == kPreciseEphemeris) {
        if (const auto problem = PreciseEphemerisProblem()) {
            Warn(prompter_, QString::fromStdString(*problem), windowTitle());
            ephemeris_->setFocus();
            return;
        }
    }
    values_.ephemeris = ephemeris;
    values_.ayanamsha = ayanamshaGroup_->checkedId() > 0 ? ayanamshaGroup_->checkedId() : 1;
    values_.ayanamshaOffset = *offset;
    values_.meanNode = meanNode_->isChecked();
    values_.dashaYear = year360_->isChecked() ? kDashaYear360 : kDashaYear36525;
    values_.language = english_->isChecked() ? kLanguageEnglish : kLanguageSanskrit;
    values_.parivrittiHora = parivrittiHora_->isChecked();
    values_.iyerDivisionals = iyerDivisionals_->isChecked();
    values_.node7thAspect = node7thAspect_->isChecked();
    QDialog::accept();
}

}  // namespace vantaro
