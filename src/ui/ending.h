#pragma once
// An ending from outside (a signal, the session's end): every window on show
// closes as cancelled, and from then on nothing asks the user anything.

namespace ui {

// Closes the modal windows on show, innermost first, as their close box
// would: pages end with 2, message boxes go without an answer.
void EndFromOutside();

// True once EndFromOutside ran: pages and message boxes ask no question.
bool EndingFromOutside();

// Forgets an ending, for a program (a test) that runs pages again after one.
void ClearEnding();

} // namespace ui
