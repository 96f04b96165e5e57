#pragma once
// The whole e-mail text the customer pastes into a mail: a few readable lines
// in the form's language, the vendor's address, the marker lines and the
// letter block of the payload. Windows-1252, lines ended by CR LF.

#include "app/form_data.h"
#include "store/catalog_file.h"

#include <cstdint>
#include <string>

// Seconds since 1 January 1970, UTC, as the payload's time stamp holds them.
std::uint32_t ReadPayloadClock();

// The text for one clock value; empty when memory runs out. The language
// comes from the form.
std::string BuildEmailText(std::uint32_t clock, const FormData& form, const CatalogHeader& header,
                           const CRecordList* catalog);
// The same from the run's form and catalogue.
std::string BuildEmailText(std::uint32_t clock);
