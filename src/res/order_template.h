#pragma once
// Dialog template 136: the order page.

#include "ui/dialog_template.h"

extern const ui::DialogTemplate kOrderTemplate;
