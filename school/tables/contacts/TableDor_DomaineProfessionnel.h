// The companies' professional domains, each label once. The record and the table come from TableDor_DomaineProfessionnel.schema.
#pragma once

#include "school/tables/contacts/TableDor_DomaineProfessionnel.schema.h"
