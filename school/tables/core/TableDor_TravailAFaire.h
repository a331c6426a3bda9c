// The homework of the homework book: a date, a text, a title and a kind, tied to entries and
// folders by the relation tables. The record and the table come from TableDor_TravailAFaire.schema.
#pragma once

#include "school/tables/core/TableDor_TravailAFaire.schema.h"
