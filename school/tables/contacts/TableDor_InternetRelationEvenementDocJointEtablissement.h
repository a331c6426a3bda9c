// The table of TableDor_InternetRelationEvenementDocJointEtablissement.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetRelationEvenementDocJointEtablissement.schema.h"
