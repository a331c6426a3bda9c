// The contact media's stored layouts (stored name "MEDIA", table TXiMedia, in the follow-up
// actions' file ".ADS" in the older bases), their instantiator and the manager of the twelve
// built-in media, written by the build from school/tables/contacts/TableDor_Media.schema. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
//
//   PQV_VELTRAC V < 11, teacher edition   TNetActionDeSuiviDastrelVLTAvant11_0_0  44 bytes (aligned)  read only
//   PQV_VELTRAC V < 11                    TNetActionDeSuiviVLTAvant11_0_0         40 bytes (aligned)  read only
//   PQV_VELTRAC 11 <= V < 20              TNetMediaVLTAvantDorvan                 69 bytes  read only
//   otherwise                             TNetMedia                               14 bytes
//
// TypeNetMedia (14 bytes, packed): 0 Ident  4 OrigineCreation (one byte; beyond the enumeration
// an error of the record, read as the user's)  5 Code  9 Libelle  13 Envoi. The order is not
// stored. TypeNetMediaVLTAvantDorvan: 0 Ident  4 Code (TypeChaineCourte5)  16 Libelle
// (TypeChaineCourte25)  68 Envoi. TypeNetActionDeSuiviVLTAvant11_0_0: 0 Ident  4 Code (ANSI, 5)
// 10 Libelle (ANSI, 25)  36 Envoi; the teacher edition's holds Ordre at 4 and the rest 4 bytes
// further. The older media hold no origin: it comes from the label
// (TXiMedia::OrigineCreationDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Media.enregistrement.h"
#include "school/stored/life/NetTableDor_Media.schema.h"
