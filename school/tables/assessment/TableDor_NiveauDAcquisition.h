// The acquisition levels of the competences. The record, TXiNiveauDAcquisition_Base with its
// indexes and built-in origins come from TableDor_NiveauDAcquisition.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.schema.h"

namespace qv {

class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
  QV_CLASSE(TXiNiveauDAcquisition)
 public:
  using TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base;

  // The built-in level of that origin; 0 when none, always for the school's own.
  Cardinal GetNumeroNiveauDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) const;
  Cardinal GetNumeroNiveauAcquis() const { return GetNumeroNiveauDOrigine(OCNDA_Acquis); }
  // The kinds of validation the level may be chosen for; none for a missing level.
  TypeChoixValidationCompetence GetActifPour(Cardinal ANumero) const { return LireSansErreur(ANumero).ActifPour; }
  bool EstActifPourEvaluation(Cardinal ANumero) const { return GetActifPour(ANumero).Contient(tGVC_Evaluation); }
  bool EstActifPourItem(Cardinal ANumero) const { return GetActifPour(ANumero).Contient(tGVC_Item); }
  bool EstActifPourCompetence(Cardinal ANumero) const { return GetActifPour(ANumero).Contient(tGVC_Competence); }
  // The level exists and is the expert's or the acquired one.
  bool EstNiveauAcquis(Cardinal ANumero) const;
  // The level's label; empty for a missing level.
  String GetLibelleNiveau(Cardinal ANumero) const { return LireSansErreur(ANumero).Libelle; }

  // The level's own flag; false for a missing level.
  bool EstModifiable(Cardinal ANumero) override { return LireSansErreur(ANumero).Modifiable; }

 private:
  TypeNiveauDAcquisition LireSansErreur(Cardinal ANumero) const {
    TypeNiveauDAcquisition L{};
    LireArticle(ANumero, L);
    return L;
  }
};

}  // namespace qv
