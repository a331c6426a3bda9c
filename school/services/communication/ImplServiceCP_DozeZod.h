// The school base's DozeZod accounts (IServiceDozeZod, common/ServiceDozeZod.service) over its
// account table: created awaiting creation at the outside service, the password upper-cased and
// ciphered; the outside service's success (its GUID) or failure (its text in Details) recorded;
// the address or the password changed, the state kept. Each change after the modifiable check,
// in a nested transaction level of its own. The users base has its own service under the same
// interface (users/ImplServicesUTI.h).
#pragma once

#include "common/ServiceDozeZod.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiDozeZod;

class TServiceCPDozeZod : public TServicesBaseTransactionnel, public virtual IServiceDozeZod {
  QV_CLASSE(TServiceCPDozeZod)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceDozeZod)
 public:
  // Registers IServiceDozeZod for every kind of client (mask -1), its account numbers declared.
  TServiceCPDozeZod(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) override;
  TRef<IResultat> ModifierSurSuccesCreation(Cardinal ANumeroDozeZod, const String& AGuid) override;
  TRef<IResultat> ModifierSurEchecCreation(Cardinal ANumeroDozeZod, const String& AErreur) override;
  TRef<IResultat> ModifierEmail(Cardinal ANumeroDozeZod, const String& AEmail) override;
  TRef<IResultat> ModifierMotDePasse(Cardinal ANumeroDozeZod, const String& AMotDePasse) override;

 private:
  TXiDozeZod* FComptes;
};

}  // namespace qv
