#pragma once
// Dialog template 139: the e-mail page.

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kEmailTemplate;
