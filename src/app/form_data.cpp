/*
 * Defines the single form record; static storage starts it zeroed.
 */
#include "app/form_data.h"

FormData g_form{};
