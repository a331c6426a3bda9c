// The follow-ups' stored layouts (stored name "SUIVIABSENCERETARD", table TXiSuiviAbsenceRetard, in
// a file ".SUI" of its own in this product's bases below 11 that are not teacher editions) and
// their instantiator, written by the build from
// school/tables/life/TableDor_SuiviAbsenceRetard.schema (its generated
// NetTableDor_SuiviAbsenceRetard.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise. Every
// layout copies in every mode.
//
// TypeNetSuiviAbsenceRetard: IdentRessource (the followed record, required, in the table of its
// kind), NomModeleCourrier (never read, written empty), GenreAbsenceRetard (Word, read first),
// Envoi and Reponse (each a TypeNetEchange of 20 bytes: IdentMedia, IdentPersonnel, Date,
// Interlocuteur), NomFichier (never read, written empty). A kind outside the four follows nothing:
// element 0, ident 0, without error. The older layouts hold the kind in its older numbering
// (ConvertirGenreSuiviVLT); the oldest one names an older agent, whose staff member the translator
// "AgentVltEnPersonnel" gives.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.enregistrement.h"
#include "school/stored/life/NetTableDor_SuiviAbsenceRetard.schema.h"
