// The server's own sections of the settings store: the base loaded at start
// ("ParametresBaseDemarrage"), the connection settings of the network server
// ("ParametresConnexionServeur"), the administration console's ("PARAMETRESSERVICEWEBADMIN")
// and the antivirus scan engine's ("SymantecScanEngine").
// Every section is written with VERSION 1 and rebuilt whole.
#pragma once

#include <array>
#include <vector>

#include "app/PersistanceParametresApplicatif.h"
#include "http/AntiVirusSse.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "services/DefinitionProtocole.h"
#include "server/I_GestionBaseDemarrageServeur.h"

namespace qv {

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

// The network server's connection settings, as the application keeps them between the
// settings file and the server component, with the defaults of its TCP server component.
struct TypeParametresConnexionServeur {
  bool DeconnexionClientsTcpMorts = false;
  bool ActivationUDP = true;
  String PortUDP = u"55000";
  String PortTCP = u"49300";
  // The peers the server contacts itself, in record order.
  std::vector<TypeClientAContacter> ClientsAContacter;
};

// The settings the server component holds now, its clients to contact included: what is saved
// from the server, so that a change made while it runs is kept.
TypeParametresConnexionServeur ParametresConnexionDuServeur(IServeur& AServeur);
// The settings given to the server component: its options, its ports (an empty one leaves the
// component's) and its clients to contact added.
void AppliquerParametresConnexion(const TypeParametresConnexionServeur& AParametres, IServeur& AServeur);

struct IStockageParametresConnexionServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
  // Fills the settings from the section (nothing changes without one; an empty port is ignored;
  // each ClientAContacter element holding NomMachine, Port and Nom adds a client to contact,
  // in document order, and one lacking any of them is skipped).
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

// Reads its section once, at construction.
class TParametresServiceWebAdmin : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  QV_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresServiceWebAdmin(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance);
  String GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const String& APort) override;
  bool GetAdministrable() override { return FAdministrable != 0; }
  void SetAdministrable(bool AValeur) override;
  String GetPlagesAdressesSoap() override { return FPlagesAdressesSoap; }
  void SetPlagesAdressesSoap(const String& APlages) override;

 private:
  void Enregistrer();
  TRef<IPersistanceParametresApplicatif> FPersistance;
  Byte FAdministrable = 0;
  String FPortTCP;
  String FPlagesAdressesSoap{CPlagesAdressesSoapParDefaut};
};

class TParametresAntiVirus : public TObjetInterfacable, public virtual IStockageParametresSse {
  QV_INTERFACES(TObjetInterfacable, IStockageParametresSse)
 public:
  // ATypeDeClient goes into every record read. AResolution resolves the stored server name.
  TParametresAntiVirus(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance,
                       String ATypeDeClient, TResolutionNomIPv4 AResolution = &ResoudreNomIPv4);
  void GetParametres(TypeParametresSse& AParametres) override;
  void SetParametres(const TypeParametresSse& AParametres) override;

 private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
  String FTypeDeClient;
  TResolutionNomIPv4 FResolution;
  bool FCharge = false;
  TypeParametresSse FParametres;
};

}  // namespace qv
