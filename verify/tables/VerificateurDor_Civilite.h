// The civilities: each built-in civility (Monsieur, Mademoiselle, Madame, Monsieur et Madame) is
// held by one record; the others of that origin become user-created.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurCivilite_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurCivilite : public TVerificateurCivilite_Base {
 public:
  using TVerificateurCivilite_Base::TVerificateurCivilite_Base;
  String NomClasse() const override { return u"TVerificateurCivilite"; }
  void AjouterVerificateurs() override;
};

// While more than one record has its built-in origin, the record becomes user-created through
// the civilities' service; the records are taken in ascending number, so the highest keeps it.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
