#include "form_data.h"

FormData g_form{};
