// The contact records: their town, department and country cleared when gone; a record that no
// person references is deleted through its service, one that several reference is reported.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurCoordonnees_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurCoordonnees : public TVerificateurCoordonnees_Base {
 public:
  using TVerificateurCoordonnees_Base::TVerificateurCoordonnees_Base;
  String NomClasse() const override { return u"TVerificateurCoordonnees"; }
  void AjouterVerificateurs() override;
};

class TVerificateurUnSeulReferencementDeCoordonnees : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  // The referencing articles its last test counted.
  Integer FNbreReferencants = 0;
};

}  // namespace qv
