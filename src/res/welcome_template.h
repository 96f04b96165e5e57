#pragma once
// Dialog template 129: the welcome page.

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kWelcomeTemplate;
