// The stand-in of the councils' summons' service over its table (its row of the
// local service lists names it), registered for the server's own code: deletions and changes
// of fields act on the tables through their checks, each call recorded; creations are recorded
// only, no service creating these rows yet.
#pragma once

#include "school/services/assessment/ServicesEvaluationProvisoires.h"

namespace qv {

class TServiceConvocationConseilProvisoire : public TIServiceConvocationConseilProvisoire {
  QV_CLASSE(TServiceConvocationConseilProvisoire)
 public:
  using TIServiceConvocationConseilProvisoire::TIServiceConvocationConseilProvisoire;
  void ModifierRessourceConvoquee(Cardinal ANumeroConvocationConseil, TypeGenreConvocationConseil AGenreConvoque,
                                  Cardinal ANumeroConvoque) override;
  TRef<IResultat> ModifierRessourceConvoqueeTableau(const TCardinalDynArray& ATableauConvocations,
                                                    TypeGenreConvocationConseil AGenreConvoque, Cardinal ANumeroConvoque,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierRessourceConvoqueeEtObligatoire(Cardinal ANumeroConvocationConseil,
                                               TypeGenreConvocationConseil AGenreConvoque, Cardinal ANumeroConvoque,
                                               Boolean AEstObligatoire) override;
  void ModifierEstObligatoire(Cardinal ANumeroConvocationConseil, Boolean AEstObligatoire) override;
  void Supprimer(Cardinal ANumeroConvocationConseil) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauConvocationsConseil,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
