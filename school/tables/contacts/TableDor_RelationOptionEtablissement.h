// The table and its record, references and indexes come from TableDor_RelationOptionEtablissement.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationOptionEtablissement.schema.h"
