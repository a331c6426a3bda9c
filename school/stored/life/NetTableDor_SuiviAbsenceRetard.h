// The follow-ups' stored layouts (stored name "SUIVIABSENCERETARD", table TXiSuiviAbsenceRetard,
// in a file ".SUI" of its own in this product's bases below 11 that are not teacher editions) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_SuiviAbsenceRetard.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, in every version otherwise. Every layout copies in every mode.
//
//   PQV_VELTRAC V < 11   TNetSuivisVLTAvant11_0_0   328 bytes  read only, aligned
//   PQV_VELTRAC V < 12   TNetSuivisVLTAvant12_0_0    72 bytes  read only
//   PQV_VELTRAC V < 20   TNetSuivisVLTAvantDorvan    72 bytes  read only
//   otherwise            TNetSuiviAbsenceRetard      72 bytes
//
// TypeNetSuiviAbsenceRetard (72 bytes, packed; a string counts 4): 0 Ident  4 IdentRessource (the
// followed record, required, in the table of its kind)  8 NomModeleCourrier (never read, written
// empty)  12 IdentLettreType  16 IdentSMSType  20 GenreAbsenceRetard (Word, read first)
// 22 Commentaire  26 Deploye  27 PublicationWeb  28 Envoi  48 Reponse (each a TypeNetEchange of
// 20: 0 IdentMedia  4 IdentPersonnel  8 Date  16 Interlocuteur)  68 NomFichier (never read,
// written empty). A kind outside the four follows nothing: element 0, ident 0, without error.
// The older layouts hold the kind in its older numbering (ConvertirGenreSuiviVLT); the oldest one
// names an older agent, whose staff member the translator "AgentVltEnPersonnel" gives.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SuiviAbsenceRetard.enregistrement.h"
#include "school/stored/life/NetTableDor_SuiviAbsenceRetard.schema.h"
