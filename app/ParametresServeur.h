// The server's own sections of the settings store: the base loaded at start
// ("ParametresBaseDemarrage"), the connection settings of the network server
// ("ParametresConnexionServeur") and the administration console's ("PARAMETRESSERVICEWEBADMIN").
// Every section is written with VERSION 1 and rebuilt whole.
#pragma once

#include "app/PersistanceParametresApplicatif.h"

namespace qv {

struct IGestionBaseDemarrageServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{9F8147BC-A583-42BF-9209-CFBB12CDE5E9}");
  virtual bool GetChargementBase() = 0;
  // A setter does nothing for an unchanged value; otherwise it stores it and saves at once.
  virtual void SetChargementBase(bool AValeur) = 0;
  virtual String GetNomBase() = 0;
  virtual void SetNomBase(const String& ANom) = 0;
  virtual void Charger() = 0;
  virtual void Enregistrer() = 0;
};

class TImplGestionBaseDemarrageServeur : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseDemarrageServeur)
 public:
  TImplGestionBaseDemarrageServeur(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance)
      : TObjetInterfacable(ALiberationAutomatique), FPersistance(std::move(APersistance)) {}
  bool GetChargementBase() override { return FChargementBase; }
  void SetChargementBase(bool AValeur) override;
  String GetNomBase() override { return FNomBase; }
  void SetNomBase(const String& ANom) override;
  void Charger() override;
  void Enregistrer() override;

 private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
  bool FChargementBase = false;
  String FNomBase;
};

// The network server's connection settings. The network server does not exist yet: its values
// are kept here, with the defaults of its TCP server component.
struct TypeParametresConnexionServeur {
  bool DeconnexionClientsTcpMorts = false;
  bool ActivationUDP = true;
  String PortUDP = u"55000";
  String PortTCP = u"49300";
};

struct IStockageParametresConnexionServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
  // Fills the settings from the section (nothing changes without one; an empty port is ignored).
  virtual void Lire(TypeParametresConnexionServeur& AServeur) = 0;
  // Writes the section, then the file.
  virtual void Ecrire(const TypeParametresConnexionServeur& AServeur) = 0;
};

class TStockageParametresConnexionServeur : public TObjetInterfacable, public virtual IStockageParametresConnexionServeur {
  QV_INTERFACES(TObjetInterfacable, IStockageParametresConnexionServeur)
 public:
  TStockageParametresConnexionServeur(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance)
      : TObjetInterfacable(ALiberationAutomatique), FPersistance(std::move(APersistance)) {}
  void Lire(TypeParametresConnexionServeur& AServeur) override;
  void Ecrire(const TypeParametresConnexionServeur& AServeur) override;

 private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
};

struct IGestionParametresServiceWebAdmin : virtual IInterface {
  static constexpr TGUID IID = GUID("{2C01F198-1ACB-4707-AA3C-CF213F7B1025}");
  virtual String GetPortTCP() = 0;
  // Each setter stores the value and saves at once.
  virtual void SetPortTCP(const String& APort) = 0;
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AValeur) = 0;
};

// Reads its section once, at construction.
class TParametresServiceWebAdmin : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  QV_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresServiceWebAdmin(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance);
  String GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const String& APort) override;
  bool GetAdministrable() override { return FAdministrable != 0; }
  void SetAdministrable(bool AValeur) override;

 private:
  void Enregistrer();
  TRef<IPersistanceParametresApplicatif> FPersistance;
  Byte FAdministrable = 0;
  String FPortTCP;
};

}  // namespace qv
