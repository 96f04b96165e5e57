#pragma once
// Dialog template 136: the order page.

#include "dialog_template.h"

extern const ui::DialogTemplate kOrderTemplate;
