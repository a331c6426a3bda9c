// The stored layouts of the teaching services (stored name "SERVICE", table TXiService, in a file
// ".SER" of its own in this product's bases below 11 that had one), written by the build from
// school/tables/teaching/TableDor_Service.schema (its generated NetTableDor_Service.schema.h
// lists the layouts with their sizes and offsets), and the instantiator that picks one.
//
// The table has no minimum version. TypeNetService: EstService (True: a subject's service,
// GS_Matiere), the twelve display flags in the record's order, IdentServicePere and
// IdentServiceRattachement (both kept as idents in memory), IdentSurMatiere (0 allowed),
// IdentMatiere (required: a subject for a subject's service, else a sub-subject), IdentProfesseur
// (required), IdentClasse (required when IdentGroupe is 0), IdentGroupe (required when IdentClasse
// is 0), IdentRelationMatiereMEFGEP (written 0, not read). Visible is not stored: a service read is
// visible.
//
// This product's older layouts: the 68 bytes lack EstIssuDeCoEnseignement (then VisibleDansReleve
// at 67). Below 11 the records are raw and aligned: 72 bytes with SuppressionClient at 5, the
// display flags 6..17, EstPersonnalise 18, the idents from 20 to 48, the four Cardinals 52..64,
// EstEnCoEnseignement 68, VisibleDansReleve 69; the teacher edition's 76 bytes keep Visible at 18
// (EstPersonnalise 19) and a co-teacher's ident at 68 (not read), EstEnCoEnseignement 72,
// VisibleDansReleve 73. Their SuppressionClient, in a teacher-edition base, records the service
// as deleted by the teacher.
//
// EstIssuDeCoEnseignement, which the older layouts lack, is computed once the table is read (so
// that a father stored after its sub-service is found): False for a subject's service, else True
// exactly when the father service (IdentServicePere) is co-taught and the service's sub-subject
// is labelled exactly (case included) as the father's subject. A missing father or subject is
// one error of that service, which is left False; the table's other services load. A change
// replayed once the table is read computes it at once (then without error).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Service.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Service.schema.h"

namespace qv {

// Whether service ANumero of the table comes from co-teaching, as this product's older layouts
// compute it; a missing father or subject adds one error to AErreur and gives False.
bool EstIssuDeCoEnseignementCalcule(TNetXiDor& ATable, const TypeService& AService, TRef<IErreur>& AErreur);

}  // namespace qv
