// The addresses' stored layout (stored name "COORDONNEES", table TXiCoordonnees, always in the
// single file) and its instantiator, written by the build from
// school/tables/lists/TableDor_Coordonnees.schema (its generated NetTableDor_Coordonnees.schema.h
// lists the layout with its size and offsets).
//
// TypeNetCoordonnees: TelephonePortable holds Indicatif and Numero.
// No reference is required. Older bases kept the addresses in the people's records, whose older
// layouts create the addresses.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Coordonnees.enregistrement.h"
#include "school/stored/lists/NetTableDor_Coordonnees.schema.h"
