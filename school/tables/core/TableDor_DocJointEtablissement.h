// The establishment's documents: the table of TableDor_DocJointEtablissement.schema, without
// rules of its own.
#pragma once

#include "school/tables/core/TableDor_DocJointEtablissement.schema.h"
