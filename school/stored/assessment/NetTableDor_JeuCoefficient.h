// The coefficient sets' stored layouts (stored name "JEUCOEFFICIENT", table TXiJeuCoefficient, in a
// file ".JEU" of its own in this product's older bases) and their instantiator, written by the
// build from school/tables/assessment/TableDor_JeuCoefficient.schema (its generated
// NetTableDor_JeuCoefficient.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetJeuCoefficient: IdentClasse (required), IdentPeriodeNotation (required). Below 20 the
// label at 12 is a TypeChaineCourte12 (26 bytes). TypeNetJeuCoefficientVLTAvant11_0_0: Libelle (a
// length byte and 15 ANSI characters). In a teacher-edition base a set so marked is recorded as
// deleted by the teacher. An older label whose length passes its field is an error of that record,
// the label cut there. Every layout converts whatever the kind of change.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.enregistrement.h"
#include "school/stored/assessment/NetTableDor_JeuCoefficient.schema.h"
