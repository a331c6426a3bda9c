// The stored layouts of the links of classes to simulations (stored name
// "RELATIONCLASSESIMULATION", table TXiRelationClasseSimulation, in a file ".RCS" of its own in
// this product's bases that had one), written by the build from
// school/tables/assessment/TableDor_RelationClasseSimulation.schema (its generated
// NetTableDor_RelationClasseSimulation.schema.h lists the layouts with their sizes and offsets),
// and the instantiator.
//
// Both hold IdentSimulation (required), IdentClasse (required). A deletion command converts
// nothing.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationClasseSimulation.schema.h"
