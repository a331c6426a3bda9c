// The first modern languages an establishment teaches. The record, the table, its references
// and indexes come from TableDor_RelationEtablissementLV1.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationEtablissementLV1.schema.h"
