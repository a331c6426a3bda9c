// The lesson contents and homework placed in the folders of the progressions, each once per
// folder, ordered by position. The record, TXiRelationDossierProgressionElement_Base with its
// tables and indexes come from TableDor_RelationDossierProgressionElement.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.schema.h"

namespace qv {

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
  QV_CLASSE(TXiRelationDossierProgressionElement)
 public:
  using TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base;

  // The folder, then the element in the table its genre chooses; neither may be 0.
  void DeclarerReferences() override;

  // 0 when none.
  Cardinal ChercherRelation(Cardinal ANumeroDossierProgression, TypeGenreElementCDT AGenre, Cardinal ANumeroElement) const;
  TCardinalDynArray NumerosRelationsDeElement(Cardinal ANumeroElement, TypeGenreElementCDT AGenre) const;
  // The first of those, its folder; 0 when none.
  Cardinal NumeroRelationDeElement(Cardinal ANumeroElement, TypeGenreElementCDT AGenre) const;
  Cardinal NumeroDossierDeElement(Cardinal ANumeroElement, TypeGenreElementCDT AGenre) const;
  // The field; 0 (the genre: lesson content) when the relation does not exist.
  Integer GetOrdre(Cardinal ANumero) const { return Relation(ANumero).Ordre; }
  Cardinal GetNumeroElement(Cardinal ANumero) const { return Relation(ANumero).NumeroElementCDT; }
  Cardinal GetNumeroDossierProgression(Cardinal ANumero) const { return Relation(ANumero).NumeroDossierProgression; }
  TypeGenreElementCDT GetGenreElement(Cardinal ANumero) const { return Relation(ANumero).GenreElementCDT; }
  bool EstContenuDeCours(Cardinal ANumero) const { return EstDeGenre(ANumero, tGECDT_ContenuDeCours); }
  bool EstTravailAFaire(Cardinal ANumero) const { return EstDeGenre(ANumero, tGECDT_TravailAFaire); }
  // A folder's relations by ascending position.
  TCardinalDynArray NumerosRelationsDeDossier(Cardinal ANumeroDossierProgression) const {
    return ListeNumerosDeChamp(FIndexDossierOrdre, &TypeRelationDossierProgressionElement::NumeroDossierProgression,
                               ANumeroDossierProgression);
  }
  // The last relation's position; 0 for an empty folder.
  Integer OrdreMax(Cardinal ANumeroDossierProgression) const;
  // The elements of that genre, in the folder's order.
  TCardinalDynArray NumerosContenusDeDossier(Cardinal ANumeroDossierProgression) const {
    return ElementsDeDossier(ANumeroDossierProgression, tGECDT_ContenuDeCours);
  }
  TCardinalDynArray NumerosTravauxDeDossier(Cardinal ANumeroDossierProgression) const {
    return ElementsDeDossier(ANumeroDossierProgression, tGECDT_TravailAFaire);
  }
  // The folder's relations at position AOrdre or after.
  TCardinalDynArray NumerosRelationsDeDossierAPartirDe(Cardinal ANumeroDossierProgression, Integer AOrdre) const;

 private:
  TypeRelationDossierProgressionElement Relation(Cardinal ANumero) const {
    TypeRelationDossierProgressionElement L{};
    LireArticle(ANumero, L);
    return L;
  }
  bool EstDeGenre(Cardinal ANumero, TypeGenreElementCDT AGenre) const;
  TCardinalDynArray ElementsDeDossier(Cardinal ANumeroDossierProgression, TypeGenreElementCDT AGenre) const;
};

}  // namespace qv
