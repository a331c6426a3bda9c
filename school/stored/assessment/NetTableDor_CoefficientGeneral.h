// The general coefficients' stored layouts (stored name "COEFFICIENTGENERAL", table
// TXiCoefficientGeneral, in a file ".COE" of its own in this product's older bases) and their
// instantiator, written by the build from
// school/tables/assessment/TableDor_CoefficientGeneral.schema (its generated
// NetTableDor_CoefficientGeneral.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetCoefficientGeneral: IdentMatiere and IdentPeriodeNotation required. The class is
// translated after the simulation, both ways: required outside a simulation (a coefficient of no
// simulation without its class reports it), optional in one.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.enregistrement.h"
#include "school/stored/assessment/NetTableDor_CoefficientGeneral.schema.h"
