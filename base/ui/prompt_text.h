#pragma once

// The common prompts in the Qt code's own strings: a message box of a tone
// and a Yes/No question.  An empty title: the program's name.

#include <QString>

#include "base/prompter.h"

namespace vantaro {

inline void Inform(Prompter& prompter, const QString& text, const QString& title = QString()) {
    prompter.Message(Tone::kInformation, title.toStdString(), text.toStdString());
}

inline void Warn(Prompter& prompter, const QString& text, const QString& title = QString()) {
    prompter.Message(Tone::kWarning, title.toStdString(), text.toStdString());
}

// A question with Yes and No, `preselected` the button Enter presses: true
// for Yes.
inline bool AskYesNo(Prompter& prompter, const QString& text, Answer preselected = Answer::kNo,
                     Tone tone = Tone::kQuestion, const QString& title = QString()) {
    Question question;
    question.tone = tone;
    question.title = title.toStdString();
    question.text = text.toStdString();
    question.preselected = preselected;
    return prompter.Ask(question) == Answer::kYes;
}

}  // namespace vantaro
