// The tag links' service. A normal course's unavailable weeks are those on which it is
// cancelled, replaced or displaced by a council, every cause together: only there is it tagged.
// The creations and deletions of links notify.
#include "school/services/timetable/ServiceRelationCoursEtiquette.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/services/core/I_NotificationChgt.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/RequetesVisu_EtiquetteCours.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "services/ExceptionsServices.h"

namespace qv {

QV_RESOURCESTRING(SSemaineHorsAnnee, u"Semaine hors de l'année : %d")

namespace {

TypeDomaine DomaineSemaine(Cardinal ASemaine) {
  TypeDomaine D;
  D.Inclure(static_cast<Integer>(ASemaine));
  return D;
}

// The school base whose queries tell a course's weeks.
TBaseXiDor* BaseScolaireDe(TBaseXi* ABase) {
  auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  if (!Base) throw Exception(u"Base scolaire attendue");
  return Base;
}

// The weeks of the year on which the course does not run as usual, every cause together.
TypeDomaine DomaineIndisponible(TBaseXi* ABase, Cardinal ANumeroCours) {
  return BaseScolaireDe(ABase)->Requetes<TRequetesSubstituts>()->DomaineIndisponibiliteCours(ANumeroCours, DomaineAnneeComplete,
                                                                             ToutesCauses);
}

}  // namespace

void TServiceRelationCoursEtiquette::Creer(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine,
                                           Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (ASemaine < 1 || ASemaine > 52) throw EArgumentInvalide(Texte(SSemaineHorsAnnee, {Integer(ASemaine)}));
  // A missing course writes nothing: refused like a missing tag.
  auto* Cours = TableDeBase<TXiCours>(BaseXi());
  TXi_::VerifierArticle(Cours, ANumeroCours, false);
  if (Cours->Lire(ANumeroCours).StatutCours == EnseignementNormal &&
      !DomaineIndisponible(BaseXi(), ANumeroCours).Contient(static_cast<Integer>(ASemaine)))
    return;
  TypeRelationCoursEtiquette R;
  FTable->InitialiserContenu(R);
  R.NumeroCours = ANumeroCours;
  R.NumeroEtiquetteCours = ANumeroEtiquette;
  R.Semaine = ASemaine;
  ANumeroCree = FTable->Creer(R);
  if (ANumeroCree != 0) NotifierChangementSiPublie(0);
}

void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    Cardinal ANumeroCours, const TypeDomaine& AAncienDomaine, const TypeDomaine& ANouveauDomaine) {
  const TypeDomaine Ajoutees = ANouveauDomaine - AAncienDomaine;
  Cardinal Etiquette = 0;
  if (Ajoutees.EstVide() || !FTable->EtiquetteUniqueSurDomaine(ANumeroCours, AAncienDomaine, Etiquette)) return;
  for (Integer s = 1; s <= 52; ++s)
    if (Ajoutees.Contient(s) && FTable->ChercherParCoursEtSemaine(ANumeroCours, Cardinal(s)) == 0) {
      Cardinal N = 0;
      Creer(ANumeroCours, Etiquette, Cardinal(s), N);
    }
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(Cardinal ANumeroCours, Cardinal ANumeroEtiquette,
                                                             Cardinal ASemaine) {
  DansTransaction(this, [&] {
  auto* Etiquettes = TableDeBase<TXiEtiquetteCours>(BaseXi());
  TXi_::VerifierArticle(TableDeBase<TXiCours>(BaseXi()), ANumeroCours, false);
  TXi_::VerifierArticle(Etiquettes, ANumeroEtiquette, false);
  if (const Cardinal Ancienne = FTable->ChercherParCoursEtSemaine(ANumeroCours, ASemaine)) Supprimer(Ancienne);
  // The tag the course shows anyway on that week leaves it untagged.
  const String Montree = BaseScolaireDe(BaseXi())->Requetes<TRequetesVisuEtiquetteCours>()->RaisonEtiquetteDeCours(
      ANumeroCours, DomaineSemaine(ASemaine), false);
  if (Etiquettes->RaisonDe(ANumeroEtiquette) != Montree) {
    Cardinal N = 0;
    Creer(ANumeroCours, ANumeroEtiquette, ASemaine, N);
  }
  });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(const TCardinalDynArray& ATableauCours,
                                                              Cardinal ANumeroEtiquette, Cardinal ASemaine) {
  DansTransaction(this, [&] {
    for (const Cardinal C : ATableauCours) ChangerEtiquetteDuCours(C, ANumeroEtiquette, ASemaine);
  });
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesSemainesSurCours(Cardinal ANumeroCours,
                                                                        const TypeDomaine& ADomaine,
                                                                        const TCardinalDynArray& ANumerosSemaines,
                                                                        const TCardinalDynArray& ATableauEtiquettes) {
  if (ANumerosSemaines.size() != ATableauEtiquettes.size()) LeverModificationImpossible(FTable);
  if (!TableDeBase<TXiCours>(BaseXi())->ArticleExiste(ANumeroCours) || ANumerosSemaines.empty()) return;
  DansTransaction(this, [&] {
    for (size_t i = 0; i < ANumerosSemaines.size(); ++i)
      if (ANumerosSemaines[i] <= 52 && ADomaine.Contient(static_cast<Integer>(ANumerosSemaines[i])))
        ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[i], ANumerosSemaines[i]);
  });
}

void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(Cardinal ANumeroCours,
                                                               const TypeDomaineHebdomadaire& ADomaine) {
  // The course read in place (it must exist), before anything changes.
  const TypeCours& Cours = TableDeBase<TXiCours>(BaseXi())->GetArticle(ANumeroCours, gaException)->FContenu;
  if (Cours.StatutCours != EnseignementNormal) return;
  // The tags on the course's weeks of the domain first: the course's unavailable weeks, which
  // read its cancellations, substitutions and the holidays of its places, are worked out only
  // when one of them may go (never for a course whose tags are gone already).
  const TypeDomaine Candidates = Cours.DomaineCours * TypeDomaine(ADomaine);
  TCardinalDynArray Relations;
  for (const Cardinal R : FTable->RelationsDeCours(ANumeroCours))
    if (Candidates.Contient(static_cast<Integer>(FTable->Lire(R).Semaine))) Relations.push_back(R);
  if (Relations.empty()) return;
  const TypeDomaine Indisponibles = DomaineIndisponible(BaseXi(), ANumeroCours);
  std::erase_if(Relations, [&](Cardinal R) { return Indisponibles.Contient(static_cast<Integer>(FTable->Lire(R).Semaine)); });
  if (!Relations.empty()) SupprimerTableau(Relations, OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::Supprimer(Cardinal ANumeroRelationCoursEtiquette) {
  TXi_::VerifierArticle(FTable, ANumeroRelationCoursEtiquette, false);
  FTable->Supprimer(ANumeroRelationCoursEtiquette);
  NotifierChangementSiPublie(0);
}

TRef<IResultat> TServiceRelationCoursEtiquette::SupprimerTableau(const TCardinalDynArray& ATableauRelationsCoursEtiquette,
                                                                 TypeOptionOperationTableau AOption) {
  const auto LSupprimer = [&](Cardinal N) { Supprimer(N); };
  // A link's deletion changes its table and tells the published change extension: with none
  // published, the links go in the call's one level (again one by one after a failure).
  if (!GetNotificationChgt())
    return SupprimerTableauArticlesEnUnNiveau(this, FTable, ATableauRelationsCoursEtiquette, AOption, LSupprimer);
  return SupprimerTableauArticles(this, FTable, ATableauRelationsCoursEtiquette, AOption, LSupprimer);
}

void TServiceRelationCoursEtiquette::EtiqueterCoursPourConseilSiPasDeja(Cardinal ANumeroCours,
                                                                        const TypeDomaine& ADomaine) {
  DansTransaction(this, [&] {
    const Cardinal Conseil =
        TableDeBase<TXiEtiquetteCours>(BaseXi())->ChercherEtiquettePredefinie(OCEC_Pre_AnnuleParConseil);
    for (Integer s = 1; s <= 52; ++s)
      if (ADomaine.Contient(s) && FTable->ChercherParCoursEtSemaine(ANumeroCours, Cardinal(s)) == 0) {
        Cardinal N = 0;
        Creer(ANumeroCours, Conseil, Cardinal(s), N);
      }
  });
}

QV_SERVICE_LOCAL(TServiceRelationCoursEtiquette)

}  // namespace qv
