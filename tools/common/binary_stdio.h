#pragma once
// Standard input and output carry bytes unchanged: on systems that translate
// line ends for text streams, the tools switch them to binary. Text the tools
// print is UTF-8, and a console is told so.

void UseBinaryStdio();
