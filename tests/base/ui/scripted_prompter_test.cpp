// The scripted prompter the widget tests answer through: it hands back the
// scripted answers in turn, records what was asked, and fails the test on a
// question nobody scripted instead of waiting for a person.

#include <QtTest>

#include "base/ui/prompt_text.h"
#include "tests/support/scripted_prompter.h"

using vantaro::Answer;
using vantaro::FileChoice;
using vantaro::Tone;
using vantaro::testing::ScriptedPrompter;

class ScriptedPrompterTest : public QObject {
    Q_OBJECT

private slots:
    void answersInTurnAndRecordsEverything() {
        ScriptedPrompter prompter;
        // One answer is taken per yes/no question, in order: kYes for the first, kNo for the
        // second.
        prompter.answers = {Answer::kYes, Answer::kNo};
        // The open, save and folder choosers take the file entries in turn; the filter index 2
        // comes back with the second, and the empty third entry makes the folder chooser return
        // empty.
        prompter.files = {{QStringLiteral("/tmp/a.vto")}, {QStringLiteral("/tmp/b.png"), 2}, {}};
        prompter.colors = {vantaro::RgbColor{1, 2, 3}};

        // Warn and Inform record a message, title and tone but no question and no log entry;
        // Inform without a title records an empty title.
        vantaro::Warn(prompter, QStringLiteral("careful"), QStringLiteral("Tool"));
        vantaro::Inform(prompter, QStringLiteral("noted"));
        QVERIFY(vantaro::AskYesNo(prompter, QStringLiteral("first?")));
        QVERIFY(!vantaro::AskYesNo(prompter, QStringLiteral("second?")));
        FileChoice open;
        open.preset = "/tmp";
        open.filters = "VTO Files (*.vto)";
        QCOMPARE(prompter.ChooseFileToOpen(open), std::string("/tmp/a.vto"));
        const vantaro::SaveTarget saved = prompter.ChooseFileToSave(FileChoice{});
        QCOMPARE(saved.path, std::string("/tmp/b.png"));
        QCOMPARE(saved.filterIndex, 2);
        QVERIFY(prompter.ChooseFolder("Folder", "/").empty());  // scripted as cancelled
        QVERIFY(prompter.ChooseColor({}) == (vantaro::RgbColor{1, 2, 3}));

        QCOMPARE(prompter.messages, (QStringList{QStringLiteral("careful"), QStringLiteral("noted")}));
        QCOMPARE(prompter.titles, (QStringList{QStringLiteral("Tool"), QString()}));
        QCOMPARE(prompter.tones, (std::vector<Tone>{Tone::kWarning, Tone::kInformation}));
        QCOMPARE(prompter.questions, (QStringList{QStringLiteral("first?"), QStringLiteral("second?")}));
        // The log holds only questions and choosers: an empty FileChoice logs "save:|" with empty
        // preset and filters, the folder its caption, the colour no detail.
        QCOMPARE(prompter.log, (QStringList{QStringLiteral("ask:first?"), QStringLiteral("ask:second?"),
                                            QStringLiteral("open:/tmp|VTO Files (*.vto)"), QStringLiteral("save:|"),
                                            QStringLiteral("folder:Folder"), QStringLiteral("colour")}));
        // Each scripted entry was taken exactly once.
        QVERIFY(prompter.answers.empty() && prompter.files.empty() && prompter.colors.empty());
    }

    // Each kind of question left unscripted fails the test and is answered
    // as if the user cancelled.
    void anUnscriptedQuestionFails_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("yes/no") << 0;
        QTest::newRow("save, discard, cancel") << 1;
        QTest::newRow("file to open") << 2;
        QTest::newRow("file to save") << 3;
        QTest::newRow("folder") << 4;
        QTest::newRow("colour") << 5;
    }
    void anUnscriptedQuestionFails() {
        QFETCH(int, kind);
        ScriptedPrompter prompter;
        vantaro::Question question;
        question.text = "Save changes to Kestrel?";
        // The empty data tag covers every row, and Continue lets the check after the prompter's
        // expected failure still run.
        QEXPECT_FAIL("", "nothing was scripted", Continue);
        switch (kind) {
            // A plain yes/no question left unscripted is answered kNo; with Save, Discard and
            // Cancel buttons it gets kCancel instead.
            case 0: QCOMPARE(prompter.Ask(question), Answer::kNo); break;
            case 1:
                question.buttons = vantaro::Buttons::kSaveDiscardCancel;
                QCOMPARE(prompter.Ask(question), Answer::kCancel);
                break;
            // A cancelled chooser gives an empty path, an empty folder or no colour.
            case 2: QVERIFY(prompter.ChooseFileToOpen(FileChoice{}).empty()); break;
            case 3: QVERIFY(prompter.ChooseFileToSave(FileChoice{}).path.empty()); break;
            case 4: QVERIFY(prompter.ChooseFolder("Folder", "").empty()); break;
            case 5: QVERIFY(!prompter.ChooseColor({}).has_value()); break;
        }
    }
};

QTEST_MAIN(ScriptedPrompterTest)
#include "scripted_prompter_test.moc"
