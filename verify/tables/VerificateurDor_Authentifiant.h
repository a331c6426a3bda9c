// The login records: each belongs to exactly one person (an unused one is deleted, a shared one
// split, each person given its own copy with a password to reset), its kinds and date are within
// their ranges, and its connection kind is that of the table of the person using it.
#pragma once

#include "school/stored/people/DuplicateurAuthentifiant.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAuthentifiant_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurAuthentifiant : public TVerificateurAuthentifiant_Base {
 public:
  using TVerificateurAuthentifiant_Base::TVerificateurAuthentifiant_Base;
  String NomClasse() const override { return u"TVerificateurAuthentifiant"; }
  // TVerificateurUnSeulReferencementDeAuthentifiant, TVerificateurCoherenceAuthentifiant and
  // TVerificateurTestCoherenceGenreConnexionDeAuthentifiant.
  void AjouterVerificateurs() override;
};

// Referenced by no article: deleted through the logins' service; by several: split by the
// duplicator. The check stops on the article after either, without report line.
class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  Integer FNbreReferencants = 0;
  TDuplicateurAuthentifiant FDuplicateur;
};

// A kind beyond its enumeration or a change date more than 365,000 days ahead: the password
// change kind and the date are mended, the other two kinds are not (the record is then deleted
// at the second correction).
class TVerificateurCoherenceAuthentifiant : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// The connection kind of a login used once must be that of its person's table: teachers and
// staff, guardians, students, internship tutors, inspectors, tried in that order.
class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  TypeGenreConnexion FGenreConnexionValid = GConnex_PersonnelProfs;
};

}  // namespace qv
