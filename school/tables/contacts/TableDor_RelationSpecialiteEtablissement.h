// The table and its record, references and indexes come from TableDor_RelationSpecialiteEtablissement.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.schema.h"
