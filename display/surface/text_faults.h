#pragma once

// Finds what makes a drawing hard to read: a text cut by the picture's frame,
// two texts on top of each other, a text crossed by a drawn line.  Works on
// what a recording surface kept, with each text's box as it was measured
// when drawn.
//
// Boxes are in page terms, y growing down the page: on a y-up surface (the
// printed page in twips) every y is negated first, so a text drawn at
// (x, y) covers x..x+width and -y..-y+height.

#include <cstddef>
#include <string>
#include <vector>

#include "display/surface/recording_surface.h"

namespace vantaro {

// The boxes are the texts' ink as measured (the whole character cell when the
// measure gives no ink): what a reader sees touching, not the room a font
// reserves above its capitals.

// A straight piece of a drawn outline, in page terms.
struct PageSegment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// Whether a text draws nothing: empty or only spaces.
bool BlankText(const std::string& text);

// A rectangle grown by `by` on every side (shrunk when negative).
PageRect GrowRect(const PageRect& r, int by);

// Whether the open interiors of two rectangles share a point (touching
// edges do not).
bool RectsOverlap(const PageRect& a, const PageRect& b);

// Whether a segment passes through the open interior of a rectangle.
bool SegmentEnters(const PageSegment& s, const PageRect& r);

// The straight pieces a line, rectangle or ellipse draws (an ellipse as 72
// chords), from its two points as drawn on a surface of the y direction
// `yAxisUp`; nothing for other kinds.
std::vector<PageSegment> OutlineOf(PrimitiveKind kind, int x1, int y1, int x2, int y2, bool yAxisUp);

enum class TextFaultKind {
    kOutsideFrame,   // part of the text lies outside the frame (or nearer its edge than the clearance)
    kOverlap,        // two texts nearer each other than the clearance
    kCrossedByLine,  // a line, a rectangle's side or an ellipse passes nearer than the clearance
};

struct TextFault {
    TextFaultKind kind = TextFaultKind::kOutsideFrame;
    std::size_t text = 0;   // index into the primitives of the text at fault
    std::size_t other = 0;  // the other text or the line (kOverlap, kCrossedByLine)
};

// The box a text primitive covers, in page terms.
PageRect TextBoxOf(const Primitive& text, bool yAxisUp);

// Every fault of the texts among `primitives`, drawn on a surface with the
// y direction `yAxisUp`, against `frame` (page terms) and each other, with
// `clearance` logical units of room required around every text.  Texts that
// are empty or only spaces draw nothing and are left out; lines of the
// invisible pen are left out too.
std::vector<TextFault> FindTextFaults(const std::vector<Primitive>& primitives, bool yAxisUp, const PageRect& frame,
                                      int clearance);

// One fault in words, naming the texts and the line:
//   crossed "Me 16" at 340,12 by line 300,0 300,400
std::string DescribeFault(const std::vector<Primitive>& primitives, const TextFault& fault);

}  // namespace vantaro
