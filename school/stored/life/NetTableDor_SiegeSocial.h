// The head offices' stored layout (stored name "SIEGESOCIAL", table TXiSiegeSocial, always in the
// base's single file, from 20.0.0.0 whatever the product) and its instantiator, written by the
// build from school/tables/contacts/TableDor_SiegeSocial.schema.
//
// TypeNetSiegeSocial (28 bytes, packed): 0 Ident  4 Nom  8 IdentCoordonnees  12 NoSIRET
//   16 NoURSSAF  20 IdentCompagnieAssurance  24 PoliceAssurance.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_SiegeSocial.enregistrement.h"
#include "school/stored/life/NetTableDor_SiegeSocial.schema.h"
