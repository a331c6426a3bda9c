// The imported teachers' stored layouts (stored name "PROFESSEURGEP", table TXiProfesseurGEP,
// always in the single file; from 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases) and
// their instantiator, written by the build from school/tables/people/TableDor_ProfesseurGEP.schema
// (its generated NetTableDor_ProfesseurGEP.schema.h lists the layouts with their sizes and
// offsets).
//
// TypeNetProfesseurGEP: IdentDiscipline (TXiDisciplineGEP, may be 0), IdentEtablissementBase
// (required). The older ones: the texts in fixed room (TypeChaineCourte10 the individual number, 30
// the name, 16 the first name, 5 the abbreviation, 50 the function), the same fields otherwise; the
// timetabling product's names at 143 its own establishment, which the translator
// "SuppressionEtablissementKRTAvantDorvan" turns into a base establishment's ident. Both keep the
// national discipline as stored.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_ProfesseurGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_ProfesseurGEP.schema.h"
