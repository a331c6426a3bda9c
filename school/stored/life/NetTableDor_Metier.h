// The trades' stored layout (stored name "METIER", table TXiMetier, always in the base's single
// file, from 20.0.0.0 whatever the product) and its instantiator, written by the build from
// school/tables/contacts/TableDor_Metier.schema.
//
// TypeNetMetier (8 bytes, packed): 0 Ident  4 Libelle.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Metier.enregistrement.h"
#include "school/stored/life/NetTableDor_Metier.schema.h"
