// The national subjects' stored layouts (stored name "MATIEREGEP", table TXiMatiereGEP, always in
// the single file; from 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases) and their
// instantiator, written by the build from school/tables/timetable/TableDor_MatiereGEP.schema:
//
//   PQV_KRT < 16        TNetMatiereGEPKRTAvant1600     172 bytes   read only
//   other bases < 20    TNetMatiereGEPDorAvant20_0_0   172 bytes   read only
//   otherwise           TNetMatiereGEP                 26 bytes
//
// TypeNetMatiereGEP (packed, a string counting 4): 0 Ident  4 Matricule  8 Code  12 Libelle
//   16 LibelleLong  20 ETP  21 Traite  22 IdentEtablissementBase (required).
// The older ones: 0 Ident  4 Matricule and 18 Code (TypeChaineCourte6)  32 Libelle
//   (TypeChaineCourte25)  84 LibelleLong (TypeChaineCourte40)  166 ETP  167 Traite
//   168 the establishment; the timetabling product's names its own establishment, which the
//   translator "SuppressionEtablissementKRTAvantDorvan" turns into a base establishment's ident.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_MatiereGEP.enregistrement.h"
#include "school/stored/teaching/NetTableDor_MatiereGEP.schema.h"
