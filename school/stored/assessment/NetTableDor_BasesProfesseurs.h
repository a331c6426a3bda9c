// The teacher-edition bases' stored layouts (stored name "BASESPROFESSEURS", table
// TXiBasesProfesseurs, in a file ".BAP" of its own in this product's bases below 11) and their
// instantiator, written by the build from school/tables/assessment/TableDor_BasesProfesseurs.schema (its
// generated NetTableDor_BasesProfesseurs.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetBasesProfesseurs: IdentProfesseur (required both ways); InfosRecuperees holds two counts
// of 28 bytes (NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date, NomExecuteur).
// The older ones hold the name as a short string (TypeChaineCourte30, 86-byte counts; ANSI and
// aligned below 11, 56-byte counts from 16). A route byte outside the enumeration is an error
// of the record, which reads as VBP_Aucun.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.enregistrement.h"
#include "school/stored/assessment/NetTableDor_BasesProfesseurs.schema.h"
