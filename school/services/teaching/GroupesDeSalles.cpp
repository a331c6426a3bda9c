/*
 * Measures how many courses share a room at once and decides from that, and from the room's group
 * links, whether its number of occurrences may change. Each grid place keeps its weeks sorted into
 * layers by course count: courses push weeks up, cancellations push them down, and the highest
 * layer met is the peak. The verdict writes nothing, and asks for that peak only when the number
 * shrinks.
 */
#include "school/services/teaching/GroupesDeSalles.h"

#include <algorithm>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

void TypeOccupSalle::Ajouter(TypeDomaine AU) {
  // The layers split the year, each week sitting in exactly one. When AU misses the top layer,
  // nothing there has to move, so the loop can start just below it. From a single layer holding
  // every week, adding {1,2} then {2,3} leaves week 2 in layer 2, weeks 1 and 3 in layer 1 and the
  // rest in layer 0.
  if (!(AU * FOcc.back()).EstVide()) FOcc.push_back(DomaineVide);
  // From the top down, so that a week moved up is not moved again.
  for (std::size_t i = FOcc.size() - 1; i-- > 0;) {
    const TypeDomaine Montees = FOcc[i] * AU;
    FOcc[i] = FOcc[i] - Montees;
    FOcc[i + 1] = FOcc[i + 1] + Montees;
  }
}

void TypeOccupSalle::Retirer(TypeDomaine AU) {
  // Going upwards moves each week once, since the layer it lands in is already behind. An emptied
  // top layer stays, and Maximum passes over it.
  for (std::size_t i = 1; i < FOcc.size(); ++i) {
    const TypeDomaine Descendues = FOcc[i] * AU;
    FOcc[i] = FOcc[i] - Descendues;
    FOcc[i - 1] = FOcc[i - 1] + Descendues;
  }
}

Integer TypeOccupSalle::Maximum(TypeDomaine AQ) const {
  for (std::size_t k = FOcc.size(); k-- > 1;)
    if (!(FOcc[k] * AQ).EstVide()) return static_cast<Integer>(k);
  return 0;
}

namespace {

// The counts of every place of the grid, courses reaching past the grid's end left out there.
class TOccupationGrille {
 public:
  explicit TOccupationGrille(std::size_t APlaces) : FLignes(APlaces) {}
  template <class TAction>
  void SurDuree(Cardinal APlace, Cardinal ADuree, TAction&& AAction) {
    for (std::size_t p = APlace; p < FLignes.size() && p < std::size_t(APlace) + ADuree; ++p) AAction(FLignes[p]);
  }
  bool DansGrille(Cardinal APlace) const { return APlace < FLignes.size(); }
  Integer Maximum(TypeDomaine AQ) const {
    Integer R = 0;
    for (const TypeOccupSalle& L : FLignes) R = std::max(R, L.Maximum(AQ));
    return R;
  }

 private:
  std::vector<TypeOccupSalle> FLignes;
};

}  // namespace

Integer OccupationMaximaleSalle(TBaseXiDor* ABase, Cardinal ASalle, TypeDomaine AQ) {
  auto* Cours = TableDeBase<TXiCours>(ABase);
  auto* Liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto* Relations = TableDeBase<TXiRelationSalles>(ABase);
  const auto* Substituts = ABase->Requetes<TRequetesSubstituts>();
  // A negative setting would become a huge size once cast; with 0 places no course is counted and
  // the result is 0.
  TOccupationGrille Grille(static_cast<std::size_t>(std::max(ABase->Parametres<TParametresGrille>()->PlacesParSemaine(), 0)));

  TCardinalDynArray Mesurees{ASalle};
  const TCardinalDynArray Membres = Relations->SallesDuGroupe(
      ASalle, TXiRelationSalles::cSallesSimples | TXiRelationSalles::cGroupesDeSalles | TXiRelationSalles::cDescendreGroupes);
  Mesurees.insert(Mesurees.end(), Membres.begin(), Membres.end());

  const auto AjouterLiens = [&](Cardinal X, TypeStatutsCours AStatuts, bool APlaceReelle) {
    const TypeListeCardinal Filtrees = Liens->NumerosRelationsDeRessourceFiltrees(Salle, X, false, AQ, AStatuts);
    for (Integer i = 0; i < Filtrees.Count(); ++i) {
      const TypeRelationCoursRessource R = Liens->Lire(Filtrees.GetElement(i));
      TypeCours C;
      if (!Cours->LireArticle(R.NumeroCours, C)) continue;
      if (C.Parente == CoursPere) continue;
      const Cardinal P = APlaceReelle ? Cours->PlaceReelle(C) : C.Place;
      if (!Grille.DansGrille(P)) continue;
      const TypeDomaine U = R.DomaineRelation * C.DomaineCours;
      Grille.SurDuree(P, C.Duree, [&](TypeOccupSalle& O) { O.Ajouter(U); });
    }
  };
  for (const Cardinal X : Mesurees) AjouterLiens(X, TypeStatutsCours{EnseignementNormal}, true);
  // This peak must be taken before the second pass changes the same counts. With three ordinary
  // courses at one place, one of them cancelled and no replacement, the second peak is 2 but the
  // answer stays 3; two replacements there would make it 4.
  const Integer Pic1 = Grille.Maximum(AQ);

  for (const Cardinal X : Mesurees) {
    for (const Cardinal N :
         Liens->CoursDeRessourceFiltres(Salle, X, TypeStatutsCours{EnseignementNormal}, AQ, TypeParentesCours{CoursPere}, false)) {
      const TypeDomaine U = Substituts->DomaineIndisponibiliteCours(N, DomaineAnneeComplete, ToutesCauses);
      if (U.EstVide()) continue;
      const TypeCours C = Cours->Lire(N);
      const Cardinal P = Cours->PlaceReelle(C);
      if (!Grille.DansGrille(P)) continue;
      Grille.SurDuree(P, C.Duree, [&](TypeOccupSalle& O) { O.Retirer(U); });
    }
    AjouterLiens(X, TypeStatutsCours{EnseignementRemplacement, EnseignementPermanence}, false);
  }
  return std::max(Pic1, Grille.Maximum(AQ));
}

TypeVerdictOccurences VerifierModificationNombreDOccurences(TBaseXiDor* ABase, Cardinal ASalle, Integer ANombre) {
  using V = TypeVerdictOccurences;
  auto* Salles = TableDeBase<TXiSalle>(ABase);
  auto* Relations = TableDeBase<TXiRelationSalles>(ABase);
  constexpr Integer Directs = TXiRelationSalles::cSallesSimples | TXiRelationSalles::cGroupesDeSalles;
  if (ANombre <= 0 || ANombre > 100) return V::Refusee;
  TypeSalle R;
  if (!Salles->LireArticle(ASalle, R)) return V::Refusee;
  const Integer D = R.NombreDOccurences;
  if (ANombre == D) return V::Inchangee;
  const Integer M = Relations->NombreDOccurencesDuGroupe(ASalle, Directs);
  if (ANombre < M) return V::Refusee;
  // This catches M equal to 1, which the previous test lets through: a room with members cannot go
  // down to a single occurrence.
  if (ANombre == 1 && M > 0) return V::Refusee;
  const Cardinal Groupe = Relations->GroupeDeSalle(ASalle);
  if (D == 1 && Groupe != 0) return V::Refusee;
  if (D == 1) return V::DevientGroupe;
  if (D > ANombre) {
    if (ANombre < OccupationMaximaleSalle(ABase, ASalle, DomaineAnneeComplete)) return V::Refusee;
    return ANombre == 1 ? V::DevientSimple : V::Autorisee;
  }
  if (Groupe == 0) return V::Autorisee;
  const Integer Capacite = Salles->Lire(Groupe).NombreDOccurences;
  // The group's total already includes this room's D, so D is taken out. With a capacity of 10, a
  // total of 8 and D at 3, asking for 5 gives 10 and passes, while 6 gives 11 and is refused.
  if (ANombre + Relations->NombreDOccurencesDuGroupe(Groupe, Directs) - D > Capacite) return V::Refusee;
  return V::Autorisee;
}

}  // namespace qv
