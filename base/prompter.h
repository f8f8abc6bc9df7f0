#pragma once

// The questions both programs ask the user: messages, yes/no and save
// questions, file and folder choosers and the colour chooser.  Every window,
// document, dialog and command receives one Prompter; the programs answer it
// with Qt's boxes and dialogs, the tests with scripted answers, so whole
// commands run without a screen and no test can open a real box.

#include <cstdint>
#include <optional>
#include <string>

namespace vantaro {

// The buttons of a message or question, and the one the user pressed.
enum class Answer { kOk, kYes, kNo, kSave, kDiscard, kCancel };

// The look of a message box: its icon.
enum class Tone { kInformation, kWarning, kQuestion };

// The buttons a question offers.
enum class Buttons {
    kYesNo,              // Yes, No; closing the box answers No
    kSaveDiscardCancel,  // Save, Discard, Cancel; closing the box answers Cancel
};

// A question in a message box.  An empty title: the program's name.
struct Question {
    Tone tone = Tone::kQuestion;
    std::string title;
    std::string text;
    Buttons buttons = Buttons::kYesNo;
    Answer preselected = Answer::kNo;  // the button Enter presses
};

// A file chooser's setup.
struct FileChoice {
    std::string title;             // empty: "Open" or "Save As"
    std::string filters;           // name filters such as "VTO Files (*.vto)", separated by ";;"
    std::string defaultSuffix;     // added to a typed name without extension
    std::string preset;            // the folder, or the path or file name, the chooser opens with
    bool confirmOverwrite = true;  // save choosers: ask before replacing a file
};

// A file chosen to save to, and the filter (0-based) it was chosen under.
struct SaveTarget {
    std::string path;  // empty when the user cancelled
    int filterIndex = 0;
};

// A colour of the colour chooser: red, green and blue, each 0..255.
struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // A message with an OK button.  An empty title: the program's name.
    virtual void Message(Tone tone, const std::string& title, const std::string& text) = 0;
    // A question; the button pressed.
    virtual Answer Ask(const Question& question) = 0;
    // A file to open; empty when the user cancelled.
    virtual std::string ChooseFileToOpen(const FileChoice& choice) = 0;
    // A file to save to; an empty path when the user cancelled.
    virtual SaveTarget ChooseFileToSave(const FileChoice& choice) = 0;
    // A folder; empty when the user cancelled.  An empty `start`: the home folder.
    virtual std::string ChooseFolder(const std::string& title, const std::string& start) = 0;
    // The colour chooser with the full palette, starting at `start`; nothing
    // when it was cancelled.
    virtual std::optional<RgbColor> ChooseColor(const RgbColor& start) = 0;
};

}  // namespace vantaro
