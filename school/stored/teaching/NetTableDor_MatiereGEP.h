// The national subjects' stored layouts (stored name "MATIEREGEP", table TXiMatiereGEP, always in
// the single file; from 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases) and their
// instantiator, written by the build from school/tables/teaching/TableDor_MatiereGEP.schema (its
// generated NetTableDor_MatiereGEP.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetMatiereGEP: IdentEtablissementBase (required). The older ones: Code (TypeChaineCourte6),
// Libelle (TypeChaineCourte25), LibelleLong (TypeChaineCourte40), then ETP, Traite and at 168 the
// establishment; the timetabling product's names its own establishment, which the translator
// "SuppressionEtablissementKRTAvantDorvan" turns into a base establishment's ident.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_MatiereGEP.enregistrement.h"
#include "school/stored/teaching/NetTableDor_MatiereGEP.schema.h"
