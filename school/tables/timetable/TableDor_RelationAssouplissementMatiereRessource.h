// The subject relaxations of the resources. The record,
// TXiRelationAssouplissementMatiereRessource_Base with its indexes, references and built-in
// origin come from TableDor_RelationAssouplissementMatiereRessource.schema. Relaxations are
// created and deleted, never modified; the built-in empty one stays.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/XiNumeroPropre.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.schema.h"

namespace qv {

class TXiRelationAssouplissementMatiereRessource
    : public TXiAvecNumeroPropre<TXiRelationAssouplissementMatiereRessource_Base> {
  QV_CLASSE(TXiRelationAssouplissementMatiereRessource)
 public:
  using TXiAvecNumeroPropre<TXiRelationAssouplissementMatiereRessource_Base>::TXiAvecNumeroPropre;

  // The built-in empty relaxation; 0 until the initial articles are completed and after Vider.
  Cardinal NumeroAssouplissementVide() const noexcept { return NumeroPropre(); }
  void SetNumeroAssouplissementVide(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  bool EstModifiable(Cardinal) override { return false; }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroAssouplissementVide(); }

  // The row of a built-in origin; 0 when none, and always for the school's own rows.
  Cardinal ArticleDOrigine(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) const;
  // The rows of a class.
  TCardinalDynArray AssouplissementsDeClasse(Cardinal ANumeroClasse) const;
  // The shape of the built-in row: no diagnostic, on the built-in class and subject.
  bool EstArticleVide(const TypeRelationAssouplissementMatiereRessource& AEnregistrement) const;
};

}  // namespace qv
