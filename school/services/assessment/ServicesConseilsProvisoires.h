// The stand-in of the councils' service over their table (its row of the local service lists
// names it), registered for the server's own code: the deletions act on the table through its
// checks, each call recorded.
#pragma once

#include "school/services/assessment/ServicesEvaluationProvisoires.h"

namespace qv {

class TServiceConseilDeClasseProvisoire : public TIServiceConseilDeClasseProvisoire {
  QV_CLASSE(TServiceConseilDeClasseProvisoire)
 public:
  using TIServiceConseilDeClasseProvisoire::TIServiceConseilDeClasseProvisoire;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
