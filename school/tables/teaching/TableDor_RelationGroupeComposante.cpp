/*
 * Answers what a group is made of and which groups hold a given component. Questions about a group
 * go mostly through one traversal of its relations, with a small action that collects or filters
 * records; questions about a component start from FIndexComposante instead. A component is
 * identified by genre and number together, since a class and a part may bear the same number.
 */
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"

#include "school/tables/teaching/TableDor_Classe.h"

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

void TXiRelationGroupeComposante::DeclarerValeursInterdites() {
  TXiRelationGroupeComposante_Base::DeclarerValeursInterdites();
  // Nothing is forbidden while the group table is absent or has no empty group yet.
  if (FGroupes && FGroupes->NumeroGroupeVide() != 0)
    DeclarerValeurInterdite(u"NumeroGroupe", FGroupes->NumeroGroupeVide());
}

// The body is in this .cpp, so the template can be used only by code that sees it here, above its
// callers.
template <class TFaire>
void TXiRelationGroupeComposante::ParcourirRelationsDeGroupe(Cardinal ANumeroGroupe, TFaire&& AFaire) const {
  TypeRelationGroupeComposante LCle{};
  LCle.NumeroGroupe = ANumeroGroupe;
  TypeParcoursXi LParcours;
  // Positions the traversal on the group alone, the first field of the index. The loop then ends
  // at the first record of another group, which is enough because the index keeps a group's
  // relations together.
  InitialiserParcoursSurCle(FIndexGroupe, LCle, 1, LParcours);
  // The same record is refilled at each step, so AFaire must copy what it wants to keep.
  TypeRelationGroupeComposante L;
  while (SuivantEtLire(LParcours, L) && L.NumeroGroupe == ANumeroGroupe) AFaire(L);
}

Cardinal TXiRelationGroupeComposante::ChercherRelation(Cardinal ANumeroGroupe, TypeGenreRessource AGenre,
                                                       Cardinal ANumeroComposante) const {
  return ChercherParCle(*this, FIndexGroupe, [&](TypeRelationGroupeComposante& L) {
    L.NumeroGroupe = ANumeroGroupe;
    L.GenreComposante = AGenre;
    L.NumeroComposante = ANumeroComposante;
  });
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosRelationsDeComposante(Cardinal ANumeroComposante,
                                                                            TypeGenreRessource AGenre) const {
  TypeRelationGroupeComposante LCle{};
  LCle.GenreComposante = AGenre;
  LCle.NumeroComposante = ANumeroComposante;
  // Only genre and component are matched; the group is what the search leaves open.
  return ListeNumerosDeCle(FIndexComposante, LCle, 2);
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosRelationsDeGroupe(Cardinal ANumeroGroupe) const {
  return ListeNumerosDeChamp(FIndexGroupe, &TypeRelationGroupeComposante::NumeroGroupe, ANumeroGroupe);
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante::ListeComposantesDeGroupe(Cardinal ANumeroGroupe) const {
  TypeListeGenreRessourceEtNumero LListe;
  ParcourirRelationsDeGroupe(ANumeroGroupe, [&](const TypeRelationGroupeComposante& L) {
    LListe.Ajouter(GenreRessourceEtNumero(L.GenreComposante, L.NumeroComposante));
  });
  return LListe;
}

void TXiRelationGroupeComposante::ComposantesDeGroupe(Cardinal ANumeroGroupe,
                                                      TypeEnsembleGenreRessourceEtNumero& AComposantes) const {
  // Emptied first, so a set can be reused and a group without relations gives an empty one.
  AComposantes.Vider();
  ParcourirRelationsDeGroupe(ANumeroGroupe, [&](const TypeRelationGroupeComposante& L) {
    AComposantes.Ajouter(GenreRessourceEtNumero(L.GenreComposante, L.NumeroComposante));
  });
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante::GroupesDeComposante(TypeGenreRessource AGenre,
                                                                                 Cardinal ANumeroComposante) const {
  TypeListeGenreRessourceEtNumero LListe;
  for (const Cardinal LGroupe : NumerosGroupesDeComposante(AGenre, ANumeroComposante))
    LListe.Ajouter(GenreRessourceEtNumero(Groupe, LGroupe));
  return LListe;
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosGroupesDeComposante(TypeGenreRessource AGenre,
                                                                          Cardinal ANumeroComposante) const {
  TCardinalDynArray LGroupes;
  // One group is added per relation, in the order of the relations and with no further sort.
  for (const Cardinal LRelation : NumerosRelationsDeComposante(ANumeroComposante, AGenre))
    LGroupes.push_back(Lire(LRelation).NumeroGroupe);
  return LGroupes;
}

void TXiRelationGroupeComposante::ClassesDeGroupe(Cardinal ANumeroGroupe, TypeEnsembleCardinal& AClasses) const {
  AClasses.Initialiser();
  // A whole class is added directly, a part through the class it belongs to: class 3, a part of
  // class 3 and a part of class 5 give {3, 5}. Without a parts table, the parts add nothing.
  ParcourirRelationsDeGroupe(ANumeroGroupe, [&](const TypeRelationGroupeComposante& L) {
    if (L.GenreComposante == TypeGenreRessource::Classe)
      AClasses.Ajouter(L.NumeroComposante);
    else if (L.GenreComposante == PartieDivision && FParties)
      AClasses.Ajouter(FParties->NumeroClasseDePartie(L.NumeroComposante));
  });
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosComposantesDeGroupeDeGenre(TypeGenreRessource AGenre,
                                                                                 Cardinal ANumeroGroupe) const {
  TCardinalDynArray LNumeros;
  ParcourirRelationsDeGroupe(ANumeroGroupe, [&](const TypeRelationGroupeComposante& L) {
    // Numbers of different genres would be indistinguishable in the result, so a single genre is
    // kept.
    if (L.GenreComposante == AGenre) LNumeros.push_back(L.NumeroComposante);
  });
  return LNumeros;
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosPartiesDeGroupe(Cardinal ANumeroGroupe) const {
  return NumerosComposantesDeGroupeDeGenre(PartieDivision, ANumeroGroupe);
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosClassesDeGroupe(Cardinal ANumeroGroupe) const {
  return NumerosComposantesDeGroupeDeGenre(TypeGenreRessource::Classe, ANumeroGroupe);
}

bool TXiRelationGroupeComposante::GroupesOntComposanteCommune(Cardinal ANumeroGroupe1, Cardinal ANumeroGroupe2) const {
  TypeEnsembleGenreRessourceEtNumero A, B, C;
  ComposantesDeGroupe(ANumeroGroupe1, A);
  ComposantesDeGroupe(ANumeroGroupe2, B);
  // Only identical components meet: a group holding whole class 3 and another holding a part of
  // class 3 have none in common here. To compare by class, use ClassesDeGroupe.
  TypeEnsembleGenreRessourceEtNumero::Intersecter(A, B, C);
  return C.Count() > 0;
}

}  // namespace qv
