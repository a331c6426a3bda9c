// The courses that carry class councils, changed through the direct course access they derive
// from (each change written whole by DoModifierCours, with the course service's bookkeeping).
// Any other course is left as it is, without an error. Registered only when the list holds no
// service under its GUID yet.
#pragma once

#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/teaching/ServicesCoursDirect.h"

namespace qv {

class TServiceCoursConseilDeClasse : public TServiceAccesCoursDirect, public virtual IServiceCoursConseilDeClasse {
  QV_CLASSE(TServiceCoursConseilDeClasse)
  QV_INTERFACES(TServiceAccesCoursDirect, IServiceCoursConseilDeClasse)
 public:
  TServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor);
  // A placed (Pose) or failed (EnEchec) council is to be placed again, its place 65535; a locked
  // one or one to be placed is left.
  void Depositionner(Cardinal ANumeroCours) override;
  // Counts no success.
  TRef<IResultat> DepositionnerTableau(const TCardinalDynArray& ATableauCours, TypeOptionOperationTableau AOption) override;
  // A locked council becomes placed; any other is left.
  void Deverrouiller(Cardinal ANumeroCours) override;
  // A placed council becomes locked; any other is left.
  void Verrouiller(Cardinal ANumeroCours) override;
  // Always written: the state, the place (65535 for a council to place or failed), the duration
  // and the current time as last change.
  void ModifieEtatPlaceEtDuree(Cardinal ANumeroCours, TypeEtatCours AEtatConseil, Cardinal APlace,
                               Cardinal ADuree) override;
  // The course written, then its last change set to the date given.
  void ModifierDerniereModif(Cardinal ANumeroCours, TDateTime ADerniereModif) override;

 private:
  // The course must exist (0 refused); a council course's record is changed by AChanger and
  // written back when it answers true.
  template <class TChanger>
  void ChangerCoursConseil(Cardinal ANumeroCours, TChanger&& AChanger);
};

}  // namespace qv
