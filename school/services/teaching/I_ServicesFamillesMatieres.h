// The remote services of the families around the subjects: the links that show a meta-subject at
// a level, sub-subjects (parts of one subject), super-subjects (labels grouping teaching
// services), each written from its declaration, with the specialities of an orientation (whose
// interface an orientation's deletion reaches) written from the assessment's declaration, and the
// meta-subjects' service, whose interface is written into the core's folder
// (school/services/teaching/ServiceMetaMatiere.service): a pillar's deletion in the assessment
// services clears their pillar.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.enregistrement.h"
#include "school/tables/teaching/TableDor_SousMatiere.enregistrement.h"
#include "school/tables/teaching/TableDor_SurMatiere.enregistrement.h"
#include "school/services/assessment/ServiceSpecialite.interface.h"
#include "school/tables/teaching/TableDor_MetaMatiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/teaching/ServiceRelationNiveauMetaMatiere.interface.h"
#include "school/services/teaching/ServiceSousMatiere.interface.h"
#include "school/services/teaching/ServiceSurMatiere.interface.h"
