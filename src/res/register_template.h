#pragma once
// Dialog template 137: the registration page.

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kRegisterTemplate;
