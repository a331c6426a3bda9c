// The subjects of the dossiers. The record, TXiObjetDossier_Base and its indexes come from
// TableDor_ObjetDossier.schema; here: the one protected subject, "Envoi courrier", whose number
// the built-in articles' manager sets, and the mandatory-dossier flag.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_ObjetDossier.schema.h"

namespace qv {

class TXiObjetDossier : public TXiObjetDossier_Base {
  QV_CLASSE(TXiObjetDossier)
 public:
  using TXiObjetDossier_Base::TXiObjetDossier_Base;

  // False for the protected subject only.
  bool EstModifiable(Cardinal ANumero) override { return ANumero == 0 || ANumero != FNumeroEnvoiCourrier; }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  // Empties the table and forgets the protected subject.
  void Vider() override;

  // The subjects of that category, by label.
  TCardinalDynArray GetListeObjetsDeCategorie(TypeGenreCategorieDossier ACategorie) const;
  // The subject exists and makes a dossier mandatory.
  bool EstDossierObligatoire(Cardinal ANumero) const;

  Cardinal NumeroEnvoiCourrier() const { return FNumeroEnvoiCourrier; }
  void SetNumeroEnvoiCourrier(Cardinal ANumero) { FNumeroEnvoiCourrier = ANumero; }

 private:
  Cardinal FNumeroEnvoiCourrier = 0;
};

}  // namespace qv
