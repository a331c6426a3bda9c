// The trades of each company, each pair once. The record and the table come from TableDor_RelationEntrepriseMetier.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationEntrepriseMetier.schema.h"
