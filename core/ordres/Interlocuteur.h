// The interlocutor: the party to which orders are addressed or from which they come (the client
// programs, the users base...), with the proxy lists through which its calls reach services and
// the serialisation context put on the formatters that read its calls.
#pragma once

#include <map>
#include <memory>

#include "core/ordres/ComportementCS.h"
#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

struct IInterlocuteur : virtual IInterface {
  static constexpr TGUID IID = GUID("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
  virtual TRef<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual void SetContexteSerialisation(const TRef<IContexteSerialisation>& AContexte) = 0;
  // The list the interlocutor owns; nil when it owns none.
  virtual TListeProxiesServicesInvocables* GetListeProxiesPropre() = 0;
  virtual Integer GetTypeClient() = 0;
  virtual const TComportementCS* GetComportementParDefaut() = 0;
  virtual void SetComportementParDefaut(const TComportementCS* AComportement) = 0;
  // The all-zero GUID gives the own list (nil when none); another identifier the list
  // registered under it; an unknown one raises "Liste proxies non recensée %s".
  virtual TListeProxiesServicesInvocables* GetListeProxies(const TGUID& AIdentifiantReseau) = 0;
  // Registers the list under its network identifier (nil ignored; an identifier already
  // registered raises EDuplicateKey). The list is not owned.
  virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  // Removes the entry of the list's identifier (nil ignored).
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
};

// Self-destroying.
class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
  QV_CLASSE(TInterlocuteur)
  QV_INTERFACES(TObjetInterfacable, IInterlocuteur)
 public:
  TInterlocuteur(Integer ATypeClient, const TComportementCS* AComportementParDefaut);

  TRef<IContexteSerialisation> GetContexteSerialisation() override { return FContexteSerialisation; }
  void SetContexteSerialisation(const TRef<IContexteSerialisation>& AContexte) override { FContexteSerialisation = AContexte; }
  TListeProxiesServicesInvocables* GetListeProxiesPropre() override { return FListeProxiesPropre.get(); }
  Integer GetTypeClient() override { return FTypeClient; }
  const TComportementCS* GetComportementParDefaut() override { return FComportementParDefaut; }
  void SetComportementParDefaut(const TComportementCS* AComportement) override { FComportementParDefaut = AComportement; }
  TListeProxiesServicesInvocables* GetListeProxies(const TGUID& AIdentifiantReseau) override;
  void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;

 protected:
  // Descendants may own a list.
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxiesPropre;

 private:
  TRef<IContexteSerialisation> FContexteSerialisation;
  Integer FTypeClient;
  const TComportementCS* FComportementParDefaut;
  std::map<TGUID, TListeProxiesServicesInvocables*> FListesProxies;
};

}  // namespace qv
