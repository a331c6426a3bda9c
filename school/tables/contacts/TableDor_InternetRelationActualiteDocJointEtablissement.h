// The table of TableDor_InternetRelationActualiteDocJointEtablissement.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetRelationActualiteDocJointEtablissement.schema.h"
