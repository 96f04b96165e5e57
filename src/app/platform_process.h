#pragma once
// The few process settings the C++ library lacks, kept in one place so that
// the rest of the program stays portable: core dumps, and the signals that
// end the program from outside (a logout, a shutdown, kill).

// Keeps the card digits the program holds while it runs out of core dumps:
// no dump is written and no other process of the user may read its memory.
// False when the system refused; true where there is nothing to do.
bool ForbidCoreDumps();

// Whether ForbidCoreDumps is in force for this process.
bool CoreDumpsForbidden();

// Routes SIGTERM, SIGHUP and SIGINT to a pipe: the handler only writes the
// signal's number there, and the program reads it in its own loop. Returns
// the pipe's reading end, or -1 where the system has no such signals or the
// pipe could not be made. Call once.
int RouteEndingSignalsToPipe();

// The signal waiting on the pipe's reading end, or 0 when none is.
int ReadEndingSignal(int readEnd);
