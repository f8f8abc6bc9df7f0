/*
 * A dialog that searches the chart library as the user types and acts on the chosen row. Every
 * change of a filter builds a LibrarySearch through CurrentSearch and refills the table from Find;
 * open, delete, tag and export then work on the chart whose id is kept in the row's first cell.
 * Deriving stale charts again and importing a folder run as one background job with a library
 * connection of its own. While the job runs, import and delete are disabled and Cancel asks it to
 * stop. When it ends, OnJobEnded reports the outcome and searches again.
 */
#include "library/ui/chart_library_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "casting/compute_chart.h"
#include "chart/names.h"
#include "document/chart_files.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "library/library_names.h"

namespace vantaro {
namespace {

// The most rows the table shows; the count says how many were found.
constexpr int kShownRows = 1000;

QString Qs(const std::string& text) { return QString::fromStdString(text); }

// The first item, "Any", carries -1 as its data, and each other item carries its 0-based index in
// `items`; Chosen reads -1 as no filter.
QComboBox* Choices(QWidget* parent, const QString& name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->addItem(QStringLiteral("Any"), -1);
    for (int i = 0; i < items.size(); ++i) box->addItem(items[i], i);
    box->setAccessibleName(name);
    return box;
}

QStringList Signs() {
    QStringList list;
    for (int sign = 0; sign < 12; ++sign) list << Qs(SignFullName(sign));
    return list;
}

// The list holds bodies 1..9, so a choice's index is its body number minus one; CurrentSearch adds
// the one back.
QStringList Planets() {
    QStringList list;
    for (int body = 1; body <= 9; ++body) list << Qs(BodyFullName(body, kEnglish));
    return list;
}

// The three fields of a date named after what the date is for.
void NameDateFields(DateFields* fields, const QString& what) {
    fields->yearField()->setAccessibleName(what + QStringLiteral(" year"));
    fields->monthField()->setAccessibleName(what + QStringLiteral(" month"));
    fields->dayField()->setAccessibleName(what + QStringLiteral(" day"));
}

// -1, the data of "Any", gives none; any other value is the chosen index.
std::optional<int> Chosen(const QComboBox* box) {
    const int value = box->currentData().toInt();
    return value >= 0 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

ChartLibraryDialog::ChartLibraryDialog(std::shared_ptr<ChartLibrary> library, const ChartSettings& settings,
                                       Prompter& prompts, CivilDate today, QWidget* parent)
    : QDialog(parent), library_(std::move(library)), settings_(settings), prompts_(prompts) {
    setProperty("helpTopic", QStringLiteral("chart-library.html"));
    setObjectName(QStringLiteral("ChartLibraryDialog"));
    setWindowTitle(QStringLiteral("Chart Library"));
    auto* layout = new QVBoxLayout(this);

    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Name or place"));
    search_->setAccessibleName(QStringLiteral("Search name or place"));
    // The label's ampersand gives an Alt shortcut, and the buddy sends it on to the line edit.
    searchLabel->setBuddy(search_);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    layout->addLayout(searchRow);

    auto* filters = new QGridLayout;
    // Each filter takes two grid columns, its label and then its field, so labels sit in columns
    // 0, 2 and 4.
    const auto labelled = [&](int row, int column, const char* text, QWidget* field) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setBuddy(field);
        filters->addWidget(label, row, column);
        filters->addWidget(field, row, column + 1);
    };
    QStringList nakshatras;
    for (int n = 0; n < 27; ++n) nakshatras << Qs(NakshatraText(n));
    QStringList houses;
    for (int house = 1; house <= 12; ++house) houses << QString::number(house);
    lagna_ = Choices(this, QStringLiteral("Lagna"), Signs());
    moonSign_ = Choices(this, QStringLiteral("Moon sign"), Signs());
    nakshatra_ = Choices(this, QStringLiteral("Moon nakshatra"), nakshatras);
    signPlanet_ = Choices(this, QStringLiteral("Planet of the sign filter"), Planets());
    sign_ = Choices(this, QStringLiteral("Sign of the planet"), Signs());
    housePlanet_ = Choices(this, QStringLiteral("Planet of the house filter"), Planets());
    house_ = Choices(this, QStringLiteral("House of the planet"), houses);
    tagFilter_ = new QLineEdit(this);
    tagFilter_->setAccessibleName(QStringLiteral("With tag"));
    labelled(0, 0, "&Lagna:", lagna_);
    labelled(0, 2, "&Moon sign:", moonSign_);
    labelled(0, 4, "&Nakshatra:", nakshatra_);
    labelled(1, 0, "&Planet:", signPlanet_);
    labelled(1, 2, "in si&gn:", sign_);
    labelled(1, 4, "&With tag:", tagFilter_);
    labelled(2, 0, "Pl&anet:", housePlanet_);
    labelled(2, 2, "in hous&e:", house_);
    // The birth date range: each end counts while its box is ticked.
    const auto dateEnd = [&](int column, const char* text, QCheckBox*& check, DateFields*& fields) {
        check = new QCheckBox(QString::fromLatin1(text), this);
        fields = new DateFields(this);
        // Both ends start at today and disabled; CurrentSearch reads an end only while its box is
        // ticked.
        fields->setDate(today);
        fields->setEnabled(false);
        // The accessible names drop the label's ampersand and colon, so "&Born from:" names the
        // fields "Born from year", "Born from month" and "Born from day".
        NameDateFields(fields, QString::fromLatin1(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        filters->addWidget(check, 3, column);
        filters->addWidget(fields, 3, column + 1);
        // Ticking or unticking an end enables its fields and searches again at once, because that
        // end starts or stops counting.
        connect(check, &QCheckBox::toggled, this, [this, fields](bool on) {
            fields->setEnabled(on);
            RunSearch();
        });
        // A changed date searches again even while its box is unticked; CurrentSearch then leaves
        // that end out.
        connect(fields, &DateFields::dateChanged, this, [this] { RunSearch(); });
    };
    dateEnd(0, "&Born from:", bornFromCheck_, bornFrom_);
    dateEnd(2, "Born &up to:", bornToCheck_, bornTo_);
    QStringList lords;
    for (int lord = 0; lord < 9; ++lord) lords << Qs(DashaLordName(lord));
    dashaLord_ = Choices(this, QStringLiteral("Mahadasha lord"), lords);
    // The mahadasha date has no tick box of its own: it counts only while a lord other than "Any"
    // is chosen.
    dashaAt_ = new DateFields(this);
    dashaAt_->setDate(today);
    NameDateFields(dashaAt_, QStringLiteral("Mahadasha running on"));
    labelled(4, 0, "Ma&hadasha:", dashaLord_);
    auto* atLabel = new QLabel(QStringLiteral("running on:"), this);
    filters->addWidget(atLabel, 4, 2);
    filters->addWidget(dashaAt_, 4, 3);
    connect(dashaAt_, &DateFields::dateChanged, this, [this] { RunSearch(); });
    layout->addLayout(filters);

    // The note stays hidden until a job has derived charts again.
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->hide();
    layout->addWidget(note_);

    // Five columns; the item of column 0 also keeps the chart id under Qt::UserRole.
    table_ = new QTableWidget(0, 5, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Place"),
                                       QStringLiteral("Lagna"), QStringLiteral("Moon")});
    table_->setAccessibleName(QStringLiteral("Charts found"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setMinimumSize(620, 260);
    layout->addWidget(table_, 1);

    count_ = new QLabel(this);
    count_->setAccessibleName(QStringLiteral("Charts found count"));
    progress_ = new QProgressBar(this);
    progress_->setAccessibleName(QStringLiteral("Import progress"));
    // A range of 0..1 at 0 until a job runs; SetRunning and the progress handler set the real
    // range.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->hide();
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(count_, 1);
    statusRow->addWidget(progress_, 1);
    layout->addLayout(statusRow);

    const auto button = [&](const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        // No button is an auto default, so Enter in a field presses none; keyPressEvent decides
        // what Enter does.
        b->setAutoDefault(false);
        return b;
    };
    open_ = button("&Open");
    delete_ = button("&Delete...");
    tag_ = new QLineEdit(this);
    tag_->setAccessibleName(QStringLiteral("Tag to add or remove"));
    tag_->setPlaceholderText(QStringLiteral("Tag"));
    addTag_ = button("Add &Tag");
    removeTag_ = button("&Remove Tag");
    export_ = button("E&xport...");
    import_ = button("&Import Folder...");
    cancel_ = button("Cancel Import");
    // Cancel is enabled only while a job runs, through SetRunning.
    cancel_->setEnabled(false);
    close_ = button("Close");
    auto* actions = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{open_, delete_, tag_, addTag_, removeTag_, export_}) {
        actions->addWidget(w);
    }
    actions->addStretch(1);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(import_);
    importRow->addWidget(cancel_);
    importRow->addStretch(1);
    importRow->addWidget(close_);
    layout->addLayout(actions);
    layout->addLayout(importRow);

    connect(search_, &QLineEdit::textChanged, this, [this] { RunSearch(); });
    connect(tagFilter_, &QLineEdit::textChanged, this, [this] { RunSearch(); });
    // Every choice box searches again when its choice changes.
    for (QComboBox* box : {lagna_, moonSign_, nakshatra_, signPlanet_, sign_, housePlanet_, house_, dashaLord_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { RunSearch(); });
    }
    // Activating a row, by double click or Enter, opens its chart.
    connect(table_, &QTableWidget::activated, this, [this] { OpenSelected(); });
    connect(open_, &QPushButton::clicked, this, &ChartLibraryDialog::OpenSelected);
    connect(delete_, &QPushButton::clicked, this, &ChartLibraryDialog::DeleteSelected);
    connect(addTag_, &QPushButton::clicked, this, [this] { ChangeTag(true); });
    connect(removeTag_, &QPushButton::clicked, this, [this] { ChangeTag(false); });
    connect(export_, &QPushButton::clicked, this, &ChartLibraryDialog::ExportSelected);
    connect(import_, &QPushButton::clicked, this, &ChartLibraryDialog::ChooseImportFolder);
    connect(cancel_, &QPushButton::clicked, this, [this] { job_.RequestStop(); });
    connect(close_, &QPushButton::clicked, this, &ChartLibraryDialog::reject);
    // The first report replaces the busy indicator with a real range; a total of 0 is raised to 1
    // so the range stays valid.
    connect(&job_, &BackgroundJob::progressed, this, [this](int done, int total) {
        progress_->setRange(0, std::max(total, 1));
        progress_->setValue(done);
    });

    // The table is filled before any job starts, so the library can be searched at once.
    RunSearch();
    // Charts derived with other settings are derived again first.
    if (const auto stale = library_->StaleCount(settings_); stale.ok() && stale.value > 0) StartJob({});
}

LibrarySearch ChartLibraryDialog::CurrentSearch() const {
    LibrarySearch search;
    // Only the free text box fills `text`; the search's name and place stay empty.
    search.text = search_->text().trimmed().toStdString();
    search.lagna = Chosen(lagna_);
    search.moonSign = Chosen(moonSign_);
    search.moonNakshatra = Chosen(nakshatra_);
    // A planet-in-sign filter counts only when both its planet and its sign are chosen. The
    // planet's index is raised to its body number: the first planet, index 0, becomes body 1.
    if (const auto planet = Chosen(signPlanet_), sign = Chosen(sign_); planet && sign) {
        search.bodyInSign.emplace_back(*planet + 1, *sign);
    }
    if (const auto planet = Chosen(housePlanet_), house = Chosen(house_); planet && house) {
        // Both are raised by one: house index 0 becomes house 1.
        search.bodyInHouse.emplace_back(*planet + 1, *house + 1);
    }
    search.tag = tagFilter_->text().trimmed().toStdString();
    // The date as YYYYMMDD: 1984-03-07 gives 19840307, the form that bornFrom and bornTo compare.
    const auto dateKey = [](const CivilDate& d) { return d.year * 10000 + d.month * 100 + d.day; };
    if (bornFromCheck_->isChecked()) search.bornFrom = dateKey(bornFrom_->date());
    if (bornToCheck_->isChecked()) search.bornTo = dateKey(bornTo_->date());
    if (const auto lord = Chosen(dashaLord_)) {
        const CivilDate at = dashaAt_->date();
        search.dashaLord = *lord;
        // The day number of the chosen date, plus half a day.
        search.dashaAt = DayNumber(at.month, at.day, at.year) + 0.5;
    }
    // At most kShownRows charts come back; the found total still counts every match.
    search.limit = kShownRows;
    return search;
}

void ChartLibraryDialog::RunSearch() {
    const LibrarySearch search = CurrentSearch();
    const auto found = library_->Find(search);
    // Sorting is off while rows are filled, because a sorting table moves rows as items are set
    // and later items would land in the wrong row; switching it back on sorts by the current
    // column.
    table_->setSortingEnabled(false);
    // The table is emptied before the result is checked, so a failed search leaves no rows and
    // shows its message in the count label.
    table_->setRowCount(0);
    if (!found.ok()) {
        count_->setText(Qs(found.status.Text()));
        return;
    }
    table_->setRowCount(static_cast<int>(found.value.charts.size()));
    int row = 0;
    for (const LibraryChart& chart : found.value.charts) {
        const BirthData& b = chart.birth;
        // Zero-padded parts: year 984, month 3, day 7 give "0984-03-07".
        const QString date = QStringLiteral("%1-%2-%3")
                                 .arg(b.year, 4, 10, QLatin1Char('0'))
                                 .arg(b.month, 2, 10, QLatin1Char('0'))
                                 .arg(b.day, 2, 10, QLatin1Char('0'));
        const QString cells[] = {Qs(b.name), date, Qs(b.place), Qs(SignFullName(chart.lagna)),
                                 Qs(SignFullName(chart.signs[2]))};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The id is kept in the item and not by row, so SelectedId still finds it after the
            // table is sorted.
            if (column == 0) item->setData(Qt::UserRole, QVariant::fromValue<qint64>(chart.id));
            table_->setItem(row, column, item);
        }
        ++row;
    }
    table_->setSortingEnabled(true);
    // The first row is selected, so Open, Delete and the tag buttons work without a click.
    if (row > 0) table_->selectRow(0);
    const int total = found.value.total;
    QString text = total == 1 ? QStringLiteral("1 chart found") : QStringLiteral("%1 charts found").arg(total);
    // For example, 1500 found and 1000 rows give "1500 charts found, the first 1000 shown."
    if (total > row) text += QStringLiteral(", the first %1 shown").arg(row);
    count_->setText(text + QLatin1Char('.'));
}

// The current row's first cell gives the id; none when there is no current row.
std::optional<int64_t> ChartLibraryDialog::SelectedId() const {
    const int row = table_->currentRow();
    if (row < 0 || table_->item(row, 0) == nullptr) return std::nullopt;
    return table_->item(row, 0)->data(Qt::UserRole).value<qint64>();
}

// Reads the chart again from the library by its id; a failed read is shown as a warning and gives
// none.
std::optional<LibraryChart> ChartLibraryDialog::SelectedChart() {
    const auto id = SelectedId();
    if (!id) return std::nullopt;
    auto chart = library_->Chart(*id);
    if (!chart.ok()) {
        prompts_.Message(Tone::kWarning, "", chart.status.Text());
        return std::nullopt;
    }
    return std::move(chart.value);
}

void ChartLibraryDialog::OpenSelected() {
    const std::optional<LibraryChart> chart = SelectedChart();
    if (!chart) return;
    // Sends the birth data and id on, then closes the dialog as accepted.
    emit openChart(chart->birth, chart->id);
    accept();
}

void ChartLibraryDialog::DeleteSelected() {
    const auto id = SelectedId();
    // Nothing is deleted while a job runs, as the Delete button is disabled then.
    if (!id || job_.running()) return;
    const QString name = table_->item(table_->currentRow(), 0)->text();
    Question question;
    question.title = "Chart Library";
    question.text = "Remove \"" + name.toStdString() +
                    "\" from the chart library?  Its chart file, if it has one, is not touched.";
    // Any answer but yes leaves the chart in the library.
    if (prompts_.Ask(question) != Answer::kYes) return;
    const auto removed = library_->Remove(*id);
    if (!removed.ok()) prompts_.Message(Tone::kWarning, "", removed.status.Text());
    // Searching again drops the removed chart from the table.
    RunSearch();
}

void ChartLibraryDialog::ChangeTag(bool add) {
    const auto id = SelectedId();
    const std::string tag = tag_->text().trimmed().toStdString();
    // It needs a selected row and a tag that is not blank; a tag of spaces only does nothing.
    if (!id || tag.empty()) return;
    const auto done = add ? library_->AddTag(*id, tag) : library_->RemoveTag(*id, tag);
    if (!done.ok()) prompts_.Message(Tone::kWarning, "", done.status.Text());
    // Searching again, the tag filter may now show or hide the chart.
    RunSearch();
}

void ChartLibraryDialog::ExportSelected() {
    const std::optional<LibraryChart> chart = SelectedChart();
    if (!chart) return;
    FileChoice choice;
    choice.title = "Export Chart";
    choice.filters = "VTO Files (*.vto)";
    choice.defaultSuffix = "vto";
    choice.preset = chart->birth.name + ".vto";
    const SaveTarget target = prompts_.ChooseFileToSave(choice);
    // An empty path ends the export without a message.
    if (target.path.empty()) return;
    ChartRecord record;
    // The chart is cast anew from its birth data, with the dialog's settings copied into the
    // record's ChartSettings part; the present moment is only marked valid with the birth year.
    static_cast<ChartSettings&>(record) = settings_;
    PresentMoment moment;
    moment.valid = true;
    moment.year = chart->birth.year;
    const std::optional<ChartRecord> cast = CastWithBirthData(record, chart->birth, moment);
    const FileStatus saved = cast ? SaveVtoChart(target.path, *cast)
                                  : FileStatus::Failure("The chart could not be computed.");
    if (!saved.ok()) prompts_.Message(Tone::kWarning, "", saved.Text());
}

void ChartLibraryDialog::ChooseImportFolder() {
    // No folder is chosen while a job runs.
    if (job_.running()) return;
    const std::string folder = prompts_.ChooseFolder("Import Folder", "");
    if (!folder.empty()) ImportFolder(folder);
}

// An import is a job with one folder; the constructor's job passes none and only derives again.
void ChartLibraryDialog::ImportFolder(const std::string& folder) { StartJob({folder}); }

void ChartLibraryDialog::SetRunning(bool running) {
    import_->setEnabled(!running);
    delete_->setEnabled(!running);
    cancel_->setEnabled(running);
    progress_->setVisible(running);
    if (running) {
        // A range of 0..0 shows a busy indicator until the first progress report. Focus moves to
        // Cancel because the import button has just been disabled.
        progress_->setRange(0, 0);
        cancel_->setFocus();
    }
}

void ChartLibraryDialog::StartJob(std::vector<std::string> folders) {
    // A second job is never started while one runs.
    if (job_.running()) return;
    SetRunning(true);
    const std::string path = library_->path();
    // The path and settings are copied into the job, so its thread reads nothing of the dialog.
    const ChartSettings settings = settings_;
    // The job has a connection of its own, so that the table keeps reading
    // what is committed while the import's transaction is open.
    job_.Start(
        [path, settings, folders = std::move(folders)](BackgroundJob::Control& control) {
            JobResult result;
            auto opened = ChartLibrary::Open(path);
            // A library that will not open ends the job with that status.
            if (!opened.ok()) {
                result.status = opened.status;
                return result;
            }
            // The library's progress goes to the job's reports, and the job's stop flag serves as
            // the cancel; 0 threads means one per core.
            const LibraryTaskControl task{[&control](int done, int total) { control.reportProgress(done, total); },
                                          control.stopFlag(), 0};
            // Stale charts are derived again first in every job, including an import job, so any
            // import starts from a library derived with these settings.
            const auto refreshed = opened.value->Refresh(settings, task);
            if (!refreshed.ok()) {
                result.status = refreshed.status;
                return result;
            }
            result.refreshed = refreshed.value;
            // A refresh-only job, or one stopped during the refresh, ends here; `import` stays
            // false, so no import summary is shown.
            if (folders.empty() || control.stopRequested()) return result;
            result.import = true;
            std::vector<ImportRefusal> refused;
            // Files that could not be read are collected in `refused` and later placed before the
            // import's own refusals, so the summary lists them first.
            const std::vector<SourcedBirth> births = CollectBirths(folders, refused);
            const auto imported = opened.value->Import(births, settings, task);
            if (!imported.ok()) {
                result.status = imported.status;
                return result;
            }
            result.summary = imported.value;
            result.summary.refused.insert(result.summary.refused.begin(), refused.begin(), refused.end());
            return result;
        },
        [this](const JobResult& result) { OnJobEnded(result); });
}

void ChartLibraryDialog::OnJobEnded(const JobResult& result) {
    SetRunning(false);
    // The note appears whenever charts were derived again, even if the job then failed.
    if (result.refreshed > 0) {
        note_->setText(QStringLiteral("The settings that place the planets (ayanamsha, ephemeris, node, dasha "
                                      "year) have changed since %1 of the charts were read: their lagna, signs, "
                                      "houses, nakshatra and dashas were computed again.")
                           .arg(result.refreshed));
        note_->show();
    }
    if (!result.status.ok()) {
        prompts_.Message(Tone::kWarning, "", result.status.Text());
    } else if (result.import) {
        const ImportSummary& s = result.summary;
        // A count with its word: 1 gives "1 chart", 3 gives "3 charts".
        const auto counted = [](size_t n, const char* one, const char* many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        };
        std::string text = s.cancelled ? std::string("The import was cancelled; nothing was added.")
                                       : counted(static_cast<size_t>(s.imported), "chart", "charts") + " imported, " +
                                             counted(static_cast<size_t>(s.duplicates), "duplicate", "duplicates") +
                                             ", " + std::to_string(s.refused.size()) + " refused.";
        // At most ten refusals are listed, with "..." after them when there are more.
        for (size_t i = 0; i < s.refused.size() && i < 10; ++i) {
            text += "\n" + s.refused[i].file + ": " + s.refused[i].reason;
        }
        if (s.refused.size() > 10) text += "\n...";
        prompts_.Message(Tone::kInformation, "Chart Library", text);
    }
    // Searching again shows the charts imported or derived again.
    RunSearch();
    emit jobEnded();
}

void ChartLibraryDialog::reject() {
    // Closing while a job runs asks it to stop and waits for it to end before the dialog closes.
    if (job_.running()) {
        job_.RequestStop();
        job_.StopAndWait();
    }
    QDialog::reject();
}

void ChartLibraryDialog::keyPressEvent(QKeyEvent* event) {
    if (table_->hasFocus()) {
        // Delete in the table removes the selected chart, after its question.
        if (event->key() == Qt::Key_Delete) {
            DeleteSelected();
            return;
        }
        // Enter opens the chart through the table's activation; it must not
        // also close the dialog.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    }
    // Enter in the search box moves to the table instead of closing the dialog; Enter there then
    // opens the row through activation.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && search_->hasFocus()) {
        table_->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vantaro
