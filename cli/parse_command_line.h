#pragma once

// Reading the command line the same way in both command-line programs.

#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <streambuf>
#include <string>

namespace vantaro::cli {

// The options whose value is free text, where an empty value means "none"
// (no notes, no place name); every other option given an empty value is a
// usage error, never read as absent or as zero.
inline bool TakesEmptyValue(const std::string& name) {
    static const std::set<std::string> kFreeText = {
        "--notes",        "--name",       "--place",     "--zone-name", "--default-place", "--default-zone-name",
        "--prasna-place", "--first-name", "--last-name", "text",
    };
    return kFreeText.count(name) != 0;
}

// The first option of `app` or of its chosen subcommands given an empty
// value, by its long name; nothing when there is none.
inline std::optional<std::string> OptionGivenEmpty(CLI::App& app) {
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() == 0 || option->get_type_size_max() == 0) continue;  // absent, or a flag
        const std::vector<std::string>& longs = option->get_lnames();
        const std::vector<std::string>& shorts = option->get_snames();
        const std::string longName = !longs.empty()    ? "--" + longs.front()
                                     : !shorts.empty() ? "-" + shorts.front()
                                                       : option->get_name(true);
        if (TakesEmptyValue(longName)) continue;
        for (const std::string& value : option->results()) {
            if (value.empty()) return longName;
        }
    }
    for (CLI::App* sub : app.get_subcommands()) {
        if (auto name = OptionGivenEmpty(*sub)) return name;
    }
    return std::nullopt;
}

// The standard error of a command-line program: every message passes
// through it, and control characters that come from the arguments or from
// files (an ESC that would start a terminal command) are shown as their
// codes, as EscapeControlCharacters shows them.  Line feeds, tabs and the
// carriage return of a progress line keep their effect.
class EscapingErrorBuffer : public std::streambuf {
public:
    explicit EscapingErrorBuffer(std::streambuf* target) : target_(target) {}

protected:
    int overflow(int ch) override {
        if (ch == traits_type::eof()) return traits_type::not_eof(ch);
        const auto c = static_cast<unsigned char>(ch);
        if (afterC2_) {
            afterC2_ = false;
            // U+0080..U+009F, the C1 controls, written as two bytes.
            if (c >= 0x80 && c <= 0x9F) return Code("\\u00", c);
            if (target_->sputc(static_cast<char>(0xC2)) == traits_type::eof()) return traits_type::eof();
        }
        if (c == 0xC2) {
            afterC2_ = true;
            return ch;
        }
        if ((c < 0x20 && c != '\n' && c != '\t' && c != '\r') || c == 0x7F) return Code("\\x", c);
        return target_->sputc(static_cast<char>(c)) == traits_type::eof() ? traits_type::eof() : ch;
    }
    int sync() override { return target_->pubsync(); }

private:
    int Code(const char* prefix, unsigned char c) {
        char text[16];
        std::snprintf(text, sizeof text, "%s%02x", prefix, static_cast<unsigned>(c));
        const std::streamsize n = static_cast<std::streamsize>(std::strlen(text));
        return target_->sputn(text, n) == n ? c : traits_type::eof();
    }
    std::streambuf* target_;
    bool afterC2_ = false;
};

// Parses argv into `app`.  Returns the exit status when the program stops
// here: 0 after printing the help or the version, 2 after a usage error,
// which is written to stderr after "`program`: ".  Returns nothing when the
// chosen command should run.  From here on the standard error shows control
// characters as codes (EscapingErrorBuffer).
//
// A file-size limit (ulimit -f) must not end the program in the middle of a
// write: SIGXFSZ is ignored, so that the write fails with EFBIG and the
// writer reports it and removes its temporary file.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, const char* program) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The buffer outlives every static object: the standard streams are
    // flushed at exit after the statics of this program are gone, so a
    // buffer destroyed with them would be written to after its end.
    static EscapingErrorBuffer* const errors = new EscapingErrorBuffer(std::cerr.rdbuf());
    std::cerr.rdbuf(errors);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 2;
    }
    if (const std::optional<std::string> empty = OptionGivenEmpty(app)) {
        std::cerr << program << ": " << *empty
                  << ": an empty value is not allowed; give a value or leave the option out\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace vantaro::cli
