// The AHE entries' stored layouts (stored name "AHE", table TXiAHE, always in the single file) and
// their instantiator, written by the build from school/tables/teaching/TableDor_AHE.schema (its
// generated NetTableDor_AHE.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetAHEDORAvant20_0_0: Code (TypeChaineCourte4), Libelle (TypeChaineCourte10), LibelleLong
// (TypeChaineCourte40).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_AHE.enregistrement.h"
#include "school/stored/teaching/NetTableDor_AHE.schema.h"
