// The stored layout of the pupils' links to their homework (stored name
// "RELATIONTRAVAILAFAIREELEVE", table TXiRelationTravailAFaireEleve, its own file ".RTE" in the
// older bases that had one), written by the build from
// school/tables/life/TableDor_RelationTravailAFaireEleve.schema (its generated
// NetTableDor_RelationTravailAFaireEleve.schema.h lists the layout with its size and offsets).
// IdentEleve (TXiEleve) and IdentTravailAFaire (TXiTravailAFaire) are required; DateRealisation is
// a TDateTime, a double.
//
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, at 11.0.0.0 in PQV_VELTRAC's;
// an unknown ident is a reading error and 0.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationTravailAFaireEleve.schema.h"
