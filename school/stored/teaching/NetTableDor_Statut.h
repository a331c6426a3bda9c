// The teachers' statuses' stored layouts (stored name "STATUT", table TXiStatut, always in the
// single file), their instantiator and the built-in statuses' manager, written by the build from
// school/tables/core/TableDor_Statut.schema:
//
//   PQV_KRT < 16   TNetStatutKRTAvant1600     108 bytes  read only
//   V < 20         TNetStatutDorAvant20_0_0   108 bytes  read only
//   otherwise      TNetStatut                  10 bytes
//
// TypeNetStatut (10 bytes): 0 Ident  4 OrigineCreation  5 Libelle  9 Statut
// TypeNetStatutDorAvant20_0_0: 0 Ident  4 OrigineCreation  5 Libelle (TypeChaineCourte50)
//   107 Statut
// TypeNetStatutKRTAvant1600: 0 Ident  4 Libelle (TypeChaineCourte50)  106 Statut  107 Defaut (not
//   read); the origin from the label, compared ignoring case (accents count) with the country
//   edition's words for definitive and provisional.
//
// The two built-in statuses ("Définitif", then "Provisoire"): each the status of its origin, else
// the one of its label, which takes the origin, else (not on a read-only base) one created; a
// failure is journalled and leaves the table without that status. The teachers' table takes the
// definitive one as a new teacher's status.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Statut.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Statut.schema.h"
