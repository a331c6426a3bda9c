// The groups: their references cleared; their contract against their components, the blanks of
// their two names, and two linked class parts among their components.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurGroupe_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurGroupe : public TVerificateurGroupe_Base {
 public:
  using TVerificateurGroupe_Base::TVerificateurGroupe_Base;
  String NomClasse() const override { return u"TVerificateurGroupe"; }
  // The inherited correctors, then TVerificateurValiditeContratDeGroupe,
  // TVerificateurClesUniquesNomKRTSansTrimDeGroupe, TVerificateurClesUniquesNomVELTRACSansTrimDeGroupe
  // and TVerificateurLiensPartiesDeGroupe.
  void AjouterVerificateurs() override;
  // The linked-parts check alone, corrected over the groups of ABaseXi; the report under
  // AErreurMere, each corrected group added to AGroupeConcernes when given.
  static void VerifierLiensPartiesDeGroupe(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere,
                                           TCardinalDynArray* AGroupeConcernes = nullptr);
};

// A contract other than the one the group's classes call for (unless that is the default):
// given that one.
class TVerificateurValiditeContratDeGroupe : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  Cardinal FNumeroContrat = 0;
};

// A name (NomKRT, or NomVELTRAC) with leading or trailing blanks: the trimmed name, or the first
// free "_1" to "_97" after it ("_98" untested) among the groups' names of that kind, through the
// groups' service.
class TVerificateurClesUniquesNomSansTrimDeGroupe : public TVerificationArticleDorReparation {
 public:
  explicit TVerificateurClesUniquesNomSansTrimDeGroupe(bool ANomKRT) : FNomKRT(ANomKRT) {}
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;

 private:
  String Nom(Cardinal ANumeroArticle) const;
  bool Existe(const String& ANom) const;
  const bool FNomKRT;
};

class TVerificateurClesUniquesNomKRTSansTrimDeGroupe : public TVerificateurClesUniquesNomSansTrimDeGroupe {
 public:
  TVerificateurClesUniquesNomKRTSansTrimDeGroupe() : TVerificateurClesUniquesNomSansTrimDeGroupe(true) {}
};
class TVerificateurClesUniquesNomVELTRACSansTrimDeGroupe : public TVerificateurClesUniquesNomSansTrimDeGroupe {
 public:
  TVerificateurClesUniquesNomVELTRACSansTrimDeGroupe() : TVerificateurClesUniquesNomSansTrimDeGroupe(false) {}
};

// Two class parts of the group linked to each other: the lower-numbered one is taken out of the
// group and out of its normal-teaching courses, once; a later attempt only stops.
class TVerificateurLiensPartiesDeGroupe : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  // Where the corrected groups are recorded (not owned; nil: nowhere).
  TCardinalDynArray* TableauGroupeConcernes = nullptr;

 private:
  TCardinalDynArray FPartiesAVirer;
};

}  // namespace qv
