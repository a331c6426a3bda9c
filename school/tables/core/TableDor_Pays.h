// The countries, with the nationality word: name and nationality unique, code not. The record
// and the table TXiPays with its indexes come from TableDor_Pays.schema.
#pragma once

#include "school/tables/core/TableDor_Pays.schema.h"
