// The subject constraints' stored layouts (stored name "CONTRAINTEMATIERECLASSE", table
// TXiContrainteMatiereClasse), written by the build from
// school/tables/timetable/TableDor_ContrainteMatiereClasse.schema (its generated
// NetTableDor_ContrainteMatiereClasse.schema.h lists the layouts with their sizes and offsets).
// from 20.0.0.0 in the shared format's and this product's bases, in every version otherwise.
//
// TNetContrainteMatiereClasseKRTAvant1600: no imposed succession.
//
// TypeNetContrainteMatiereClasse: IdentClasse (0: every class), IdentMatiere1 and IdentMatiere2
// (both required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.enregistrement.h"
#include "school/stored/timetable/NetTableDor_ContrainteMatiereClasse.schema.h"
