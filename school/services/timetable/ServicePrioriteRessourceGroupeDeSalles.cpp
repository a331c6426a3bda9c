/*
 * Keeps the order of priority of the teachers and classes that use a group of rooms in step with
 * the courses. The current users are first collected from the course links, then compared with the
 * stored rows; if they differ, all rows of the group are deleted and created again. Teachers and
 * classes are ranked separately, each from 1. The old order must be read before the deletion, as
 * it is held nowhere else.
 */
#include "school/services/timetable/ServicePrioriteRessourceGroupeDeSalles.h"

#include <algorithm>
#include <set>

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

TServicePrioriteRessourceGroupeDeSalles::TServicePrioriteRessourceGroupeDeSalles(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePrioriteRessourceGroupeDeSalles)) {
  // What ANumeroRessource designates depends on AGenreRessource, so the two arguments of Creer are
  // declared together, by name.
  DeclarerNumerosParGenre<TypeGenreRessource>(AListeProxies, IServicePrioriteRessourceGroupeDeSalles::IID, ABase,
                                              {{u"Creer", u"ANumeroRessource"}}, u"AGenreRessource");
}

TRef<IResultat> TServicePrioriteRessourceGroupeDeSalles::SupprimerTableau(
    const TCardinalDynArray& ATableauPrioriteRessourceGroupeDeSalles, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauPrioriteRessourceGroupeDeSalles,
                          AOption, [&](Cardinal N) { Supprimer(N); }, false);
}

namespace {

using GR = TypeGenreRessource;

// The teachers (AProfesseurs) and classes (AClasses) that the group's courses hold: of each
// course but a parent, in the weeks the group or one of its associated rooms is linked to it,
// the resources whose own links hold a week of the year; a class part stands for its class.
void UtilisateursDuGroupe(TBaseXiVlt* ABase, Cardinal AGroupe, std::set<Cardinal>& AProfesseurs,
                          std::set<Cardinal>& AClasses) {
  const auto* Liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  const auto* Cours = TableDeBase<TXiCours>(ABase);
  const auto* Parties = TableDeBase<TXiPartieDeClasse>(ABase);
  const auto* Composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  const auto* Ressources = ABase->Requetes<TRequetesRessource>();
  // The group itself comes first, then its associated rooms; other kinds of resource in the
  // returned list are ignored.
  std::vector<Cardinal> Salles{AGroupe};
  const TypeListeGenreRessourceEtNumero Associees = Ressources->RessourcesAssociees(Salle, AGroupe, true, false, false, false);
  for (Integer i = 0; i < Associees.Count(); ++i)
    if (Associees.GetElement(i).Genre == Salle) Salles.push_back(Associees.GetElement(i).Numero);
  TCardinalDynArray LesCours = ABase->Requetes<TRequetesCoursDeRessource>()->CoursDeRessourceEtAssociees(
      Salle, AGroupe,
      TypeStatutsCours{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
                       EnseignementPermanence},
      DomaineAnneeComplete, true);
  // Sorting brings equal numbers together, which std::unique needs. A repeated course would not
  // change the resulting sets, but would repeat all its link lookups.
  std::sort(LesCours.begin(), LesCours.end());
  LesCours.erase(std::unique(LesCours.begin(), LesCours.end()), LesCours.end());
  for (const Cardinal C : LesCours) {
    if (Cours->Lire(C).Parente == CoursPere) continue;
    TypeDomaine Semaines;
    // The weeks add up: a group linked on weeks 1 to 10 and one of its rooms on 15 to 20 give both
    // ranges, and the course's resources are then sought on those weeks only.
    for (const Cardinal S : Salles) Semaines = Semaines + Liens->DomaineDeRessourceDansCours(C, Salle, S, DomaineAnneeComplete);
    TypeEnsemblesCardinalParGenre ParGenre = Liens->RessourcesParGenreDeCoursSurDomaine(C, Semaines);
    // A group's classes and class parts join the course's own.
    std::set<Cardinal> Classes, PartiesDeClasse;
    for (const Cardinal X : ParGenre[GR::Classe].GetTableau()) Classes.insert(X);
    for (const Cardinal X : ParGenre[PartieDivision].GetTableau()) PartiesDeClasse.insert(X);
    for (const Cardinal G : ParGenre[Groupe].GetTableau()) {
      TypeEnsembleGenreRessourceEtNumero Membres;
      Composantes->ComposantesDeGroupe(G, Membres);
      for (const TypeGenreRessourceEtNumero& M : Membres.GetTableau()) {
        if (M.Genre == GR::Classe) Classes.insert(M.Numero);
        if (M.Genre == PartieDivision) PartiesDeClasse.insert(M.Numero);
      }
    }
    // The test covers the whole year, not just the weeks of the rooms. A member brought in by a
    // group is looked up under its own kind and number, not the group's.
    auto Compte = [&](GR AGenre, Cardinal ANumero) {
      return !Liens->DomaineDeRessourceDansCours(C, AGenre, ANumero, DomaineAnneeComplete).EstVide();
    };
    for (const Cardinal P : ParGenre[Professeur].GetTableau())
      if (Compte(Professeur, P)) AProfesseurs.insert(P);
    for (const Cardinal X : Classes)
      if (Compte(GR::Classe, X)) AClasses.insert(X);
    // The part is tested as a part, and only then replaced by its class; the set keeps one entry
    // when several parts belong to the same class.
    for (const Cardinal X : PartiesDeClasse)
      if (Compte(PartieDivision, X)) AClasses.insert(Parties->NumeroClasseDePartie(X));
  }
}

}  // namespace

// The group's ranks rebuilt when its users changed: those still there keep their order, the
// newcomers follow in ascending number; nothing changes otherwise.
void TServicePrioriteRessourceGroupeDeSalles::MiseAJourDeGroupeDeSalles(Cardinal ANumeroGroupeDeSalles) {
  const Cardinal G = ANumeroGroupeDeSalles;
  // T and C hold the teachers and classes in use now; LT and LC will hold those already ranked, in
  // the order the table returns their rows.
  std::set<Cardinal> T, C;
  UtilisateursDuGroupe(dynamic_cast<TBaseXiVlt*>(BaseXi()), G, T, C);
  const TCardinalDynArray Anciennes = FTable->PrioritesDeGroupeDeSalles(G);
  TCardinalDynArray LT, LC;
  bool Perime = false;
  // A row is out of date when its resource no longer uses the group, or is neither a teacher nor a
  // class; one such row is enough to rebuild both lists.
  for (const Cardinal N : Anciennes) {
    const TypePrioriteRessourceGroupeDeSalles P = FTable->Lire(N);
    if (P.GenreRessource == Professeur && T.count(P.NumeroRessource)) LT.push_back(P.NumeroRessource);
    else if (P.GenreRessource == GR::Classe && C.count(P.NumeroRessource)) LC.push_back(P.NumeroRessource);
    else Perime = true;
  }
  // LT and LC contain only current users, so with one row per resource equal sizes mean nobody is
  // missing. A newcomer alone makes the sizes differ without any row being out of date.
  if (!Perime && LT.size() == T.size() && LC.size() == C.size()) return;
  SupprimerTableau(Anciennes, OOT_ContinuerSiErreur);
  // The sets are passed by address because the loop empties them of the users already ranked,
  // leaving the newcomers.
  for (const auto& [Genre, Liste, Ensemble] : {std::tuple<GR, TCardinalDynArray*, std::set<Cardinal>*>{Professeur, &LT, &T},
                                               std::tuple<GR, TCardinalDynArray*, std::set<Cardinal>*>{GR::Classe, &LC, &C}}) {
    // With teachers 3, 5 and 8 in use and old rows for 5, 3 and 9, LT is 5, 3: they take ranks 1
    // and 2, 8 follows at 3, and 9 is gone.
    Cardinal Rang = 1, Cree = 0;
    for (const Cardinal R : *Liste) {
      Creer(G, R, Genre, Rang++, Cree);
      Ensemble->erase(R);
    }
    // A std::set is walked in ascending order, which gives the newcomers their order; Rang carries
    // on from the last rank given above.
    for (const Cardinal R : *Ensemble) Creer(G, R, Genre, Rang++, Cree);
  }
}

QV_SERVICE_LOCAL(TServicePrioriteRessourceGroupeDeSalles)

}  // namespace qv
