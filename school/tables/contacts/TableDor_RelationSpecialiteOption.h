// The table and its record, references and indexes come from TableDor_RelationSpecialiteOption.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationSpecialiteOption.schema.h"
