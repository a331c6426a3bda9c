// The verifier of the national teachers: the discipline lost cleared, the establishment lost set
// to the main one; then a name or first name with leading or trailing blanks trimmed, both given
// one suffix when a teacher of the same establishment bears the trimmed names.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurProfesseurGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurProfesseurGEP : public TVerificateurProfesseurGEP_Base {
 public:
  using TVerificateurProfesseurGEP_Base::TVerificateurProfesseurGEP_Base;
  String NomClasse() const override { return u"TVerificateurProfesseurGEP"; }
  void AjouterVerificateurs() override;
};

// Renamed through the national teachers' service, each field only when it changes; a refused
// rename is reported and the teacher kept.
class TVerificateurNomPrenomSansTrimDeProfesseurGEP : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
