#pragma once

// One printed page of a tool, drawn on the drawing surface in twips (y up)
// on a US Letter page fitted to the printer's page, and the tools' dates.

#include <QString>
#include <functional>
#include <string>

#include "display/surface/drawing_surface.h"
#include "engine/calendar.h"

class QPrinter;

namespace vantaro {

// Starts a document named `title` on the printer and draws one page.
// Returns false when the document could not be started (nothing printed).
bool PrintToolPage(QPrinter& printer, const QString& title, const std::function<void(DrawingSurface&)>& paint);

// "Printing could not start." with the printer's name: the message when a
// print could not be started.
QString PrintFailedMessage(const QPrinter& printer);

// A date in the user's short format with a four-digit year (LocaleDateText).
std::string ToolDateText(const CivilDate& date);
// A clock time in the user's short time format.
std::string ToolTimeText(int hour, int minute, int second);

}  // namespace vantaro
