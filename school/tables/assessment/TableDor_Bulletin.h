// The report-card templates. The record and its indexes come from TableDor_Bulletin.schema; here:
// a new template's defaults, the locked templates, the standard one.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Bulletin.schema.h"

namespace qv {

class TXiBulletin : public TXiBulletin_Base {
  QV_CLASSE(TXiBulletin)
 public:
  using TXiBulletin_Base::TXiBulletin_Base;

  // A locked template is neither changed nor deleted.
  bool EstModifiable(Cardinal ANumero) override { return !FVerrouilles.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !FVerrouilles.Contient(ANumero); }
  // The templates, the locked set and the standard template's number go.
  void Vider() override;
  // The printed defaults of a new template, on the headers table's main header.
  void InitialiserContenu(TypeBulletin& AEnregistrement) override;

  // The standard template for OCB_Pre_Standard; 0 otherwise or when there is none.
  Cardinal GetNumeroBulletinPredefini(TypeOrigineCreationBulletin AOrigine) const;
  void AjouterBulletinVerrouille(Cardinal ANumero) { FVerrouilles.Ajouter(ANumero); }
  // No template prints ECTS credits.
  bool AucunBulletinAvecECTS() const;
  // The name is "Standard", case ignored.
  static bool EstNomBulletinStandard(StringView ANom);

  Cardinal NumeroBulletinStandard() const noexcept { return FNumeroBulletinStandard; }
  void SetNumeroBulletinStandard(Cardinal ANumero) noexcept { FNumeroBulletinStandard = ANumero; }

 private:
  TypeEnsembleCardinal FVerrouilles;
  Cardinal FNumeroBulletinStandard = 0;
};

}  // namespace qv
