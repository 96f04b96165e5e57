#pragma once
// Standard input and output carry bytes unchanged: on systems that translate
// line ends for text streams, the tools switch them to binary.

void UseBinaryStdio();
