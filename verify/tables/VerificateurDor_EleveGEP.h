// The verifier of the national students: their fourteen references, the exit regime lost set to
// the default one and the establishment to the main one, the others cleared; then a name or first
// name with leading or trailing blanks trimmed, both given one suffix when another student bears
// the trimmed names and the same birth date.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurEleveGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurEleveGEP : public TVerificateurEleveGEP_Base {
 public:
  using TVerificateurEleveGEP_Base::TVerificateurEleveGEP_Base;
  String NomClasse() const override { return u"TVerificateurEleveGEP"; }
  void AjouterVerificateurs() override;
};

// Written whole through the national students' service; a refused write is reported and the
// student kept.
class TVerificateurNomPrenomEleveGEPSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
