// The trades' stored layout (stored name "METIER", table TXiMetier, always in the base's single
// file, from 20.0.0.0 whatever the product) and its instantiator, written by the build from
// school/tables/life/TableDor_Metier.schema (its generated NetTableDor_Metier.schema.h lists
// the layouts with their sizes and offsets).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Metier.enregistrement.h"
#include "school/stored/life/NetTableDor_Metier.schema.h"
