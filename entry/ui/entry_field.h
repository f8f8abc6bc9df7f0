#pragma once

// The one entry field of both programs for every date, time and number:
// a line of at most `digits` characters with optional arrows.
//
// - Whatever is typed is taken as typed: no keystroke is refused because it
//   takes the number past its range (a refused digit would make the next
//   digits land in the wrong field).
// - A field that becomes full by typing digits moves the focus on, to the
//   field set by setNext() or else to the next field of the dialog.  When
//   that is a field that takes typing, a Tab or Shift+Tab pressed there
//   before anything else is typed does nothing: a person who tabs out of
//   habit after a full field ("10<Tab>05") meant the field the cursor
//   already moved to.
// - Leaving the field settles it by its rule (a year held to 1600..2400, a
//   day to its month, ...), and the field shows the settled number.  A field
//   without a rule keeps what was typed; OK checks its range.
// - An empty field, or one holding text that is no number, stays so: it is
//   never read as 0.  OK asks refusal() and names the field in its message.
// - The arrows (and the Up and Down keys) move the number by the same rule.
//
// The field's accessible name is its name in messages ("Day", "Longitude
// degrees").
//
// A field may hold a number written in a form of its own ("-05:30", a zone
// in minutes; "23:51", degrees and minutes): setTextForm() gives the longest
// text and the reader of that form.  Such a field is full when it holds
// `digits` digits, whatever signs and colons come with them, and its reader
// then finds a number in it ("0530" and "+05:30" both fill a four-digit
// zone).

#include <QAbstractSpinBox>
#include <functional>
#include <optional>

class QAbstractButton;

namespace vantaro {

class EntryField : public QAbstractSpinBox {
    Q_OBJECT
public:
    // `name`: the accessible name, also used in messages; `digits`: the
    // longest text the field takes; lo..hi: the range OK accepts.
    EntryField(const QString& name, int digits, int lo, int hi, QWidget* parent = nullptr);

    // The number held now (nothing when empty or not a number).
    std::optional<int> number() const;
    // The number, or `fallback` when the field holds none.
    int numberOr(int fallback) const { return number().value_or(fallback); }
    // Shows a number (through the shown form).
    void setNumber(int value);
    void clear() override;
    // Puts a text in the field as if typed (not settled).
    void setText(const QString& text);

    // Range OK accepts; the arrows and a rule-less field are held to it.
    void setRange(int lo, int hi);
    int minimum() const { return lo_; }
    int maximum() const { return hi_; }

    // The rule that settles a typed number when the field is left.
    void setRule(std::function<int(int)> rule) { rule_ = std::move(rule); }
    // What the arrows do instead of moving the number by the rule.
    void setStepper(std::function<void(int steps)> stepper) { stepper_ = std::move(stepper); }
    // Numbers shown with leading zeros to this width (minutes: 2).
    void setPad(int width) { pad_ = width; }
    // The text shown for a number; without one the (padded) decimal number.
    void setShownText(std::function<QString(int)> shown) { shown_ = std::move(shown); }
    // Where the focus goes when the field becomes full by typing.
    void setNext(std::function<QWidget*()> next) { next_ = std::move(next); }
    // A number written in a form of its own: at most `chars` characters,
    // read by `read` (nothing for a text that is no number of that form).
    // The shown form is setShownText's.
    void setTextForm(int chars, std::function<std::optional<int>(const QString&)> read);
    // The message OK shows instead of the plain one when the field is
    // refused (a form of its own is best explained in its own words).
    void setRefusalText(const QString& text) { refusalText_ = text; }

    // Settles what is typed now, as leaving the field does.  Emits
    // numberSettled when the number changed.
    void settle();
    // The message OK shows when the field holds no number or one outside
    // the range; empty when it is fine.
    QString refusal() const;
    // Puts the focus here with the text selected (after a refusal).
    void focusForCorrection();

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The number changed by leaving the field, an arrow or setNumber.
    void numberSettled();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Edited(const QString& text);
    QString Shown(int value) const;
    QWidget* NextField() const;
    void Settled(int value);

    int Width() const;

    int digits_;
    int chars_;  // the longest text: digits_ unless a form of its own is set
    int lo_;
    int hi_;
    int pad_ = 0;
    std::function<int(int)> rule_;
    std::function<void(int)> stepper_;
    std::function<QString(int)> shown_;
    std::function<QWidget*()> next_;
    std::function<std::optional<int>(const QString&)> read_;
    QString refusalText_;
    std::optional<int> settled_;  // the number last settled or set
};

// The first of `fields` that OK refuses, or nullptr; every field is settled
// first.
EntryField* FirstRefused(std::initializer_list<EntryField*> fields);

// Gives the focus to `target` as a full field moving on does: when the
// target takes typing (a number field, a line), the first Tab or Shift+Tab
// pressed there before any other key is swallowed.
void EnterByItself(QWidget* target);

// Makes a pair of exclusive buttons (West/East, AM/PM) one stop of the Tab
// order: Tab and Shift+Tab reach the checked one only; the arrows move
// between the two as before.
void TabToCheckedButton(std::initializer_list<QAbstractButton*> buttons);

}  // namespace vantaro
