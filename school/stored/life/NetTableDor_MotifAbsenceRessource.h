// The resource absences' motives' stored layouts (stored name "MOTIFABSENCERESSOURCE", table
// TXiMotifAbsenceRessource, in a file ".MAP" of its own in this product's bases below 11), their
// instantiator, written by the build from
// school/tables/timetable/TableDor_MotifAbsenceRessource.schema, and the manager of the fifteen
// built-in motives. The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
//   PQV_KRT V < 20           TNetMotifAbsenceRessourceKRTAvantDorvan   67 bytes  read only
//   PQV_VELTRAC V < 11       TNetMotifAbsenceProfesseurVLTAvant11_0_0  36 bytes  read only
//   PQV_VELTRAC 11 <= V < 12 TNetMotifAbsenceProfesseurVLTAvant12_0_0  61 bytes  read only
//   PQV_VELTRAC 12 <= V < 20 TNetMotifAbsenceRessourceVLTAvantDORVAN   61 bytes  read only
//   otherwise                TNetMotifAbsenceRessource                 19 bytes
//
// TypeNetMotifAbsenceRessource (19 bytes, packed): 0 Ident  4 OrigineCreation  5 CouleurMotif
// 9 StatutMotif (one byte per genre, teacher to room)  14 Libelle  18 StatutDEP. An origin, a
// status or a category beyond its enumeration is an error of the record and reads as the first
// value. This product's older motives hold the teachers' status alone (below 12 in its older
// form: administrative 0, personal 1, accompanying 2, anything else none), no origin and no
// category: a label that is a built-in one (trimmed, case and accents ignored) takes that origin
// and the built-in spelling, unless another motive read already holds that origin or label; these
// three layouts read nothing for a deletion.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.enregistrement.h"
#include "school/stored/life/NetTableDor_MotifAbsenceRessource.schema.h"
