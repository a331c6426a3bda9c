// The establishments that offer an orientation. The record, the table, its references and
// indexes come from TableDor_RelationOrientationEtablissement.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.schema.h"
