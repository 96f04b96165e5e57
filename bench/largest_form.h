#pragma once
// The largest payload there is, for the benchmarks of the e-mail text: a
// registration with every text at its longest, on a small catalogue.

#include "app/form_data.h"
#include "store/catalog_file.h"
#include "store/record_list.h"

#include <memory>

FormData LargestForm();
std::unique_ptr<CRecordList> BenchCatalog();
CatalogHeader BenchHeader();
