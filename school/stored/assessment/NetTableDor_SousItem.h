// The sub-items' stored layout (stored name "SOUSITEM", table TXiSousItem), written by the build
// from school/tables/assessment/TableDor_SousItem.schema: 35 bytes (0 Ident  4 IdentCompetence
//   8 Libelle  12 Code  16 NumeroProfesseur  20 NumeroPersonnel, both kept as numbers
//   24 EstReferenceParBO  25 Ordre  29 Optionnel  30 IdSousItem  34 DepuisXML).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SousItem.enregistrement.h"
#include "school/stored/assessment/NetTableDor_SousItem.schema.h"
