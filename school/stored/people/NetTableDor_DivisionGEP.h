// The imported divisions' stored layouts (stored name "DIVISIONGEP", table TXiDivisionGEP, always
// in the single file) and their instantiator, written by the build from
// school/tables/people/TableDor_DivisionGEP.schema (its generated NetTableDor_DivisionGEP.schema.h
// lists the layouts with their sizes and offsets).
//
// TypeNetDivisionGEP: IdentProfPrincipal (TXiProfesseurGEP, may be 0), IdentEtablissementBase
// (required), IdentContrat (required when a division is saved, may be 0 when one is read). The
// older ones: Nom TypeChaineCourte16 and ANFF TypeChaineCourte4, the same fields otherwise; the
// timetabling product's names at 58 its own establishment, which the translator
// "SuppressionEtablissementKRTAvantDorvan" turns into a base establishment's ident.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_DivisionGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_DivisionGEP.schema.h"
