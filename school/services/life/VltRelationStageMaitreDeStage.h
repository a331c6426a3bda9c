// The internships' tutors and follow-up entries as the web data entry of the company space
// reaches them over the current school base: the link of an internship to a tutor, and the
// follow-up service's guarded calls (school/services/core/AppelsServicesGardes.h: one nested
// level each, rolled back when anything is raised), each answering whether it went through.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TRelationStageMaitreDeStage {
 public:
  // The link of the internship to the tutor in the current base; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage);
};

// The new entry's number in ANumeroCree (0 when refused); true when it designates an existing
// entry.
bool CreerSuiviStage(Cardinal ANumeroStage, Cardinal ANumeroObjetDossier, TDateTime ADate, Cardinal& ANumeroCree);
bool ModifierDateSuiviStage(Cardinal ANumeroSuiviStage, TDateTime ADate);
bool ModifierObjetDossierSuiviStage(Cardinal ANumeroSuiviStage, Cardinal ANumeroObjetDossier);
bool ModifierLieuDossierSuiviStage(Cardinal ANumeroSuiviStage, Cardinal ANumeroLieuDossier);
bool ModifierCommentaireSuiviStage(Cardinal ANumeroSuiviStage, const String& ACommentaire);
bool SupprimerSuiviStage(Cardinal ANumeroSuiviStage);

}  // namespace qv
