// The teachers' working constraints' stored layout (stored name "CONTRAINTESPROFESSEUR", table
// TXiContraintesProfesseur), written by the build from
// school/tables/core/TableDor_ContraintesProfesseur.schema: from 20.0.0.0 in the shared format's
// bases, 16.0.0.0 in the timetabling product's, 12.0.0.0 in this product's, in every version
// otherwise; one layout, TypeNetContraintesProfesseur (50 bytes, packed): 0 Ident
// 4 TravailEnDemiJournee, the eleven Cardinals from 5 to 45, 49 JoursConcernesDemiPension (the
// set of days in one byte).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_ContraintesProfesseur.enregistrement.h"
#include "school/stored/people/NetTableDor_ContraintesProfesseur.schema.h"
