// The students' verifier: their references (cleared, the exit regime set to the built-in one,
// the two login records given new initial ones), and the checks of their names' blanks, of
// their classes at the same date and of their exit date against their last class.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurEleve_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurEleve : public TVerificateurEleve_Base {
 public:
  using TVerificateurEleve_Base::TVerificateurEleve_Base;
  String NomClasse() const override { return u"TVerificateurEleve"; }
  // The inherited correctors, then TVerificateurNomPrenomEleveSansTrim,
  // TVerificateurDivisionGEPDEleve, TVerificateurClasseDEleve and TVerificateurDateSortieEtabDEleve.
  void AjouterVerificateurs() override;
};

// A name or first name that starts or ends with a character below 33: trimmed and, when another
// student has the result and the birth date, suffixed "_1" to "_99" (else "_100") through the
// students' service.
class TVerificateurNomPrenomEleveSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

// A national-import division name that names no division (as a division, not a part): emptied.
class TVerificateurDivisionGEPDEleve : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// Two class memberships of the student at the same date are reported, both; nothing is changed.
class TVerificateurClasseDEleve : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// An exit date of the school before the end of the student's last class of the year is handed
// to the students' service, which applies it to his resources.
class TVerificateurDateSortieEtabDEleve : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  // The latest end of his class memberships over the year (0 when none) and his class.
  void DerniereClasse(Cardinal ANumeroEleve, TDateTime& AFin, Cardinal& AClasse) const;
};

// The blanks of a name: a first or last character below 33.
bool ContientEspacesVerification(const String& ATexte);
String SupprimerEspacesVerification(const String& ATexte);
// "", "_1" ... "_99": the first that AEstPris does not take; "_100" after 99 tries.
String SuffixeLibreVerification(const std::function<bool(const String& ASuffixe)>& AEstPris);

}  // namespace qv
