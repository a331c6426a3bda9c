// The meta-subjects that make up a school exam, one link per exam and meta-subject. The record,
// TXiRelationExamenScolaireMetaMatiere_Base, its references and indexes come from
// TableDor_RelationExamenScolaireMetaMatiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.schema.h"

namespace qv {

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
  QV_CLASSE(TXiRelationExamenScolaireMetaMatiere)
 public:
  using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

  // Every existing link may be changed or deleted; a number that is no link may not.
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return ArticleExiste(ANumero); }

  // Whether the link holds that paper: its order, national code, coefficient, counting and option.
  static bool EstEpreuve(const TypeRelationExamenScolaireMetaMatiere& ALien, Cardinal AOrdre, const String& ACode,
                         Word ACoefficient, bool ANonCalculee, bool AFacultatif) {
    return ALien.Ordre == AOrdre && ALien.CodeEpreuve == ACode && ALien.Coefficient == ACoefficient &&
           ALien.NonCalculee == ANonCalculee && ALien.Facultatif == AFacultatif;
  }

  // The meta-subjects of an exam, by meta-subject number.
  TCardinalDynArray GetListeMetaMatieresDExamen(Cardinal AExamen) const;
  // The exams a meta-subject is a test of, each once, by exam number.
  TCardinalDynArray GetListeExamensDeMetaMatiere(Cardinal AMetaMatiere) const;
};

}  // namespace qv
