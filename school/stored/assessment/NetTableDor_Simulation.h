// The stored layouts of the coefficient simulations (stored name "SIMULATION", table TXiSimulation,
// in a file ".SIM" of its own in this product's bases that had one), written by the build from
// school/tables/assessment/TableDor_Simulation.schema (its generated
// NetTableDor_Simulation.schema.h lists the layouts with their sizes and offsets), and the
// instantiator that picks one.
//
// TypeNetSimulation: IdentProfesseur (0 allowed). TypeNetSimulationVLTAvantDorvan: the label at 4
// as TypeChaineCourte12 (a 16-bit length and 12 UTF-16 units, 26 bytes), the teacher at 30.
// TypeNetSimulationVLTAvant11_0_0 (raw, aligned): the label at 4 as a length byte and 15 ANSI
// characters, the teacher at 20, SuppressionClient at 24, 25..27 padding; in a teacher-edition base
// a simulation so marked is recorded as deleted by the teacher. An older label whose length passes
// its field is an error of that record, the label cut there. No layout converts a deletion command.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Simulation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Simulation.schema.h"
