/*
 * Moves class-council courses between states and updates their place, duration and date of last
 * change. Each change goes through ChangerCoursConseil, which checks the course, reads its record,
 * lets council courses through and writes the record when the given function accepts it. The
 * public methods therefore hold little more than their own state test: Pose to Impose, Impose to
 * Pose, or Pose and EnEchec to APoser. ModifierDerniereModif needs a second write after that path,
 * so it runs both in one transaction.
 */
#include "school/services/teaching/ServiceCoursConseilDeClasse.h"

#include "core/base/DateHeure.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCoursConseilDeClasse, TServiceAccesCoursDirect)
QV_SERVICE_LOCAL(TServiceCoursConseilDeClasse)

namespace {

// Depositionner and ModifieEtatPlaceEtDuree both write this value with the states that have no
// place, so the two must go on sharing it.
constexpr Cardinal cPlaceNonPlace = 65535;

}  // namespace

TServiceCoursConseilDeClasse::TServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListeProxies,
                                                           TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceAccesCoursDirect(AListeProxies, ANetBase, ABaseXiDor) {
  // The return also skips the declaration of the conversions, so a second instance leaves the list
  // as it found it.
  if (AListeProxies->ProxyRecense(IServiceCoursConseilDeClasse::IID)) return;
  Recenser<IServiceCoursConseilDeClasse>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCoursConseilDeClasse, AListeProxies, ABaseXiDor);
}

template <class TChanger>
void TServiceCoursConseilDeClasse::ChangerCoursConseil(Cardinal ANumeroCours, TChanger&& AChanger) {
  // Checked before the read, so the silent return below concerns existing courses of another
  // status, not wrong numbers.
  TXi_::VerifierArticle(TableCours(), ANumeroCours, false);
  TypeCours C = LireCours(ANumeroCours);
  if (C.StatutCours != ConseilDeClasse) return;
  // C is a local copy: what AChanger does to it reaches the table through DoModifierCours alone,
  // and is dropped when AChanger answers false.
  if (AChanger(C)) DoModifierCours(ANumeroCours, C);
}

void TServiceCoursConseilDeClasse::Depositionner(Cardinal ANumeroCours) {
  ChangerCoursConseil(ANumeroCours, [](TypeCours& C) {
    if (C.Etat != EnEchec && C.Etat != Pose) return false;
    C.Etat = APoser;
    C.Place = cPlaceNonPlace;
    return true;
  });
}

TRef<IResultat> TServiceCoursConseilDeClasse::DepositionnerTableau(const TCardinalDynArray& ATableauCours,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(this, TableCours(), TGenreOperationTableau::Modification, ATableauCours, AOption,
                          [&](Cardinal N) { Depositionner(N); }, false);
}

void TServiceCoursConseilDeClasse::Deverrouiller(Cardinal ANumeroCours) {
  ChangerCoursConseil(ANumeroCours, [](TypeCours& C) {
    if (C.Etat != Impose) return false;
    C.Etat = Pose;
    return true;
  });
}

void TServiceCoursConseilDeClasse::Verrouiller(Cardinal ANumeroCours) {
  ChangerCoursConseil(ANumeroCours, [](TypeCours& C) {
    if (C.Etat != Pose) return false;
    C.Etat = Impose;
    return true;
  });
}

void TServiceCoursConseilDeClasse::ModifieEtatPlaceEtDuree(Cardinal ANumeroCours, TypeEtatCours AEtatConseil,
                                                           Cardinal APlace, Cardinal ADuree) {
  ChangerCoursConseil(ANumeroCours, [&](TypeCours& C) {
    C.Etat = AEtatConseil;
    // The state decides whether APlace counts: EnEchec with APlace 12 stores 65535, while Pose
    // with 12 stores 12.
    C.Place = (AEtatConseil == EnEchec || AEtatConseil == APoser) ? cPlaceNonPlace : APlace;
    C.Duree = ADuree;
    C.DerniereModif = Now();
    return true;
  });
}

void TServiceCoursConseilDeClasse::ModifierDerniereModif(Cardinal ANumeroCours, TDateTime ADerniereModif) {
  // The course's write stamps it with the current time: the date given is written over the stamp,
  // in the same level.
  DansTransaction(this, [&] {
    // Stays false for a course that is not a council. The second write below does not test the
    // status itself, so without this flag it would date any course.
    bool Ecrit = false;
    // Changes no field but answers true, which forces the write and its bookkeeping.
    ChangerCoursConseil(ANumeroCours, [&](TypeCours&) { return Ecrit = true; });
    if (Ecrit)
      ModifierArticleExistant(TableCours(), ANumeroCours, [&](TypeCours& C) { C.DerniereModif = ADerniereModif; });
  });
}

}  // namespace qv
