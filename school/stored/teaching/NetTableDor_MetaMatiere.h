// The meta-subjects' stored layouts (stored name "METAMATIERE", table TXiMetaMatiere, file ".MTM"
// in this product's bases below 11), their instantiator and the manager of the 29 built-in
// meta-subjects, written by the build from school/tables/teaching/TableDor_MetaMatiere.schema (its
// generated NetTableDor_MetaMatiere.schema.h lists the layouts with their sizes and offsets).
//
//   PQV_KRT < 16                          none (the table appears at 16.0.0.0)
//
// TypeNetMetaMatiere: IdentPilierDeCompetence (0 allowed). The order and the display flag are not
// stored. This product's layouts before 12 hold no origin: a meta-subject marked deletable takes
// the origin of the built-in row whose label is its own, ignoring case (accents count), any other
// the user's.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/stored/teaching/NetTableDor_MetaMatiere.schema.h"

namespace qv {

// The origin of an older meta-subject: when deletable, that of the first built-in row whose label
// equals ALibelle ignoring case (accents count), else, or when none, OCMM_Utilisateur.
TypeOrigineCreationMetaMatiere OrigineMetaMatiereAncienne(StringView ALibelle, bool ASupprimable);

}  // namespace qv
