#pragma once
// The largest payload there is, for the benchmarks of the e-mail text: a
// registration with every text at its longest, on a small catalogue.

#include "catalog_file.h"
#include "form_data.h"
#include "record_list.h"

#include <memory>

FormData LargestForm();
std::unique_ptr<CRecordList> BenchCatalog();
CatalogHeader BenchHeader();
