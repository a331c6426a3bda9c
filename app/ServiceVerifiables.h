// The idle-time verification of the verifiable objects (a base's verifier) of the calling
// thread: each runs its automatic verification in turn (store/Verificateurs.h), and the reports
// are told, grouped under "TServiceVerifiables.Verifier", by TErreurVerificationEvent of
// EvenementsServices(). The service runs when the message loop finds no message waiting
// (TServicesApplication::S_Defaut, priority PS_1); it is created switched off, the application switches it on.
//
//   TSingletonVerifiables::Ajouter(TRef<IInterface>(VerificateurBase));
//   TSingletonVerifiables::SetServiceActif(true);
#pragma once

#include "app/ServiceQuorvale.h"
#include "store/Verificateurs.h"

namespace qv {

// The per-thread lists of verifiables.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
 public:
  using TStockageInterfacesParThread::TStockageInterfacesParThread;
};

class TServiceVerifiables : public TServiceInterfaces {
 public:
  using TServiceInterfaces::TServiceInterfaces;
  // Only interfaces that support IVerifiable (false otherwise).
  bool Ajouter(const TRef<IInterface>& AInterface) override;
  bool Enlever(const TRef<IInterface>& AInterface) override;

 protected:
  // Tells the grouped reports by TErreurVerificationEvent; returns none.
  void ExecuterService(TRef<IErreur>& AErreur) override;
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
 public:
  static TServiceQuorvale* CreerService();
};

}  // namespace qv
