/*
 * Finds relaxation rows by built-in origin or by class, and recognises the built-in empty row by
 * its contents, asking the class and subject tables for their empty articles.
 */
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

Cardinal TXiRelationAssouplissementMatiereRessource::ArticleDOrigine(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) const {
  TypeRelationAssouplissementMatiereRessource LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

TCardinalDynArray TXiRelationAssouplissementMatiereRessource::AssouplissementsDeClasse(Cardinal ANumeroClasse) const {
  TypeRelationAssouplissementMatiereRessource LCle{};
  LCle.GenreRessource = TypeGenreRessource::Classe;
  LCle.NumeroRessource = ANumeroClasse;
  // The genre goes into the key with the number, since a resource of another genre may bear the
  // same number.
  return ListeNumerosDeCle(FIndexRessource, LCle);
}

bool TXiRelationAssouplissementMatiereRessource::EstArticleVide(
    const TypeRelationAssouplissementMatiereRessource& AEnregistrement) const {
  // Each table is tested before it is called, so the answer is False while the class or subject
  // table is absent.
  return AEnregistrement.Diagnostic == DiagAucun && AEnregistrement.GenreRessource == TypeGenreRessource::Classe &&
         FClasses && AEnregistrement.NumeroRessource == FClasses->NumeroClasseVide() && FMatieres &&
         AEnregistrement.NumeroMatiere == FMatieres->NumeroMatiereVide();
}

}  // namespace qv
