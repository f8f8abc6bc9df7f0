/*
 * Builds and runs the preferences dialog, editing the copy `values_` while `given_` keeps what it
 * was handed. The constructor lays out three columns: the ayanamsha grid (seven buttons, the
 * custom field, the whole catalogue in a list, the user-defined epoch and value), the ephemeris
 * with the node, dasha year, language and option choices, and the colour buttons with OK and
 * Cancel. ShowValues and ShowUserAyanamsha then fill every widget from `values_`. ListChosen and
 * KindChecked keep the list and the seven buttons showing one choice, and both end in
 * FollowChoice. Colour picks are written into `values_` at once; accept checks the fields in turn
 * and only then copies every widget back into `values_` before closing.
 */
#include "tools/ui/prefs_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cmath>

#include "base/ui/list_name.h"
#include "base/ui/prompt_text.h"
#include "chart/dasha.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"

namespace vantaro {

namespace {

// The colour buttons in the order they are shown, with the field each one
// edits: Strong, Weak, Malefic, Combust.
constexpr const char* kColorNames[4] = {"Strong", "Weak", "Malefic", "Combust"};

// Maps a button's place (0..3) to its index in `values.colors`: Strong edits colors[2], Weak
// colors[1], Malefic colors[3], Combust colors[4]; `which` must be 0..3, as the loops over the
// four buttons give it.
Rgb& ColorField(PreferencesValues& values, int which) {
    constexpr size_t kStatusOf[4] = {2, 1, 3, 4};  // the analysis colours' statuses
    return values.colors[kStatusOf[which]];
}

// A filled rectangle in one colour beside its button.
class ColorSwatch : public QWidget {
public:
    // A fixed 24 by 18 pixel box, so the layout never stretches it.
    explicit ColorSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(24, 18); }
    // update() only schedules a repaint; the new colour appears at the next paintEvent.
    void SetColor(Rgb color) {
        color_ = QColor(color.red, color.green, color.blue);
        update();
    }

protected:
    // Fills the whole rectangle, then outlines it in the palette's text colour; shrinking the
    // rectangle by one on the right and bottom keeps the one-pixel outline inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor color_;
};

// The user-defined ayanamsha's value in whole degrees, minutes and
// seconds (rounded to the second) and back.
struct Dms {
    int degrees;
    int minutes;
    int seconds;
};
// The sign is dropped, the value is rounded to the nearest second, and whole circles are removed.
// For example 23.8575 degrees is 85887 seconds, giving 23°, 85887/60 % 60 = 51' and 85887 % 60 =
// 27"; a value just under 360 rounds up to 1296000 seconds and wraps to 0°0'0".
Dms DmsOf(double degrees) {
    long total = std::lround(std::fabs(degrees) * 3600.0);
    total %= 360L * 3600L;
    return Dms{static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)};
}

// The calendar date of the civil day (0h UT to 24h UT) a Julian day falls in.
CivilDate DateOfJulianDay(double julianDay) { return CalendarDate(std::floor(julianDay + 0.5)); }

// The minutes and seconds fields (two digits) are padded to two places; the three-digit degrees
// field is not.
EntryField* DmsField(const QString& name, const char* objectName, int digits, int high, QWidget* parent) {
    auto* field = new EntryField(name, digits, 0, high, parent);
    field->setObjectName(QLatin1String(objectName));
    if (digits == 2) field->setPad(2);
    return field;
}

// The object name lets each widget be found by name.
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
    // The button group is owned by the box and makes the two choices exclusive.
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

// The dasha years in a frame of their own, each button's id its code.
QGroupBox* DashaYearBox(QButtonGroup*& group, QWidget* parent) {
    // Sets the caller's `group` pointer. Each button's id is its choice's code, so checkedId()
    // gives back a code for DashaYearChoiceOf. The object name is "year" plus the choice's text
    // with any dots taken out.
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (const DashaYearChoice& choice : kDashaYearChoices) {
        const std::string name = "year" + std::string(choice.text);
        auto* button = new QRadioButton(QCoreApplication::translate("PreferencesDialog", choice.label), box);
        button->setObjectName(QString::fromStdString(name).remove(QLatin1Char('.')));
        layout->addWidget(button);
        group->addButton(button, choice.code);
    }
    return box;
}

}  // namespace

// `given_` and `values_` start equal; `given_` is never changed, so values() can return it after
// Cancel.
PreferencesDialog::PreferencesDialog(const PreferencesValues& values, Prompter& prompter, QWidget* parent)
    : QDialog(parent), given_(values), values_(values), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("preferences.html"));
    setWindowTitle(tr("Preferences"));

    auto* ayanamshaBox = new QGroupBox(tr("Ayanamsha"), this);
    auto* ayanamshaLayout = new QGridLayout(ayanamshaBox);
    ayanamshaGroup_ = new QButtonGroup(this);
    const char* const kinds[7] = {"Lahiri", "Fagen", "K.P.", "Raman", "Yukestwar", "Trop (None)", "Custom"};
    // Ids run 1..7 and rows 0..6, so a checked id is the ayanamsha kind itself; checkedId() is -1
    // when none is checked, which accept handles.
    for (int kind = 1; kind <= 7; ++kind) {
        auto* button = new QRadioButton(QString::fromLatin1(kinds[kind - 1]), ayanamshaBox);
        button->setObjectName(QStringLiteral("ayanamsha%1").arg(kind));
        ayanamshaGroup_->addButton(button, kind);
        ayanamshaLayout->addWidget(button, kind - 1, 0);
    }
    // The custom value in minutes of arc, typed as degrees and minutes:
    // four digits fill it ("2351"), leaving it shows "23:51".
    custom_ = new EntryField(tr("Custom ayanamsha"), 4, 0, kMaxCustomDegrees * 60 + 59, ayanamshaBox);
    // The parser passes the result of ParseCustomAyanamsha divided by 60, and the shown text is
    // CustomAyanamshaText of the field's number times 60, so the field holds minutes of arc and
    // the stored offset is sixty times that: "23:51" is 1431 here and 85860 stored.
    custom_->setObjectName(QStringLiteral("custom"));
    custom_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    custom_->setTextForm(kCustomAyanamshaChars, [](const QString& text) -> std::optional<int> {
        // Empty text gives no number; accept treats an empty field separately, as 0.
        if (text.trimmed().isEmpty()) return std::nullopt;
        const std::optional<int> offset = ParseCustomAyanamsha(text.toStdString());
        if (!offset) return std::nullopt;
        return *offset / 60;
    });
    custom_->setShownText([](int minutes) { return QString::fromStdString(CustomAyanamshaText(minutes * 60)); });
    // The message used when the text cannot be parsed or is out of range.
    custom_->setRefusalText(tr("Illegal Custom Value"));
    custom_->setToolTip(tr("Degrees and minutes, 00:00 to %1:59").arg(kMaxCustomDegrees));
    ayanamshaLayout->addWidget(custom_, 6, 1, Qt::AlignLeft);

    // Every ayanamsha in one list: the seven above first, then the Swiss
    // Ephemeris library's by label and the user-defined one, which the
    // precise ephemeris alone computes.
    ayanamshaList_ = new QComboBox(ayanamshaBox);
    ayanamshaList_->setObjectName(QStringLiteral("ayanamshaList"));
    NameList(ayanamshaList_, tr("Ayanamsha list"));
    ayanamshaList_->setMaxVisibleItems(16);
    // Rows follow the catalogue's order, and FollowChoice reads the catalogue by row number while
    // KindChecked selects row kind - 1, so the first seven entries must be kinds 1..7 in order.
    // Each row's data is the entry's name, which FindAyanamsha and findData look up.
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        ayanamshaList_->addItem(QString::fromUtf8(entry.label), QString::fromLatin1(entry.name));
    }
    ayanamshaLayout->addWidget(ayanamshaList_, 7, 0, 1, 2);
    // Shown only while the classic ephemeris is chosen (FollowChoice hides it otherwise).
    ayanamshaNote_ = new QLabel(tr("Ayanamshas after the first seven need the precise ephemeris."), ayanamshaBox);
    ayanamshaNote_->setObjectName(QStringLiteral("ayanamshaNote"));
    ayanamshaNote_->setWordWrap(true);
    ayanamshaLayout->addWidget(ayanamshaNote_, 8, 0, 1, 2);

    // The user-defined ayanamsha: its value at an epoch, carried forward by
    // the library's precession.
    userBox_ = new QWidget(ayanamshaBox);
    // Enabled only while the list's current entry is the one named "user".
    userBox_->setObjectName(QStringLiteral("userAyanamsha"));
    auto* userLayout = new QGridLayout(userBox_);
    userLayout->setContentsMargins(0, 0, 0, 0);
    userEpoch_ = new DateFields(userBox_);
    userEpoch_->setObjectName(QStringLiteral("userEpoch"));
    userEpoch_->yearField()->setAccessibleName(tr("Epoch year"));
    NameList(userEpoch_->monthField(), tr("Epoch month"));
    userEpoch_->dayField()->setAccessibleName(tr("Epoch day"));
    // Degrees 0..359, minutes and seconds 0..59; out-of-range input is refused at OK.
    userDegrees_ = DmsField(tr("Ayanamsha degrees"), "userDegrees", 3, 359, userBox_);
    userMinutes_ = DmsField(tr("Ayanamsha minutes"), "userMinutes", 2, 59, userBox_);
    userSeconds_ = DmsField(tr("Ayanamsha seconds"), "userSeconds", 2, 59, userBox_);
    auto* value = new QHBoxLayout;
    value->addWidget(userDegrees_);
    value->addWidget(new QLabel(QStringLiteral("\u00b0"), userBox_));
    value->addWidget(userMinutes_);
    value->addWidget(new QLabel(QStringLiteral("'"), userBox_));
    value->addWidget(userSeconds_);
    value->addWidget(new QLabel(QStringLiteral("\""), userBox_));
    value->addStretch();
    userLayout->addWidget(new QLabel(tr("Epoch (0h UT):"), userBox_), 0, 0);
    userLayout->addWidget(userEpoch_, 0, 1);
    userLayout->addWidget(new QLabel(tr("Value at epoch:"), userBox_), 1, 0);
    userLayout->addLayout(value, 1, 1);
    ayanamshaLayout->addWidget(userBox_, 9, 0, 1, 2);

    // Choosing a row checks its button, whose idToggled moves the list to row kind - 1 through
    // KindChecked; when that row is already current no further signal comes, so the two settle.
    connect(ayanamshaList_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::ListChosen);
    // An exclusive group also reports the previously checked button as unchecked; only the newly
    // checked one is acted on.
    connect(ayanamshaGroup_, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        if (checked) KindChecked(kind);
    });

    meanNode_ = Radio(tr("Mean Node"), "meanNode", this);
    trueNode_ = Radio(tr("True Node"), "trueNode", this);
    english_ = Radio(tr("English"), "english", this);
    sanskrit_ = Radio(tr("Sanskrit"), "sanskrit", this);
    parivrittiHora_ = Check(tr("Parivritti D Hora"), "parivrittiHora", this);
    iyerDivisionals_ = Check(tr("Iyer Divisionals"), "iyerDivisionals", this);
    node7thAspect_ = Check(tr("Node 7th Aspect"), "node7thAspect", this);
    keepInLibrary_ = Check(tr("Keep saved charts in the Chart Library"), "keepInLibrary", this);

    // The ephemeris: the program's own series, or the Swiss Ephemeris with
    // its data files; the entries' order is the setting's codes 0 and 1.
    auto* ephemerisBox = new QGroupBox(tr("Ephemeris"), this);
    auto* ephemerisLayout = new QVBoxLayout(ephemerisBox);
    ephemeris_ = new QComboBox(ephemerisBox);
    ephemeris_->setObjectName(QStringLiteral("ephemeris"));
    NameList(ephemeris_, tr("Ephemeris"));
    ephemeris_->addItem(tr("Classic"));
    ephemeris_->addItem(tr("Precise (Swiss Ephemeris)"));
    ephemeris_->setToolTip(
        tr("Classic: the program's own series.  Precise: the Swiss Ephemeris library "
           "and the data files of the Debian package swe-standard-data."));
    ephemerisLayout->addWidget(ephemeris_);
    // A change of ephemeris re-enables or disables the precise-only rows at once.
    connect(ephemeris_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::FollowChoice);

    auto* middle = new QVBoxLayout;
    middle->addWidget(ephemerisBox);
    middle->addWidget(Pair(meanNode_, trueNode_, this));
    middle->addWidget(DashaYearBox(dashaYearGroup_, this));
    middle->addWidget(Pair(english_, sanskrit_, this));
    middle->addWidget(parivrittiHora_);
    middle->addWidget(iyerDivisionals_);
    middle->addWidget(node7thAspect_);
    middle->addWidget(keepInLibrary_);
    middle->addStretch();

    auto* colorBox = new QGroupBox(tr("SA Colors"), this);
    auto* colorLayout = new QGridLayout(colorBox);
    // Each lambda captures its own `which`, so every button edits its own colour; button names are
    // the lower-cased colour names, such as "strong".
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
    // Keeps this button from becoming the dialog's default when it has focus, so Enter still
    // reaches OK.
    saDefaults->setAutoDefault(false);
    connect(saDefaults, &QPushButton::clicked, this, &PreferencesDialog::SaDefaults);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(colorBox);
    right->addWidget(saDefaults);
    right->addStretch();
    right->addWidget(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ayanamshaBox, 0, Qt::AlignTop);
    layout->addLayout(middle);
    layout->addLayout(right);

    // ShowValues must come first: checking buttons and setting the list run ListChosen and
    // FollowChoice during setup. The custom text is set last from the stored offset.
    ShowValues();
    ShowUserAyanamsha();
    custom_->setText(QString::fromStdString(CustomAyanamshaText(values_.chart.ayanamshaOffset)));
}

// An index of -1 has no data, so the lookup finds nothing and every button is cleared.
void PreferencesDialog::ListChosen(int index) {
    const AyanamshaEntry* entry = FindAyanamsha(ayanamshaList_->itemData(index).toString().toStdString());
    if (entry != nullptr && !entry->PreciseOnly()) {
        // The entry's kind is a button id 1..7, so this checks its button, which in turn runs
        // KindChecked.
        ayanamshaGroup_->button(entry->kind)->setChecked(true);
    } else {
        // None of the seven: no button stays checked.
        ayanamshaGroup_->setExclusive(false);
        for (QAbstractButton* button : ayanamshaGroup_->buttons()) button->setChecked(false);
        ayanamshaGroup_->setExclusive(true);
    }
    FollowChoice();
}

void PreferencesDialog::KindChecked(int kind) {
    ayanamshaList_->setCurrentIndex(kind - 1);
    FollowChoice();
}

void PreferencesDialog::FollowChoice() {
    // Combo index 1 is the precise ephemeris, index 0 the classic.
    const bool precise = ephemeris_->currentIndex() == 1;
    auto* model = qobject_cast<QStandardItemModel*>(ayanamshaList_->model());
    const auto catalogue = AyanamshaCatalogue();
    // When the list's model is not a QStandardItemModel no row is enabled or disabled.
    // Precise-only rows are greyed while the classic ephemeris is chosen but stay in the list.
    for (int i = 0; i < ayanamshaList_->count() && model != nullptr; ++i) {
        if (QStandardItem* item = model->item(i)) {
            item->setEnabled(precise || !catalogue[static_cast<size_t>(i)].PreciseOnly());
        }
    }
    ayanamshaNote_->setVisible(!precise);
    const std::string name = ayanamshaList_->currentData().toString().toStdString();
    userBox_->setEnabled(name == "user");
}

// Shows the stored epoch and value whatever ayanamsha is chosen, so switching to the user-defined
// entry shows what was kept. The epoch is shown as the date of its civil day and the value to the
// nearest second.
void PreferencesDialog::ShowUserAyanamsha() {
    const CatalogueAyanamsha& choice = values_.chart.preciseAyanamsha;
    userEpoch_->setDate(DateOfJulianDay(choice.epochJulianDay));
    const Dms value = DmsOf(choice.epochDegrees);
    userDegrees_->setNumber(value.degrees);
    userMinutes_->setNumber(value.minutes);
    userSeconds_->setNumber(value.seconds);
}

void PreferencesDialog::ShowValues() {
    const ChartSettings& chart = values_.chart;
    // The button is checked first; if the stored precise ayanamsha maps to a listed entry, the
    // list is then set to it, and through ListChosen that choice wins over the button.
    ayanamshaGroup_->button(AyanamshaChoice(chart.ayanamsha))->setChecked(true);
    // A stored ayanamsha of the precise ephemeris alone is the list's choice.
    if (const AyanamshaEntry* entry = AyanamshaOfChoice(chart.preciseAyanamsha)) {
        const int listed = ayanamshaList_->findData(QString::fromLatin1(entry->name));
        if (listed >= 0) ayanamshaList_->setCurrentIndex(listed);
    }
    (chart.meanNode ? meanNode_ : trueNode_)->setChecked(true);
    // DashaYearChoiceOf turns the stored year into a choice whose code is one of the button ids.
    dashaYearGroup_->button(DashaYearChoiceOf(chart.dashaYear).code)->setChecked(true);
    (chart.language == kLanguageEnglish ? english_ : sanskrit_)->setChecked(true);
    parivrittiHora_->setChecked(chart.parivrittiHora);
    iyerDivisionals_->setChecked(chart.iyerDivisionals);
    node7thAspect_->setChecked(chart.node7thAspect);
    keepInLibrary_->setChecked(values_.keepInLibrary);
    // setCurrentIndex emits nothing when the index does not change, so FollowChoice is also called
    // directly after it.
    ephemeris_->setCurrentIndex(chart.ephemeris == kPreciseEphemeris ? 1 : 0);
    FollowChoice();
    ShowSwatches();
}

void PreferencesDialog::ShowSwatches() {
    for (int which = 0; which < 4; ++which) {
        // `swatches_` holds the ColorSwatch widgets the constructor made, in button order.
        static_cast<ColorSwatch*>(swatches_[static_cast<size_t>(which)])->SetColor(ColorField(values_, which));
    }
}

void PreferencesDialog::ChooseColor(int which) {
    Rgb& field = ColorField(values_, which);
    // The prompter's colour chooser starts from the current colour; no answer (cancel) leaves the
    // colour as it was.
    const std::optional<RgbColor> chosen = prompter_.ChooseColor(RgbColor{field.red, field.green, field.blue});
    if (!chosen) return;
    // Written into `values_` at once, but values() returns it only after OK.
    field = Rgb{chosen->red, chosen->green, chosen->blue};
    ShowSwatches();
}

// The Systems Approach's own settings; the language, the colours and the
// text of the custom field stay as they are (OK reads the custom value from
// that text).
void PreferencesDialog::SaDefaults() {
    // Only the chart settings of the defaults are used, and the ephemeris, list, user-defined
    // fields and "keep in library" box stay as they are. Checking the ayanamsha button still moves
    // the list through KindChecked.
    const ChartSettings defaults = WithSaDefaults(values_).chart;
    ayanamshaGroup_->button(defaults.ayanamsha)->setChecked(true);
    (defaults.meanNode ? meanNode_ : trueNode_)->setChecked(true);
    dashaYearGroup_->button(DashaYearChoiceOf(defaults.dashaYear).code)->setChecked(true);
    parivrittiHora_->setChecked(defaults.parivrittiHora);
    iyerDivisionals_->setChecked(defaults.iyerDivisionals);
    node7thAspect_->setChecked(defaults.node7thAspect);
}

// The checks run in order (custom text, ephemeris files, ayanamsha against ephemeris, user-defined
// fields), and each failure warns, focuses the field and returns with the dialog open. Nothing is
// written to `values_` until all of them pass.
void PreferencesDialog::accept() {
    // An empty custom field is the custom value 0:00, as it has always been
    // (the check applies whichever ayanamsha is chosen).
    const bool noCustom = custom_->text().trimmed().isEmpty();
    // FirstRefused returns the first listed field whose text is refused, or null.
    if (!noCustom && FirstRefused({custom_}) != nullptr) {
        Warn(prompter_, custom_->refusal(), windowTitle());
        custom_->focusForCorrection();
        return;
    }
    // Minutes back to the stored unit: 1431 becomes 85860.
    const int offset = noCustom ? 0 : custom_->numberOr(0) * 60;
    const int ephemeris = ephemeris_->currentIndex() == 1 ? kPreciseEphemeris : kClassicEphemeris;
    // The precise ephemeris is never taken without its data files: the
    // charts would have nothing to be cast with.
    if (ephemeris == kPreciseEphemeris) {
        // PreciseEphemerisProblem gives a message when the data files cannot be used and nothing
        // otherwise.
        if (const auto problem = PreciseEphemerisProblem()) {
            Warn(prompter_, QString::fromStdString(*problem), windowTitle());
            ephemeris_->setFocus();
            return;
        }
    }
    // An ayanamsha of the precise ephemeris alone is refused with the
    // classic one, never replaced by another.
    const AyanamshaEntry* listed = FindAyanamsha(ayanamshaList_->currentData().toString().toStdString());
    // A row with no catalogue entry gives a default choice.
    CatalogueAyanamsha choice = listed != nullptr ? ChoiceOf(*listed) : CatalogueAyanamsha{};
    if (!choice.CastableWith(ephemeris)) {
        Warn(prompter_, tr("The ayanamsha %1 needs the precise ephemeris.").arg(QString::fromUtf8(listed->label)),
             windowTitle());
        ayanamshaList_->setFocus();
        return;
    }
    // The user-defined ayanamsha's epoch and value stay with the choice
    // while another is chosen.
    double userEpoch = values_.chart.preciseAyanamsha.epochJulianDay;
    double userDegrees = values_.chart.preciseAyanamsha.epochDegrees;
    if (choice.sweMode == kUserSiderealMode) {
        // commit() takes the typed date text into the fields before they are checked.
        userEpoch_->commit();
        if (EntryField* refused = FirstRefused(
                {userEpoch_->yearField(), userEpoch_->dayField(), userDegrees_, userMinutes_, userSeconds_})) {
            Warn(prompter_, refused->refusal(), windowTitle());
            refused->focusForCorrection();
            return;
        }
        // What was shown and is unchanged keeps its exact stored value (an
        // epoch at noon, a fraction of a second).
        const CivilDate date = userEpoch_->date();
        // The stored epoch's date is compared with the typed one, and the day number is recomputed
        // only if they differ. An epoch stored at noon keeps its noon when its date is left alone,
        // rather than moving to that day's 0h.
        const CivilDate shown = DateOfJulianDay(userEpoch);
        if (date.year != shown.year || date.month != shown.month || date.day != shown.day) {
            userEpoch = DayNumber(date.month, date.day, date.year);
        }
        const Dms typed{userDegrees_->numberOr(0), userMinutes_->numberOr(0), userSeconds_->numberOr(0)};
        const Dms was = DmsOf(userDegrees);
        if (typed.degrees != was.degrees || typed.minutes != was.minutes || typed.seconds != was.seconds) {
            // For example 23°51'27" becomes 23 + 0.85 + 0.0075 = 23.8575 degrees; an unchanged
            // value keeps its stored fraction of a second.
            userDegrees = typed.degrees + typed.minutes / 60.0 + typed.seconds / 3600.0;
        }
    }
    // The kept epoch and value are copied into whichever choice was made, so they survive while
    // another ayanamsha is in use.
    choice.epochJulianDay = userEpoch;
    choice.epochDegrees = userDegrees;
    ChartSettings& chart = values_.chart;
    chart.ephemeris = ephemeris;
    chart.preciseAyanamsha = choice;
    // With no button checked (a list entry beyond the seven), the stored kind falls back to 1.
    chart.ayanamsha = ayanamshaGroup_->checkedId() > 0 ? ayanamshaGroup_->checkedId() : 1;
    chart.ayanamshaOffset = offset;
    chart.meanNode = meanNode_->isChecked();
    // The checked id is a choice code, which DashaYearChoiceOf turns back into the stored year's
    // code.
    chart.dashaYear = DashaYearChoiceOf(dashaYearGroup_->checkedId()).code;
    chart.language = english_->isChecked() ? kLanguageEnglish : kLanguageSanskrit;
    chart.parivrittiHora = parivrittiHora_->isChecked();
    chart.iyerDivisionals = iyerDivisionals_->isChecked();
    chart.node7thAspect = node7thAspect_->isChecked();
    values_.keepInLibrary = keepInLibrary_->isChecked();
    // Sets the result to Accepted, which is what makes values() return the edited `values_`.
    QDialog::accept();
}

}  // namespace vantaro
