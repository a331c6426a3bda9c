// The functions held in a company, each name once. The record and the table come from TableDor_FonctionEntreprise.schema.
#pragma once

#include "school/tables/contacts/TableDor_FonctionEntreprise.schema.h"
