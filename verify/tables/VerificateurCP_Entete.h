// The headers' verifier: no corrector and no check of its own; the school base completes it with
// the check of its main header.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurEnteteCP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurEnteteCP : public TVerificateurEnteteCP_Base {
 public:
  using TVerificateurEnteteCP_Base::TVerificateurEnteteCP_Base;
  String NomClasse() const override { return u"TVerificateurEnteteCP"; }
  // The school base's check of the main header, appended to the verifier AVerificateur.
  static void AjouterVerificationEntetePrincipal(TVerificateurTable& AVerificateur);
};

// The main header's number designates a header: otherwise, through the headers' service, an
// empty table gets a main header "Principal", or the header of the smallest ident becomes the
// main one; the table is tested again after a repair.
class TVerificateurExistenceEntetePrincipal : public TVerificationTable {
 public:
  void Tester(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
