// The exams' stored layouts (stored name "EXAMENSCOLAIRE", table TXiExamenScolaire, in a file
// ".EXA" of its own in this product's bases below 11 that are not teacher editions), their
// instantiator, written by the build from school/tables/lists/TableDor_ExamenScolaire.schema (its
// generated NetTableDor_ExamenScolaire.schema.h lists the layouts with their sizes and offsets),
// and the manager of the twenty built-in exams. The table appears at 20.0.0.0 in PQV_DORVAN bases,
// at 16.0.0.0 in PQV_KRT bases, in every version otherwise.
//
// TNetExamenScolaireVLTAvant11_0_0: ANSI texts.
//
// The layouts below 12 hold no origin.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_ExamenScolaire.enregistrement.h"
#include "school/stored/lists/NetTableDor_ExamenScolaire.schema.h"

namespace qv {

// The built-in origin of an exam of these labels: the first of the twenty built-in series whose
// abbreviation and long label both equal them, each trimmed of surrounding blanks and control
// characters and compared ignoring case (accents count); the user's origin when none.
TypeOrigineCreationExamenScolaire OrigineCreationExamenScolaireDeLibelles(StringView AAbreviation,
                                                                         StringView ALibelleLong);

// The twenty built-in exams, in the order of their origins: each is the exam of its origin, else
// (not on a read-only base) the exam of its abbreviation and long label, which takes the origin,
// else one created through the conversion services. Each number found or made, 0 included, joins
// the table's built-in exams. A failure is journalled.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

}  // namespace qv
