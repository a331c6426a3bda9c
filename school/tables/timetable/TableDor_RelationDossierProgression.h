// The tree of the progressions' folders: each link puts a child folder under its parent at a
// position among its siblings. The record, TXiRelationDossierProgression_Base with its table,
// indexes and references come from TableDor_RelationDossierProgression.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.schema.h"

namespace qv {

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
  QV_CLASSE(TXiRelationDossierProgression)
 public:
  using TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base;

  // The link that puts the folder under its parent; 0 for a root folder.
  Cardinal RelationDeFils(Cardinal ANumeroFils) const {
    TypeRelationDossierProgression LCle{};
    LCle.NumeroFils = ANumeroFils;
    return NumeroDeCle(FIndexFils, LCle);
  }
  // The folder's parent; 0 for a root folder.
  Cardinal PereDe(Cardinal ANumeroFils) const { return Relation(RelationDeFils(ANumeroFils)).NumeroPere; }
  bool EstRacine(Cardinal ANumeroDossier) const { return RelationDeFils(ANumeroDossier) == 0; }
  // The links under the parent, by ascending position.
  TCardinalDynArray RelationsDePere(Cardinal ANumeroPere) const {
    return ListeNumerosDeChamp(FIndexPereOrdre, &TypeRelationDossierProgression::NumeroPere, ANumeroPere);
  }
  // The children of the parent, by ascending position.
  TCardinalDynArray FilsDePere(Cardinal ANumeroPere) const;
  // The last child's position under the parent; 0 when it has none.
  Integer DernierOrdre(Cardinal ANumeroPere) const;
  // The links under the parent at position AOrdre or after.
  TCardinalDynArray RelationsDePereAPartirDe(Cardinal ANumeroPere, Integer AOrdre) const;
  // Whether the folder lies under AAncetre, at any depth (a folder does not descend from
  // itself). The walk up stops on a loop of links.
  bool EstDescendantDe(Cardinal ANumeroDossier, Cardinal AAncetre) const;

 private:
  TypeRelationDossierProgression Relation(Cardinal ANumero) const {
    TypeRelationDossierProgression L{};
    LireArticle(ANumero, L);
    return L;
  }
};

}  // namespace qv
