#pragma once

namespace jichuan {

class Trail;
struct CalendarRow;

// Sets the page that a row of the calendar leads to on what the row is about. Draws nothing.
void PresetLinkedPage(Trail& t, const CalendarRow& row);

}  // namespace jichuan
