/*
 * Answers questions about graded services: which ones a student follows, which are active or
 * closed in a period, and what levels, coefficients and bonuses apply. The class and group numbers
 * of the service record steer much of the logic: a service without a class is a group's, and is
 * resolved through its class-level children. Activity and coefficients come from the relation
 * between period and service, closure from the relation between period and class, so the closure
 * of marks crosses both. F gathers the tables and parameters, some of which are tested for null
 * before use. The factory at the end also hands this object to the test queries.
 */
#include "school/tables/assessment/Requetes_ServiceNotation.h"

#include <algorithm>
#include <set>

#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

// Goes through each class membership of the student in the period, taking the services of that
// class and then those of the groups he attended while in it. The set makes the result ascending
// and free of repeats, even when two memberships lead to the same service.
TCardinalDynArray TRequetesServiceNotation::GetListeServicesDeLElevePourLaPeriode(Cardinal AEleve,
                                                                                  bool AMasquerHistoireDesArts,
                                                                                  TDateTime ADateDebut,
                                                                                  TDateTime ADateFin) const {
  if (!F.Ressources || !F.Services || AEleve == 0) return {};
  // Hiding needs both the caller's request and the setting in the parameters; without those
  // parameters nothing is hidden.
  const bool Masquer = AMasquerHistoireDesArts && F.Brevet && F.Brevet->GetMasquerMatiereHistoireDesArts();
  std::set<Cardinal> R;
  const auto Ajouter = [&](Cardinal S) {
    if (!(Masquer && EstServiceHistoireDesArts(S))) R.insert(S);
  };
  for (Cardinal L : F.Ressources->NumerosRelationsDElevePourGenreSurPeriode(TypeGenreRessource::Classe, AEleve,
                                                                            ADateDebut, ADateFin)) {
    const TypeRelationRessourceEleve& Lien = F.Ressources->Lire(L);
    // Groups are searched only while the student was in this class. For days 10 to 50 asked and a
    // membership running from day 30 to day 90, the search covers days 30 to 50.
    const TDateTime Debut = std::max(ADateDebut, Lien.DateDebut), Fin = std::min(ADateFin, Lien.DateFin);
    for (Cardinal S : F.Services->GetListeServicesDeClasse(Lien.NumeroRessource, false)) Ajouter(S);
    // A group may have services in several classes, so only those taught in the class of this
    // membership are kept. Without that test the student would receive the services of his
    // groupmates' classes.
    for (Cardinal G :
         F.Ressources->RessourcesDElevePourGenreSurPeriode(TypeGenreRessource::Groupe, AEleve, Debut, Fin).GetTableau())
      for (Cardinal S : F.Services->GetListeServicesDeGroupe(G, true))
        if (F.Services->GetNumeroClasse(S) == Lien.NumeroRessource) Ajouter(S);
  }
  return TCardinalDynArray(R.begin(), R.end());
}

// Covers the whole school year and hides nothing, then filters on the subject's EstLVE flag. The
// order stays ascending, as in the list it filters.
TCardinalDynArray TRequetesServiceNotation::GetListeServicesLVEDeLEleve(Cardinal AEleve) const {
  TCardinalDynArray R;
  if (!F.Annee || !F.Matieres) return R;
  for (Cardinal S : GetListeServicesDeLElevePourLaPeriode(AEleve, false, F.Annee->GetPremiereDate(),
                                                          F.Annee->GetDerniereDate())) {
    TypeService Service;
    TypeMatiere Matiere;
    if (F.Services->LireArticle(S, Service) && EstServiceDeMatiere(Service) &&
        F.Matieres->LireArticle(Service.NumeroMatiere, Matiere) && Matiere.EstLVE)
      R.push_back(S);
  }
  return R;
}

// Follows the service to its subject, then to its meta-subject, and compares the origin of the
// latter. A record that cannot be read on the way gives false. F.Services is used untested here,
// so a caller must have it, as the student's list has checked.
bool TRequetesServiceNotation::EstServiceHistoireDesArts(Cardinal AService) const {
  TypeService S;
  TypeMetaMatiere M;
  return F.Matieres && F.MetaMatieres && F.Services->LireArticle(AService, S) &&
         F.MetaMatieres->LireArticle(F.Matieres->NumeroMetaMatiereDeMatiere(S.NumeroMatiere), M) &&
         M.OrigineCreation == OCMM_Pre_HistoireDesArts;
}

// The service whose period relations stand for S: a group's part taught in a class asks its
// group's service.
Cardinal TRequetesServiceNotation::ServiceDeReference(Cardinal AService) const {
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return AService;
  // With class 3 and group 7, the service answers with its father; with class 3 and no group, or
  // with a group and no class, it answers with itself.
  return S.NumeroClasse != 0 && S.NumeroGroupe != 0 ? F.Services->GetNumeroServicePere(AService) : AService;
}

// An unreadable relation counts as inactive. Callers that want a missing relation to mean active
// must test for it themselves first, as the calculation variant below does.
bool TRequetesServiceNotation::RelationActive(Cardinal APeriode, Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return F.PeriodesServices->LireArticle(F.PeriodesServices->GetNumeroRelationDeService(APeriode, AService), R) &&
         R.PeriodeActive;
}

bool TRequetesServiceNotation::EstServiceActifPourLaPeriodeCalcul(Cardinal AService,
                                                                  const TypePeriodeNotationCalcul& APeriode) const {
  // An unknown service is reported active, before any relation is looked up.
  if (!F.Services->ArticleExiste(AService)) return true;
  const Cardinal S = ServiceDeReference(AService);
  switch (APeriode.ChoixNotation) {
    case NotationParDefaut:
    case ParPeriode: {
      // For a single period, relation number 0 means that nothing was set for the service, which
      // then counts as active. Only an existing relation can make it inactive.
      const Cardinal N = F.PeriodesServices->GetNumeroRelationDeService(APeriode.NumeroPeriodeNotation, S);
      return N == 0 || RelationActive(APeriode.NumeroPeriodeNotation, S);
    }
    case AnneeComplete:
      if (!F.Periodes) return false;
      // For the full year the rule is stricter: at least one of these predefined periods must have
      // an active relation. A service without any relation is therefore active in a given term but
      // not over the year.
      for (Cardinal P : F.Periodes->GetListeNumerosPeriodesPredefinies(
               {pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2, pnAnnuelle}))
        if (RelationActive(P, S)) return true;
      return false;
    default:
      return true;
  }
}

// Each sub-service is judged on its own by the calculation rule, whatever the state of the parent
// service. A service that is not a subject service gives an empty list.
TCardinalDynArray TRequetesServiceNotation::GetListeSousServicesActifs(Cardinal AService,
                                                                       const TypePeriodeNotationCalcul& APeriode) const {
  TCardinalDynArray R;
  if (!F.Services->EstServiceDeMatiere(AService)) return R;
  const TypeEnsembleCardinal SousServices = F.Services->GetEnsembleSousServices(AService);
  for (Integer I = 0; I < SousServices.Count(); ++I)
    if (EstServiceActifPourLaPeriodeCalcul(SousServices.GetElement(I), APeriode))
      R.push_back(SousServices.GetElement(I));
  return R;
}

// Period 0 counts as active for any service. For other periods a missing relation means inactive,
// unlike in EstServiceActifPourLaPeriodeCalcul.
bool TRequetesServiceNotation::EstServiceActifDansLaPeriode(Cardinal APeriode, Cardinal AService) const {
  return APeriode == 0 || RelationActive(APeriode, ServiceDeReference(AService));
}

// AActifs is raised when both services are active and is otherwise left as it was, so the caller
// sets it to false beforehand and can accumulate over several periods. With one service inactive,
// the result is simply AToujoursVrai. The services are taken as given, without going through
// ServiceDeReference.
bool TRequetesServiceNotation::SontServicesActifsDansLaPeriode(Cardinal APeriode, Cardinal AService1,
                                                               Cardinal AService2, bool AToujoursVrai,
                                                               bool& AActifs) const {
  if (!RelationActive(APeriode, AService1) || !RelationActive(APeriode, AService2)) return AToujoursVrai;
  AActifs = true;
  return true;
}

TCardinalDynArray TRequetesServiceNotation::GetListeRelationsNonClotureesDeService(Cardinal AService) const {
  // Closure is recorded by class, so the class is found once and each of the service's periods is
  // then checked against it.
  const Cardinal LClasse = F.Services->GetNumeroClasse(AService);
  TCardinalDynArray R;
  for (const Cardinal N : F.PeriodesServices->GetListeRelationsDeService(AService))
    if (!F.PeriodesClasses->EstNoteCloturee(F.PeriodesServices->Lire(N).NumeroPeriodeNotation, LClasse)) R.push_back(N);
  return R;
}

bool TRequetesServiceNotation::EstPeriodeLibrePourClasse(Cardinal APeriode, Cardinal AClasse) const {
  TypeClasse C;
  // A class that cannot be read gives level 0, and the search for a period relation below is then
  // made with that level.
  const Cardinal LNiveau = F.Classes && F.Classes->LireArticle(AClasse, C) ? C.NumeroNiveau : 0;
  // Free means two things at once: the period itself can be modified, and no relation ties it to
  // the level of the class.
  return F.Periodes->EstModifiable(APeriode) && F.NiveauxPeriodes->GetNumeroRelation(APeriode, LNiveau) == 0;
}

bool TRequetesServiceNotation::EstEleveConcerneParLeService(Cardinal AEleve, Cardinal AService, Cardinal AClasse,
                                                            TDateTime ADateDebut, TDateTime ADateFin) const {
  // A group's service, its class-level children: no deeper in a sound base.
  constexpr Integer cProfondeurMax = 4;
  // The depth falls by one at each child and the search answers false at 0, so the recursion ends
  // even if services were linked in a loop.
  return EleveConcerne(AEleve, AService, AClasse, ADateDebut, ADateFin, cProfondeurMax);
}

bool TRequetesServiceNotation::EleveConcerne(Cardinal AEleve, Cardinal AService, Cardinal AClasse,
                                             TDateTime ADateDebut, TDateTime ADateFin, Integer AProfondeur) const {
  TypeService S;
  if (AProfondeur <= 0 || !F.Ressources || !F.Services->LireArticle(AService, S)) return false;
  // Without a class of its own, the service concerns the student as soon as one of its children
  // does. AClasse is passed down unchanged.
  if (S.NumeroClasse == 0) {
    for (const Cardinal Fils : F.Services->GetListeServicesFils(AService))
      if (EleveConcerne(AEleve, Fils, AClasse, ADateDebut, ADateFin, AProfondeur - 1)) return true;
    return false;
  }
  // A class given by the caller replaces that of the service; 0 means that the service's own class
  // is used.
  const Cardinal C = AClasse != 0 ? AClasse : S.NumeroClasse;
  if (S.NumeroGroupe == 0)
    return F.Ressources->EleveEstDansRessourceSurPeriode(AEleve, TypeGenreRessource::Classe, C, ADateDebut, ADateFin);
  // Being in the group and in the class at different times is not enough, so the class is checked
  // over the dates of each group membership. If the student was in the group on days 1 to 20 and
  // joined the class on day 30, asking for days 1 to 60 still gives false.
  for (const Cardinal L : F.Ressources->RelationsDeRessourceEtEleveSurPeriode(AEleve, TypeGenreRessource::Groupe,
                                                                             S.NumeroGroupe, ADateDebut, ADateFin)) {
    const TypeRelationRessourceEleve& G = F.Ressources->Lire(L);
    if (F.Ressources->EleveEstDansRessourceSurPeriode(AEleve, TypeGenreRessource::Classe, C,
                                                      std::max(ADateDebut, G.DateDebut), std::min(ADateFin, G.DateFin)))
      return true;
  }
  return false;
}

void TRequetesServiceNotation::GetProfesseursDesSousServices(Cardinal AService, bool& AProfesseurDifferent,
                                                             bool& APlusieursProfesseurs,
                                                             TypeEnsembleCardinal& AEnsemble) const {
  // The outputs are reset before the service is read, so an unknown service leaves two false
  // answers and an empty set, not values from an earlier call.
  AProfesseurDifferent = APlusieursProfesseurs = false;
  AEnsemble = {};
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return;
  const TypeEnsembleCardinal LSousServices = F.Services->GetEnsembleSousServices(AService);
  for (Integer I = 0; I < LSousServices.Count(); ++I)
    AEnsemble.Ajouter(F.Services->Lire(LSousServices.GetElement(I)).NumeroProfesseur);
  // The two answers are independent. If the service's teacher is 5, sub-services taught by 5 and 8
  // give several teachers but not a different one; sub-services all taught by 8 give a different
  // teacher but not several. Without sub-services both are false.
  APlusieursProfesseurs = AEnsemble.Count() > 1;
  AProfesseurDifferent = AEnsemble.Count() > 0 && !AEnsemble.Contient(S.NumeroProfesseur);
}

// A service with a class takes the level of that class. Otherwise the group's levels decide, and
// only when there is exactly one: levels {4} give 4, while {4, 5} give 0, as does an unknown
// service.
Cardinal TRequetesServiceNotation::GetNumeroNiveauDeService(Cardinal AService) const {
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return 0;
  if (S.NumeroClasse != 0) {
    TypeClasse C;
    return F.Classes && F.Classes->LireArticle(S.NumeroClasse, C) ? C.NumeroNiveau : 0;
  }
  const TypeEnsembleCardinal LNiveaux = GetEnsembleNiveauxDeService(AService);
  return LNiveaux.Count() == 1 ? LNiveaux.GetElement(0) : 0;
}

TypeEnsembleCardinal TRequetesServiceNotation::GetEnsembleNiveauxDeService(Cardinal AService) const {
  TypeEnsembleCardinal R;
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return R;
  TypeClasse C;
  // If the class cannot be read, the code falls through to the group's levels below, provided the
  // service has a group.
  if (S.NumeroClasse != 0 && F.Classes && F.Classes->LireArticle(S.NumeroClasse, C)) {
    R.Ajouter(C.NumeroNiveau);
    return R;
  }
  return F.Groupes && S.NumeroGroupe != 0 ? F.Groupes->NiveauxDeGroupeSurAnneeScolaire(S.NumeroGroupe) : R;
}

// The result follows the order of the subjects and then of their services; it is not sorted by
// number. Asking for level 0 selects the services for which no single level was found.
TCardinalDynArray TRequetesServiceNotation::GetListeServicesDeMetaMatiereEtNiveau(Cardinal ANiveau,
                                                                                  Cardinal AMetaMatiere) const {
  TCardinalDynArray R;
  if (!F.Matieres) return R;
  for (const Cardinal M : F.Matieres->NumerosMatieresDeMetaMatiere(AMetaMatiere))
    for (const Cardinal S : F.Services->GetListeServicesDeMatiere(M))
      if (GetNumeroNiveauDeService(S) == ANiveau) R.push_back(S);
  return R;
}

// Starts from the services of the level and meta-subject and keeps those the teacher takes part
// in, in the same order.
TCardinalDynArray TRequetesServiceNotation::GetListeServicesDeProfesseurPourMetaMatiere(Cardinal AProfesseur,
                                                                                        Cardinal AMetaMatiere,
                                                                                        Cardinal ANiveau) const {
  TCardinalDynArray R = GetListeServicesDeMetaMatiereEtNiveau(ANiveau, AMetaMatiere);
  std::erase_if(R, [&](Cardinal S) { return !F.Services->EstProfesseurDuService(S, AProfesseur); });
  return R;
}

TypeEnsembleCardinal TRequetesServiceNotation::GetEnsembleNiveauxDeMatiere(Cardinal AMatiere) const {
  TypeEnsembleCardinal R;
  // A group's service spanning several levels has 0 as its level and adds nothing, so 0 stays out
  // of the set. Such levels appear only if another service of the subject has them.
  for (const Cardinal S : F.Services->GetListeServicesDeMatiere(AMatiere))
    if (const Cardinal N = GetNumeroNiveauDeService(S); N != 0) R.Ajouter(N);
  return R;
}

// The union of the levels of each subject attached to the meta-subject; empty when the table of
// subjects is not available.
TypeEnsembleCardinal TRequetesServiceNotation::GetEnsembleNiveauxDeMetaMatiere(Cardinal AMetaMatiere) const {
  TypeEnsembleCardinal R;
  if (!F.Matieres) return R;
  for (const Cardinal M : F.Matieres->NumerosMatieresDeMetaMatiere(AMetaMatiere))
    R.AjouterEnsemble(GetEnsembleNiveauxDeMatiere(M));
  return R;
}

Cardinal TRequetesServiceNotation::MetaMatiereDeService(const TypeService& AService) const {
  return F.Matieres ? F.Matieres->NumeroMetaMatiereDeMatiere(AService.NumeroMatiere) : 0;
}

// The relation is searched by the service's meta-subject and level. The level may be 0 for a group
// of mixed levels, and the search is made all the same.
Cardinal TRequetesServiceNotation::GetNumeroRelationNiveauMetaMatiereDeService(Cardinal AService) const {
  TypeService S;
  if (!F.NiveauxMetaMatieres || !F.Services->LireArticle(AService, S)) return 0;
  return F.NiveauxMetaMatieres->ChercherRelation(MetaMatiereDeService(S), GetNumeroNiveauDeService(AService));
}

Cardinal TRequetesServiceNotation::GetNumeroRelationProfMetaMatiereDeService(Cardinal AService) const {
  TypeService S;
  if (!F.ProfesseursMetaMatieres || !F.Services->LireArticle(AService, S)) return 0;
  // Compared with the previous search, the key gains the teacher written in the service record
  // itself.
  return F.ProfesseursMetaMatieres->GetNumeroRelation(MetaMatiereDeService(S), GetNumeroNiveauDeService(AService),
                                                      S.NumeroProfesseur);
}

// AService is an output, set from the test before the search, so the caller gets the service even
// when no relation is found.
Cardinal TRequetesServiceNotation::GetRelationProfMetaMatiereDeDevoir(Cardinal ADevoir, Cardinal& AService) const {
  AService = F.DevoirsServices->GetServiceDeDevoir(ADevoir);
  return GetNumeroRelationProfMetaMatiereDeService(AService);
}

// Shared by the closure of marks and that of EstAppCloturee: the pointer to member selects which
// question is put to the period-class table. A service with a class asks for that class only; one
// with neither class nor group is not closed.
bool TRequetesServiceNotation::ClotureePourService(
    Cardinal APeriode, Cardinal AService,
    bool (TXiRelationPeriodeNotationClasse::*AEstCloturee)(Cardinal, Cardinal) const) const {
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return false;
  if (S.NumeroClasse != 0) return (F.PeriodesClasses->*AEstCloturee)(APeriode, S.NumeroClasse);
  if (S.NumeroGroupe == 0) return false;
  // For a group's service, one closed class among its children is enough to close the whole
  // service. Children without a class are passed over, since closure is recorded by class.
  for (Cardinal Fils : F.Services->GetListeServicesFils(AService)) {
    const Cardinal Classe = F.Services->GetNumeroClasse(Fils);
    if (Classe != 0 && (F.PeriodesClasses->*AEstCloturee)(APeriode, Classe)) return true;
  }
  return false;
}

// An inactive service is not reported as closed, even if the marks of its class are closed for the
// period.
bool TRequetesServiceNotation::EstNoteClotureePourService(Cardinal APeriode, Cardinal AService) const {
  return F.Services->ArticleExiste(AService) && EstServiceActifDansLaPeriode(APeriode, AService) &&
         ClotureePourService(APeriode, AService, &TXiRelationPeriodeNotationClasse::EstNoteCloturee);
}

// Unlike the closure of marks above, this one does not ask whether the service is active in the
// period.
bool TRequetesServiceNotation::EstAppClotureePourService(Cardinal APeriode, Cardinal AService) const {
  return ClotureePourService(APeriode, AService, &TXiRelationPeriodeNotationClasse::EstAppCloturee);
}

bool TRequetesServiceNotation::EstRelationDevoirServiceCloturee(Cardinal ARelationDevoirService) const {
  TypeRelationDevoirService R;
  if (!F.DevoirsServices->LireArticle(ARelationDevoirService, R)) return false;
  // A test may count in a main and a secondary period, and closing either one closes the relation.
  return EstNoteClotureePourService(R.NumeroPeriodeNotationPrincipale, R.NumeroService) ||
         EstNoteClotureePourService(R.NumeroPeriodeNotationSecondaire, R.NumeroService);
}

Byte TRequetesServiceNotation::GetEtatVerrouillageDevoir(Cardinal ADevoir) const {
  TypeDevoir D;
  if (!F.Devoirs->LireArticle(ADevoir, D)) return 0;
  Byte R = D.Verrouille ? cDevoirVerrouille : 0;
  // A test given to several services is locked by the first closed relation found, so the loop can
  // stop there. The two flags combine: a test locked by hand and lying in a closed period carries
  // both.
  for (Cardinal N : F.DevoirsServices->GetListeRelationsDeDevoir(ADevoir))
    if (EstRelationDevoirServiceCloturee(N)) {
      R |= cDevoirPeriodeCloturee;
      break;
    }
  return R;
}

// Finds which service a shared test belongs to for this student, by matching his class on the day
// of the test with the class of each linked service.
bool TRequetesServiceNotation::GetRelationDevoirServiceDeLEleve(Cardinal AEleve, Cardinal ADevoir,
                                                                TypeRelationDevoirService& ARelation) const {
  TypeDevoir D;
  if (!F.Devoirs->LireArticle(ADevoir, D) || !F.Ressources) return false;
  const TypeEnsembleCardinal Classes =
      F.Ressources->RessourcesDElevePourGenreALaDate(TypeGenreRessource::Classe, AEleve, D.DateDevoir);
  // With no class, or with several on that day, the choice would be ambiguous, so nothing is
  // returned.
  if (Classes.Count() != 1) return false;
  const Cardinal C = Classes.GetElement(0);
  for (Cardinal N : F.DevoirsServices->GetListeRelationsDeDevoir(ADevoir)) {
    // The output is overwritten at each turn, so after a false answer it may hold a relation of
    // another class. Callers must read it only when the result is true.
    ARelation = F.DevoirsServices->Lire(N);
    TypeService S;
    if (F.Services->LireArticle(ARelation.NumeroService, S) && S.NumeroClasse == C) return true;
  }
  return false;
}

Cardinal TRequetesServiceNotation::GetNumeroServiceDeLElevePourLeDevoir(Cardinal AEleve, Cardinal ADevoir) const {
  TypeRelationDevoirService R{};
  return GetRelationDevoirServiceDeLEleve(AEleve, ADevoir, R) ? R.NumeroService : 0;
}

Cardinal TRequetesServiceNotation::GetNumeroRelationPourPeriodeCalcul(const TypePeriodeNotationCalcul& APeriode,
                                                                      Cardinal AService) const {
  // A calculation over all tests, or without a period, has no period relation, and 0 says so.
  if (APeriode.ChoixNotation == TousLesDevoirs || APeriode.NumeroPeriodeNotation == 0) return 0;
  return F.PeriodesServices->GetNumeroRelationDeService(APeriode.NumeroPeriodeNotation, AService);
}

// The common gate of the settings below: when it answers false, each of them returns its own
// default.
bool TRequetesServiceNotation::LireRelationPeriode(const TypePeriodeNotationCalcul& APeriode, Cardinal AService,
                                                   TypeRelationPeriodeNotationService& ARelation) const {
  return F.PeriodesServices->LireArticle(GetNumeroRelationPourPeriodeCalcul(APeriode, AService), ARelation);
}

TypeArrondi TRequetesServiceNotation::GetArrondiDeService(const TypePeriodeNotationCalcul& APeriode,
                                                          Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.Arrondi : PasDArrondi;
}

TypeArrondi TRequetesServiceNotation::GetArrondiAnnuelDeService(Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  // The annual rounding is kept in the relation with period 0. LireRelationPeriode cannot be used
  // here, because it treats period 0 as having no relation.
  return F.PeriodesServices->LireArticle(F.PeriodesServices->GetNumeroRelationDeService(0, AService), R) ? R.Arrondi
                                                                                                        : PasDArrondi;
}

Word TRequetesServiceNotation::GetCoefficientDeService(const TypePeriodeNotationCalcul& APeriode,
                                                       Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  // A service without a readable relation for the period gets 256, the same default as the two
  // coefficients that follow.
  return LireRelationPeriode(APeriode, AService, R) ? R.CoefficientService : Word(256);
}

Word TRequetesServiceNotation::GetCoefficientNoteHauteDeService(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.CoefficientNoteHaute : Word(256);
}

Word TRequetesServiceNotation::GetCoefficientNoteBasseDeService(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.CoefficientNoteBasse : Word(256);
}

bool TRequetesServiceNotation::EstUniquementNotesSupA10DeService(const TypePeriodeNotationCalcul& APeriode,
                                                                 Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  // Without a relation the restriction does not apply, so all marks count.
  return LireRelationPeriode(APeriode, AService, R) && R.UniquementNotesSupA10;
}

Word TRequetesServiceNotation::GetBonusEleve(Cardinal AEleve, Cardinal AService, Cardinal APeriode,
                                             bool AIgnorerAvecBonus) const {
  TypeService S;
  // A bonus exists only for a subject service that is not attached to another one, and only within
  // a given period; everything else gets 0.
  if (APeriode == 0 || !F.Services->LireArticle(AService, S) || !EstServiceDeMatiere(S) ||
      S.IdentServiceRattachement != 0)
    return 0;
  TypeRelationPeriodeNotationService R;
  const Cardinal N = F.PeriodesServices->GetNumeroRelationDeService(APeriode, AService);
  // AIgnorerAvecBonus lifts the test on the AvecBonus flag only. The period relation must still be
  // readable, since its number identifies the student's bonus below.
  if (!F.PeriodesServices->LireArticle(N, R) || (!AIgnorerAvecBonus && !R.AvecBonus) || !F.ElevesServices) return 0;
  for (Cardinal L : F.ElevesServices->GetListeRelationsDEleve(AEleve)) {
    const TypeRelationEleveService E = F.ElevesServices->Lire(L);
    // The student's relations point to a period relation, not to a service, so matching N selects
    // both the service and the period at once.
    if (E.NumeroRelationPeriodeNotationService == N) return E.Bonus;
  }
  return 0;
}

TypePeriodeDeNotation TRequetesServiceNotation::GetPeriodeDeNotationALaDate(TypeGenreNotation AGenreNotation,
                                                                            TDateTime ADate) const {
  TypePeriodeDeNotation R{};
  R.GenreNotation = Aucun;
  // Dates outside the year give the kind Aucun. The first date is inside, the last one is not.
  if (!F.Annee || ADate < F.Annee->GetPremiereDate() || ADate >= F.Annee->GetDerniereDate()) return R;
  R.GenreNotation = AGenreNotation;
  const auto Fin = [&](TypePeriodeNotationOfficielle K) { return F.Annee->GetDateFinPeriodeNotationOfficielle(K); };
  // Each end date still belongs to its own period. With terms ending on days 100 and 200, day 100
  // gives Trimestre1, day 101 gives Trimestre2, and day 201 onward gives Trimestre3 without its
  // end being read. Any other kind is returned with the kind alone filled in.
  if (AGenreNotation == Trimestrielle)
    R.NotationTrimestrielle =
        ADate <= Fin(PremierTrimestre) ? Trimestre1 : ADate <= Fin(SecondTrimestre) ? Trimestre2 : Trimestre3;
  else if (AGenreNotation == Semestrielle)
    R.NotationSemestrielle = ADate <= Fin(PremierSemestre) ? Semestre1 : Semestre2;
  return R;
}

bool TRequetesServiceNotation::ConvertirPeriodeNotation(Cardinal& APeriode, TypeGenreNotation AGenreNotation,
                                                        TDateTime ADate) const {
  // Copied before anything else, since APeriode may be replaced further down.
  const TypePeriodeDeNotation Propres = F.Periodes->Lire(APeriode).InfosPeriodeNotation;
  // A positive date takes precedence over the period's own place in the year. If no stored period
  // matches that date, the conversion goes on by equivalence below.
  if (ADate > 0) {
    const Cardinal N = F.Periodes->GetNumeroPeriodeDInfos(GetPeriodeDeNotationALaDate(AGenreNotation, ADate));
    if (N != 0) {
      APeriode = N;
      return true;
    }
  }
  if (Propres.GenreNotation != Trimestrielle && Propres.GenreNotation != Semestrielle) return false;
  TypePeriodeDeNotation Cherchee{};
  Cherchee.GenreNotation = AGenreNotation;
  // Only the ends of the year are matched by name: Trimestre3 becomes Semestre2 and Semestre2
  // becomes Trimestre3. In the other cases the searched value keeps its zero initial state.
  if (Propres.GenreNotation == Trimestrielle && AGenreNotation == Semestrielle &&
      Propres.NotationTrimestrielle == Trimestre3)
    Cherchee.NotationSemestrielle = Semestre2;
  else if (Propres.GenreNotation == Semestrielle && AGenreNotation == Trimestrielle &&
           Propres.NotationSemestrielle == Semestre2)
    Cherchee.NotationTrimestrielle = Trimestre3;
  const Cardinal N = F.Periodes->GetNumeroPeriodeDInfos(Cherchee);
  // On failure APeriode keeps its original number, so the caller can go on using it.
  if (N == 0) return false;
  APeriode = N;
  return true;
}

template <>
TRequetesServiceNotation* TBaseXiDor::CreerRequetesReellesVlt<TRequetesServiceNotation>() {
  TRequetesServiceNotation::TypeTables T;
  T.Annee = Parametres<TParametresAnnee>();
  T.Brevet = Parametres<TParametresBrevet>();
  T.Groupes = Requetes<TRequetesGroupeVlt>();
  T.Classes = Table<TXiClasse>();
  T.Devoirs = Table<TXiDevoir>();
  T.Matieres = Table<TXiMatiere>();
  T.MetaMatieres = Table<TXiMetaMatiere>();
  T.Periodes = Table<TXiPeriodeNotation>();
  T.DevoirsServices = Table<TXiRelationDevoirService>();
  T.ElevesServices = Table<TXiRelationEleveService>();
  T.NiveauxMetaMatieres = Table<TXiRelationNiveauMetaMatiere>();
  T.NiveauxPeriodes = Table<TXiRelationNiveauPeriodeNotation>();
  T.PeriodesClasses = Table<TXiRelationPeriodeNotationClasse>();
  T.PeriodesServices = Table<TXiRelationPeriodeNotationService>();
  T.ProfesseursMetaMatieres = Table<TXiRelationProfMetaMatiere>();
  T.Ressources = Table<TXiRelationRessourceEleve>();
  T.Services = Table<TXiService>();
  // Registered first, so that the pointer given to the test queries on the next line is that of
  // the object the base now holds. The link goes one way: the test queries ask this object about
  // closed periods, and nothing in T refers back to them.
  TRequetesServiceNotation* R = EnregistrerRequetes(std::make_unique<TRequetesServiceNotation>(T));
  if (TRequetesDevoir* Devoirs = Requetes<TRequetesDevoir>()) Devoirs->SetRequetesServiceNotation(R);
  return R;
}

}  // namespace qv
