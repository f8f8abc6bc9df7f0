#pragma once

// The one scripted prompter of the widget tests.  The test queues the
// answers; every message and question is recorded; a question the test did
// not script fails the test (and is answered No, Cancel or "cancelled")
// instead of waiting for a person.

#include <QString>
#include <QStringList>
#include <QTest>
#include <deque>
#include <optional>
#include <vector>

#include "base/prompter.h"

namespace vantaro::testing {

class ScriptedPrompter : public Prompter {
public:
    // A file or folder a chooser hands back, and the filter it was chosen
    // under; an empty path is a cancelled chooser.
    struct File {
        QString path;
        int filterIndex = 0;
    };

    // The script, taken in turn.
    std::deque<Answer> answers;                  // the buttons pressed on questions
    std::deque<File> files;                      // the file and folder choosers' answers
    std::deque<std::optional<RgbColor>> colors;  // the colour chooser's answers; nothing: cancelled

    // What was shown and asked, in order.
    QStringList messages;     // the texts of the messages
    QStringList titles;       // the title of each message
    std::vector<Tone> tones;  // the look of each message
    QStringList questions;    // the texts of the questions
    std::vector<Question> asked;
    std::vector<FileChoice> choices;  // the setup of each file chooser
    // Every question and chooser in turn: "ask:<text>",
    // "open:<preset>|<filters>", "save:<preset>|<filters>", "folder:<title>",
    // "colour".
    QStringList log;
    QStringList folderTitles;  // the title of each folder chooser
    int colorRequests = 0;

    void Message(Tone tone, const std::string& title, const std::string& text) override {
        messages << QString::fromStdString(text);
        titles << QString::fromStdString(title);
        tones.push_back(tone);
    }
    Answer Ask(const Question& question) override {
        questions << QString::fromStdString(question.text);
        asked.push_back(question);
        log << QStringLiteral("ask:") + QString::fromStdString(question.text);
        if (answers.empty()) {
            Unscripted("question", question.text);
            return question.buttons == Buttons::kSaveDiscardCancel ? Answer::kCancel : Answer::kNo;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string ChooseFileToOpen(const FileChoice& choice) override {
        choices.push_back(choice);
        log << QStringLiteral("open:") + Setup(choice);
        return NextFile("file to open", choice.title).path.toStdString();
    }
    SaveTarget ChooseFileToSave(const FileChoice& choice) override {
        choices.push_back(choice);
        log << QStringLiteral("save:") + Setup(choice);
        const File file = NextFile("file to save", choice.title);
        return SaveTarget{file.path.toStdString(), file.filterIndex};
    }
    std::string ChooseFolder(const std::string& title, const std::string&) override {
        folderTitles << QString::fromStdString(title);
        log << QStringLiteral("folder:") + QString::fromStdString(title);
        return NextFile("folder", title).path.toStdString();
    }
    std::optional<RgbColor> ChooseColor(const RgbColor&) override {
        ++colorRequests;
        log << QStringLiteral("colour");
        if (colors.empty()) {
            Unscripted("colour", std::string());
            return std::nullopt;
        }
        const std::optional<RgbColor> answer = colors.front();
        colors.pop_front();
        return answer;
    }

    // The last file chooser's setup.
    const FileChoice& lastChoice() const { return choices.back(); }

private:
    static QString Setup(const FileChoice& choice) {
        return QString::fromStdString(choice.preset) + QLatin1Char('|') + QString::fromStdString(choice.filters);
    }
    File NextFile(const char* what, const std::string& title) {
        if (files.empty()) {
            Unscripted(what, title);
            return File{};
        }
        File file = files.front();
        files.pop_front();
        return file;
    }
    static void Unscripted(const char* what, const std::string& text) {
        const QByteArray message = QByteArray("unscripted ") + what + ": " + QByteArray::fromStdString(text);
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
};

}  // namespace vantaro::testing
