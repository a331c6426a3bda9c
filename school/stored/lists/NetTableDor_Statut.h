// The teachers' statuses' stored layouts (stored name "STATUT", table TXiStatut, always in the
// single file), their instantiator and the built-in statuses' manager, written by the build from
// school/tables/lists/TableDor_Statut.schema (its generated NetTableDor_Statut.schema.h lists the
// layouts with their sizes and offsets).
//
// TypeNetStatutDorAvant20_0_0: Libelle (TypeChaineCourte50).
// TypeNetStatutKRTAvant1600: Libelle (TypeChaineCourte50), Defaut (not read). The origin from the
// label, compared ignoring case (accents count) with the country edition's words for definitive and
// provisional.
//
// The two built-in statuses ("Définitif", then "Provisoire"): each the status of its origin, else
// the one of its label, which takes the origin, else (not on a read-only base) one created; a
// failure is journalled and leaves the table without that status. The teachers' table takes the
// definitive one as a new teacher's status.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Statut.enregistrement.h"
#include "school/stored/lists/NetTableDor_Statut.schema.h"
