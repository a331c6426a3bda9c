/*
 * Ties internship sessions to resources identified by genre and number together, since classes and
 * groups are numbered in separate tables. The lookups fill a zeroed key with the leading fields of
 * the session index or of the resource index, then ask for the whole key or for a prefix of it.
 * The blank class and the blank group are refused, each under its own genre.
 */
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"

#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {

void TXiRelationSessionDeStageRessource::DeclarerValeursInterdites() {
  TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites();
  // A table not attached, or a blank number of 0, declares nothing. The genre is needed because a
  // group may bear the same number as the blank class.
  if (const Cardinal N = FClasses ? FClasses->NumeroClasseVide() : 0)
    DeclarerValeurInterditeParGenre(u"NumeroRessource", Integer(TypeGenreRessource::Classe), N);
  if (const Cardinal N = FGroupes ? FGroupes->NumeroGroupeVide() : 0)
    DeclarerValeurInterditeParGenre(u"NumeroRessource", Integer(TypeGenreRessource::Groupe), N);
}

Cardinal TXiRelationSessionDeStageRessource::GetNumeroRelation(Cardinal ASession, TypeGenreRessource AGenre,
                                                              Cardinal ARessource) const {
  TypeRelationSessionDeStageRessource LCle{};
  LCle.NumeroSessionDeStage = ASession;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  return NumeroDeCle(FIndexSession, LCle);
}

TCardinalDynArray TXiRelationSessionDeStageRessource::GetListeNumerosParRessource(Cardinal ARessource,
                                                                                 TypeGenreRessource AGenre) const {
  TypeRelationSessionDeStageRessource LCle{};
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  return ListeNumerosDeCle(FIndexRessource, LCle, 2);
}

void TXiRelationSessionDeStageRessource::GetListeRessourcesDeGenre(Cardinal ASession, TypeGenreRessource AGenre,
                                                                  TCardinalDynArray& AListe) const {
  // Cleared first, so the caller's former content is gone even when no link matches.
  AListe.clear();
  TypeRelationSessionDeStageRessource LCle{};
  LCle.NumeroSessionDeStage = ASession;
  LCle.GenreRessource = AGenre;
  const TArticle<TypeRelationSessionDeStageRessource>* A;
  // Session and genre are matched and the resource left free; a link whose article is not found is
  // passed over without raising.
  for (const Cardinal N : ListeNumerosDeCle(FIndexSession, LCle, 2))
    if (ChercherArticle(N, A)) AListe.push_back(A->FContenu.NumeroRessource);
}

}  // namespace qv
