// The medical files' stored layouts (stored name "DOSSIERMEDICAL", table TXiDossierMedical, in a
// file ".DME" of its own in the older bases that had one) and their instantiator, written by the
// build from school/tables/core/TableDor_DossierMedical.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases.
//
//   PQV_VELTRAC V < 11         TNetDossierMedicalVLTAvant11_0_0    88 bytes  read only
//   PQV_VELTRAC 11 <= V < 12   TNetDossierMedicalVLTAvant12_0_0   157 bytes  read only
//   otherwise                  TNetDossierMedical                  21 bytes
//
// TypeNetDossierMedical (21 bytes, packed): 0 Ident  4 NomMedecin  8 TelephoneMedecin
// 12 HospitatlisationAutorise  13 Commentaire  17 CommentaireParent. The older records hold the
// doctor's name and telephone as short texts and both comments as idents of the older texts'
// table (LireChaineTexteVltAvant1200: empty when not found).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_DossierMedical.enregistrement.h"
#include "school/stored/life/NetTableDor_DossierMedical.schema.h"
