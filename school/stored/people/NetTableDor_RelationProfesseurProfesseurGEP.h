// The links of teachers to national teachers (stored name "RELATIONPROFESSEURPROFESSEURGEP", table
// TXiRelationProfesseurProfesseurGEP, in the base's single file; from 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise), written by the build from
// school/tables/people/TableDor_RelationProfesseurProfesseurGEP.schema (its generated
// NetTableDor_RelationProfesseurProfesseurGEP.schema.h lists the layouts with their sizes and
// offsets), and the instantiator.
//
// Both hold IdentProfesseur (required), IdentProfesseurGEP (0 allowed), NumeroIndividuGEP (a
// string, or ten characters then two bytes of padding in the 36-byte record).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfesseurProfesseurGEP.schema.h"
