/*
 * Builds the Select Form dialog from three columns of buttons: the fixed forms, one button per
 * dasha system from DashaSystems(), and the nine pratyantar lords, with the Include Notes box and
 * Cancel. AddButton files each button in buttons_ under its form number, and the constructor then
 * uses that map to make the last chosen form the default button. choice_ starts as the last choice
 * and is overwritten only by a form button's click, which also closes the dialog as accepted.
 */
#include "app/select_form_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/dasha_systems.h"
#include "reports/forms/dasha_system_form.h"
#include "reports/forms/print_forms.h"

namespace vantaro {

SelectFormDialog::SelectFormDialog(const PrintFormChoice& last, QWidget* parent) : QDialog(parent), choice_(last) {
    setProperty("helpTopic", QStringLiteral("printing.html#forms"));
    setObjectName(QStringLiteral("SelectFormDialog"));
    setWindowTitle(QStringLiteral("Select Form"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(AddButton("&Main Chart", kMainChartForm));
    left->addWidget(AddButton("&Divisional", kDivisionalForm));
    left->addWidget(AddButton("Dasha/&Bhuktis", kDashaBhuktiForm));
    left->addWidget(AddButton("&Aspects", kAspectsForm));
    left->addWidget(AddButton("&Transits", kTransitsForm));
    left->addWidget(AddButton("SA &Natal", kSaNatalForm));
    left->addWidget(AddButton("SA T&ransits", kSaTransitsForm));
    left->addWidget(AddButton("Triple Tran&sit", kTripleTransitForm));
    left->addWidget(AddButton("&Iyer Analysis", kIyerForm));
    left->addWidget(AddButton("N&otes Only", kNotesOnlyForm));
    left->addWidget(AddButton("Stren&gth", kStrengthForm));
    left->addWidget(AddButton("&KP", kKpForm));
    left->addWidget(AddButton("&Yogas", kYogasForm));
    left->addWidget(AddButton("Annual C&hart", kAnnualChartForm));
    left->addWidget(AddButton("Sad&e Sati", kSadeSatiForm));
    left->addStretch(1);
    layout->addLayout(left);

    // One page for each dasha system.
    auto* middle = new QVBoxLayout;
    auto* systems = new QGroupBox(QStringLiteral("Dasha Systems"), this);
    auto* systemList = new QVBoxLayout(systems);
    for (const DashaSystemInfo& info : DashaSystems()) {
        // A system's form number is kFirstDashaSystemForm plus the system's enum value.
        QPushButton* button = AddButton(info.label, kFirstDashaSystemForm + static_cast<int>(info.system));
        // AddButton parents the button to the dialog; here it moves into the group box.
        button->setParent(systems);
        systemList->addWidget(button);
    }
    middle->addWidget(systems);
    middle->addStretch(1);
    layout->addLayout(middle);

    auto* right = new QVBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Pratyantar"), this);
    auto* grid = new QGridLayout(group);
    static const char* const kPlanets[] = {"Ketu", "Venus",   "Sun",    "Moon",   "Mars",
                                           "Rahu", "Jupiter", "Saturn", "Mercury"};
    for (int lord = 0; lord < 9; ++lord) {
        // A lord's form number is kFirstPratyantarForm plus its index in kPlanets, so Sun, at
        // index 2, gets kFirstPratyantarForm + 2.
        QPushButton* button = AddButton(kPlanets[lord], kFirstPratyantarForm + lord);
        button->setParent(group);
        grid->addWidget(button, lord, 0);
    }
    right->addWidget(group);
    includeNotes_ = new QCheckBox(QStringLiteral("Incl&ude Notes"), this);
    includeNotes_->setChecked(last.includeNotes);
    includeNotes_->setToolTip(
        QStringLiteral("Adds the chart notes to the Transits, SA, Triple Transit and Iyer forms"));
    right->addWidget(includeNotes_);
    right->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Cancel does not become the default button when it has focus, so Enter stays with a form
    // button.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    right->addWidget(cancel);
    layout->addLayout(right);

    // A last form that has no button leaves the dialog without a default button, with focus
    // wherever Qt puts it.
    if (QPushButton* chosen = buttons_.value(last.form, nullptr)) {
        chosen->setDefault(true);
        chosen->setFocus();
    }
}

QPushButton* SelectFormDialog::AddButton(const char* text, int form) {
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setMinimumWidth(120);
    buttons_.insert(form, button);
    // The box is read at click time, after the constructor has created it, so the form buttons can
    // be made before it.
    connect(button, &QPushButton::clicked, this, [this, form] {
        choice_.form = form;
        choice_.includeNotes = includeNotes_->isChecked();
        accept();
    });
    return button;
}

}  // namespace vantaro
