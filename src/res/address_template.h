#pragma once
// Dialog template 130: the address page.

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kAddressTemplate;
