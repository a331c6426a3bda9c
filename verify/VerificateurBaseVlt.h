// The verifiers of the school base: the base verifier (store/Verificateurs.h) holding one table
// verifier per verified table (verify/ListeVerificateursTables.inc).
//  - TVerificateurBaseCP: the verifiers of the tables common to the products;
//  - TVerificateurBaseDor: over a school base (TBaseXiDor), the school tables' verifiers, then
//    the school's checks of the sent letters' and SMS' recipients and targets;
//  - TVerificateurBaseVlt: over the product's school base (TBaseXiVlt).
// The served base attaches a TVerificateurBaseVlt at the end of each reading of its data, with
// the idle-time verification switched off.
//
//   TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(Base);
//   TRef<IOptionsVerification> O;
//   CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}, O);
//   TRef<IErreur> Rapport;
//   V->Verifier(O.get(), Rapport);  // nil: nothing found
#pragma once

#include "store/Verificateurs.h"

namespace qv {

class TVerificateurBaseCP : public TVerificateurBase {
  QV_CLASSE(TVerificateurBaseCP)
 public:
  using TVerificateurBase::TVerificateurBase;
  // The common tables' verifiers, each over the base's table of its class or of the first
  // class derived from it; a table the base lacks has none.
  void DeclarerVerificateursTables() override;
};

class TVerificateurBaseDor : public TVerificateurBaseCP {
  QV_CLASSE(TVerificateurBaseDor)
 public:
  using TVerificateurBaseCP::TVerificateurBaseCP;
  // The inherited ones, then (EInvalidCast for a base that is not a school base) the school
  // tables' verifiers in the list's order.
  void DeclarerVerificateursTables() override;
  // The recipient's then the target's checks appended to the sent letters' and the sent SMS'
  // verifiers.
  void CompleterVerificateursTables() override;
};

class TVerificateurBaseVlt : public TVerificateurBaseDor {
  QV_CLASSE(TVerificateurBaseVlt)
 public:
  using TVerificateurBaseDor::TVerificateurBaseDor;
  // The inherited ones; raises EInvalidCast for a base that is not the product's school base.
  void DeclarerVerificateursTables() override;
};

// A new verifier of the base with the default options {OV_AvecMessage}.
TRef<TVerificateurBaseVlt> CreerVerificateurBaseVlt(TBaseXi* ABaseXi);

}  // namespace qv
