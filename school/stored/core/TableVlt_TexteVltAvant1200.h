// The long texts table, which the store creates only when it reads one of this product's bases
// below 12: no rules of its own.
#pragma once

#include "school/stored/core/TableVlt_TexteVltAvant1200.schema.h"
