#pragma once
// Whether standard error is a terminal a person watches (a progress line is
// drawn there) or a file or pipe (where it would only be noise).

bool StandardErrorIsTerminal();
