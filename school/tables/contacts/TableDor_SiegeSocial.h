// The head offices that group companies. The record and the table come from TableDor_SiegeSocial.schema.
#pragma once

#include "school/tables/contacts/TableDor_SiegeSocial.schema.h"
