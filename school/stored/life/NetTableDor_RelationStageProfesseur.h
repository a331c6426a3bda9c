// The internships' teachers' stored layouts (stored name "RELATIONSTAGEPROFESSEUR", table
// TXiRelationStageProfesseur, in a file ".033" of its own in the older bases that had one), written
// by the build from school/tables/life/TableDor_RelationStageProfesseur.schema (its generated
// NetTableDor_RelationStageProfesseur.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 11.0.0.0 in PQV_VELTRAC bases (the
// oldest internships held their teacher, NetTableDor_Stage.h), in every version otherwise.
//
// TNetRelationStageProfesseurVLTAvant21_0_0: rank 0, no appraisal. TNetRelationStageProfesseur:
// IdentStage and IdentProfesseur both required.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationStageProfesseur.schema.h"
