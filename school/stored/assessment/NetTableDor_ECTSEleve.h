// The ECTS credits' stored layout (stored name "ECTSELEVE", table TXiECTSEleve, always in the
// single base file, from 21.0.0.0 whatever the product) and its instantiator, written by the build
// from school/tables/assessment/TableDor_ECTSEleve.schema (its generated
// NetTableDor_ECTSEleve.schema.h lists the layout with its size and offsets).
//
// TypeNetECTSEleve: IdentEleve and IdentRelationPeriodeNotationService (both required), NbECTS
// (Integer).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ECTSEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_ECTSEleve.schema.h"
