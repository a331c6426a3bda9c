// The teachers: their references cleared or set to the built-in status, subject and rights
// profile, their constraints and logins given initial ones through the teachers' service; the
// blanks of their names, their national individual number, and a double of a teacher kept in
// history.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurProfesseur_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurProfesseur : public TVerificateurProfesseur_Base {
 public:
  using TVerificateurProfesseur_Base::TVerificateurProfesseur_Base;
  String NomClasse() const override { return u"TVerificateurProfesseur"; }
  // The inherited correctors, then TVerificateurClesUniquesSansTrimDeProfesseur,
  // TVerificateurNumeroIndividuDeProfesseur and TVerificateurUniciteFonctionnelleDeProfesseur.
  void AjouterVerificateurs() override;
};

// A name or first name that starts or ends with a character below 33: trimmed and, when another
// teacher has the result, suffixed "_1" to "_99" (else "_100"), through the teachers' service.
class TVerificateurClesUniquesSansTrimDeProfesseur : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

// A national individual number that no establishment base's national-import teacher bears:
// emptied once through the teachers' service; a later attempt only stops.
class TVerificateurNumeroIndividuDeProfesseur : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A teacher kept in history under the same names (normalised): reported; nothing is changed.
class TVerificateurUniciteFonctionnelleDeProfesseur : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
