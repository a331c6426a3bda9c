// The subjects, each possibly in a meta-subject and a discipline. The built-in empty subject
// (empty label and code, silver) can be neither changed nor deleted; the base's initial-articles
// manager gives its number. The record, TXiMatiere_Base with its indexes and references come from
// TableDor_Matiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Matiere.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiMatiere : public TXiAvecNumeroPropre<TXiMatiere_Base> {
  QV_CLASSE(TXiMatiere)
 public:
  using TXiAvecNumeroPropre<TXiMatiere_Base>::TXiAvecNumeroPropre;

  // The built-in empty subject; 0 until the initial articles are completed and after Vider.
  Cardinal NumeroMatiereVide() const noexcept { return NumeroPropre(); }
  void SetNumeroMatiereVide(Cardinal ANumero) { SetNumeroPropre(ANumero); }
  // False for the empty subject, true otherwise.
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroMatiereVide(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroMatiereVide(); }

  // Silver, sorted before every other sort value but the lowest, no meta-subject nor
  // discipline, the forecast's group size, not extracted.
  void InitialiserContenu(TypeMatiere& AEnregistrement) override;
  // The subjects less the empty one.
  Cardinal NombreMatieresUtilisateur() const;

  // Empty for a missing subject.
  String GetLibelle(Cardinal ANumero) const;
  // 0 for a missing subject.
  Cardinal NumeroMetaMatiereDeMatiere(Cardinal ANumero) const;
  // The subject exists and is a modern foreign language.
  bool EstLangueEtrangere(Cardinal ANumero) const;
  // The subject's meta-subject is the first modern language's.
  bool EstMatiereLV1(Cardinal ANumero) const;
};

}  // namespace qv
