/*
 * Keeps one vector of replacement resources per course-resource link and works out from them who
 * is present in a course, and when. Callers fill the vectors through Vecteur; the queries use
 * Chercher or walk the map, so they never create one.
 */
#include "school/tables/timetable/Type_SubstitutionRessources.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

TVecteurSemaineCardinal& TSubstitutionRessources::Vecteur(Cardinal ANumeroRelation) {
  auto& V = FVecteurs[ANumeroRelation];
  // The map owns the vector through a pointer, so the returned reference stays valid when other
  // links are added.
  if (!V) V = std::make_unique<TVecteurSemaineCardinal>();
  return *V;
}

const TVecteurSemaineCardinal* TSubstitutionRessources::Chercher(Cardinal ANumeroRelation) const {
  const auto I = FVecteurs.find(ANumeroRelation);
  return I == FVecteurs.end() ? nullptr : I->second.get();
}

void TSubstitutionRessources::AjouterNumerosSubstituesPar(Cardinal AValeur, const TypeDomaine& ADomaine,
                                                         TypeEnsembleCardinal& ATab) const {
  for (const auto& [Relation, V] : FVecteurs)
    if (EstDomaineCommun(V->OuEstEgal(AValeur), ADomaine)) ATab.Ajouter(Relation);
}

TypeDomaine TSubstitutionRessources::DomainePresence(TypeGenreRessource AGenre, Cardinal ANumeroRessource,
                                                     Cardinal ANumeroCours) const {
  TypeDomaine Resultat;
  const auto* Cours = FBase ? FBase->ChercherTable<TXiCours>() : nullptr;
  const auto* Liens = FBase ? FBase->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  // A missing base, table or course gives the empty set of weeks.
  if (!Cours || !Liens || !Cours->ArticleExiste(ANumeroCours)) return Resultat;
  const TypeDomaine Potentiel = Cours->Lire(ANumeroCours).DomainePotentiel;
  for (const Cardinal N : Liens->NumerosRelationsDeCoursEtGenre(ANumeroCours, AGenre)) {
    const TypeRelationCoursRessource L = Liens->Lire(N);
    // W holds the weeks of this link still to be handled.
    TypeDomaine W = FDomaineFiltre * Potentiel;
    const TVecteurSemaineCardinal* V = Chercher(N);
    if (!V) {
      // With no vector nobody is replaced, so only the link's own resource counts, in the link's
      // weeks.
      if (L.NumeroRessource == ANumeroRessource) Resultat = Resultat + (L.DomaineRelation * W);
      continue;
    }
    for (Integer S = TVecteurSemaineCardinal::cPremiereSemaine; S <= TVecteurSemaineCardinal::cDerniereSemaine; ++S) {
      if (!W.Contient(S)) continue;
      const Cardinal A = V->Valeur(S);
      const TypeDomaine Memes = V->OuEstEgal(A) * W;
      // Weeks sharing a value are handled together and removed from W. With weeks 3 to 6 holding
      // 0, 0, 9, 9, week 3 settles 3 and 4, and week 5 settles 5 and 6.
      W = W - Memes;
      // Value 0 means not replaced, so it must not match as a replacement when resource 0 is asked
      // for.
      if (A == ANumeroRessource && A != 0)
        Resultat = Resultat + Memes;
      else if (A == 0 && L.NumeroRessource == ANumeroRessource)
        Resultat = Resultat + (L.DomaineRelation * Memes);
    }
  }
  return Resultat;
}

}  // namespace qv
