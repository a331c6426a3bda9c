// The internship kinds' stored layouts (stored name "TYPEDESTAGE", table TXiTypeDeStage, in a
// file ".TDS" of its own in the older bases that had one), written by the build from
// school/tables/contacts/TableDor_TypeDeStage.schema, and the manager of the three built-in
// kinds. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetTypeDeStageVLTAvant11_0_0  260 bytes  read only, ANSI label
//   PQV_VELTRAC 11 <= V < 20   TNetTypeDeStageVLTAvantDorvan  516 bytes  read only
//   otherwise                  TNetTypeDeStage                  9 bytes
//
// TypeNetTypeDeStage (9 bytes, packed): 0 Ident  4 OrigineCreation (beyond the type an error of
// the record, the user's origin)  5 Libelle. The older kinds hold no origin: their label gives it
// (TXiTypeDeStage::OrigineDeLibelle). At every load the manager looks for "Domaine
// professionnel", "Ouvrier" and "En entreprise" by label, creates the missing ones through the
// conversion services unless the base is read only (a refusal journalled), gives those found or
// created their built-in origin, protects them and makes "En entreprise" the default kind.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_TypeDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_TypeDeStage.schema.h"
