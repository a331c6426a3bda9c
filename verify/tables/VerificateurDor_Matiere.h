// The subjects: their discipline cleared when gone; the blanks of their code and label, and
// their meta-subject.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurMatiere_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The meta-subject: its check repairs it.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurMatiere : public TVerificateurMatiere_Base {
 public:
  using TVerificateurMatiere_Base::TVerificateurMatiere_Base;
  String NomClasse() const override { return u"TVerificateurMatiere"; }
  // The inherited corrector, then TVerificateurCodeEtLibelleMatiereSansTrim and
  // TVerificateurMetaMatiereDeMatiere.
  void AjouterVerificateurs() override;
};

// A code or label with leading or trailing blanks: both trimmed and, when another subject has
// the pair, suffixed alike "_1" to "_99" (else "_100"), through the subjects' service.
class TVerificateurCodeEtLibelleMatiereSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

// A subject other than the default one without an existing meta-subject: given the default
// meta-subject through the subjects' service; the check stops on the article.
class TVerificateurMetaMatiereDeMatiere : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
