#pragma once
// Dialog template 137: the registration page.

#include "dialog_template.h"

extern const ui::DialogTemplate kRegisterTemplate;
