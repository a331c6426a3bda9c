// The teachers' working constraints' stored layout (stored name "CONTRAINTESPROFESSEUR", table
// TXiContraintesProfesseur), written by the build from
// school/tables/people/TableDor_ContraintesProfesseur.schema (its generated
// NetTableDor_ContraintesProfesseur.schema.h lists the layout with its size and offsets): from
// 20.0.0.0 in the shared format's bases, 16.0.0.0 in the timetabling product's, 12.0.0.0 in this
// product's, in every version otherwise; one layout, TypeNetContraintesProfesseur:
// TravailEnDemiJournee, then eleven Cardinals, then JoursConcernesDemiPension (the set of days in
// one byte).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.enregistrement.h"
#include "school/stored/people/NetTableDor_ContraintesProfesseur.schema.h"
