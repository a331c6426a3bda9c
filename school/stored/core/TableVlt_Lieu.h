// The places table, which the store creates only when it reads an older base file: no rules of
// its own.
#pragma once

#include "school/stored/core/TableVlt_Lieu.schema.h"
