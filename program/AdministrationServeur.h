// The administration objects of the server that need no file manager: the program's service
// (its state, its registration after the checks that make service mode possible, its removal,
// the removal of every service of the product) and the supervisor's authentication.
//
// Service mode needs a base to serve, named in the start-up settings, on a local drive, with
// its backup and archive folders on local drives too: a service starts with the machine, when
// network drives may not be there. Each refusal raises EExceptionGestionServiceNT and
// registers nothing. A network drive is a mount of a network file system (its statfs type).
//
// The supervisor's password must have at least 8 characters before the base is put in service.
#pragma once

#include "admin/served/ParametresServeur.h"
#include "admin/served/ParametresTachesAutoBase.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TBaseXi;
class TParametresTachesAuto;

QV_EXCEPTION(EExceptionGestionServiceNT, Exception)

QV_RESOURCESTRING(SServiceSansChargementBase,
                  u"Exécution comme service Windows impossible! Vous devez cocher l'option \"Charger automatiquement la "
                  u"dernière base lue\" accessible à partir des paramètres de connexion.")
QV_RESOURCESTRING(SServiceSansNomBase,
                  u"Exécution comme service Windows impossible! Vous devez ouvrir la base que vous souhaitez servir et "
                  u"cocher l'option \"Charger automatiquement la dernière base lue\" accessible à partir des paramètres "
                  u"de connexion.")
QV_RESOURCESTRING(SServiceBaseSurLecteurReseau,
                  u"Exécution comme service Windows impossible! Vous ne pouvez pas utiliser le service Windows si la "
                  u"base à servir est sur un lecteur réseau. La base à servir doit être sur le disque local.")
QV_RESOURCESTRING(SServiceRepertoiresSurLecteurReseau,
                  u"Exécution comme service Windows impossible! Vous ne pouvez pas utiliser le service Windows si les "
                  u"répertoires de sauvegarde et/ou archivage sont sur un lecteur réseau.")
QV_RESOURCESTRING(SCommandeHorsModeService,
                  u"Cette commande nécessite que %0:s ne soit pas démarré en tant que service Windows. Lancez %0:s à "
                  u"partir du menu Démarrer > Programmes > ... et réactivez la commande.")
QV_RESOURCESTRING(SNomProduitServeur, u"VELTRAC Serveur")
QV_RESOURCESTRING(SEtatService0, u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows ...")
QV_RESOURCESTRING(SEtatService1,
                  u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer "
                  u"l'opération ou redémarrer Windows.")
QV_RESOURCESTRING(SEtatService2, u"Le service %s est en cours de démarrage ...")
QV_RESOURCESTRING(SEtatService3, u"Le service %s est en cours d'arrêt ...")
QV_RESOURCESTRING(SEtatService4, u"Le service %s est lancé ...")
QV_RESOURCESTRING(SEtatService5, u"Le service %s est en cours de redémarrage ...")
QV_RESOURCESTRING(SEtatService6, u"Le service %s va être suspendu ...")
QV_RESOURCESTRING(SEtatService7, u"Le service %s est suspendu ...")

struct IAdministrationGestionServiceNT : virtual IInterface {
  static constexpr TGUID IID = GUID("{65CF46FD-B08D-4C0C-9C4D-E208777F530F}");
  // 0 not registered, 1 stopped, ... 7 paused (the service manager's codes).
  virtual Cardinal EtatServiceNT() = 0;
  // The service-mode checks, then the registration.
  virtual void EnregistrerServiceNT() = 0;
  // Refused in service mode; otherwise unregisters and tells the state that follows.
  virtual void DesenregistrerServiceNT(String& AMessage, bool& AEncoreEnregistre) = 0;
  // Refused in service mode; otherwise unregisters every service of the product.
  virtual void DesenregistrerServicesProduit(bool& AEncoreEnregistre) = 0;
};

struct IAdministrationAuthentification : virtual IInterface {
  static constexpr TGUID IID = GUID("{2196820A-5081-4A81-9F2E-1947E16FDAC7}");
  virtual bool AuthentifierAdministrateur() = 0;
  virtual bool MotDePasseSuperviseurSuffisant() = 0;
  virtual bool AdministrationPermise() = 0;
};

class TAdminServeurGestionServiceNT : public TObjetInterfacable, public virtual IAdministrationGestionServiceNT {
  QV_CLASSE(TAdminServeurGestionServiceNT)
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionServiceNT)
 public:
  explicit TAdminServeurGestionServiceNT(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  // The start-up base settings that the checks read.
  void SetGestionBaseDemarrage(const TRef<IGestionBaseDemarrageServeur>& AGestion);

  Cardinal EtatServiceNT() override;
  void EnregistrerServiceNT() override;
  void DesenregistrerServiceNT(String& AMessage, bool& AEncoreEnregistre) override;
  void DesenregistrerServicesProduit(bool& AEncoreEnregistre) override;

  // The checks alone (EExceptionGestionServiceNT on the first that fails).
  void VerifierModeServicePossible();

 private:
  void RefuserEnModeService();
  TRef<IGestionBaseDemarrageServeur> FGestionBaseDemarrage;
};

class TAdminServeurAuthentification : public TObjetInterfacable, public virtual IAdministrationAuthentification {
  QV_CLASSE(TAdminServeurAuthentification)
  QV_INTERFACES(TObjetInterfacable, IAdministrationAuthentification)
 public:
  explicit TAdminServeurAuthentification(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  // The server has no login dialog: the supervisor logs in on the terminal at start, not
  // here; without a dialog nobody is authenticated (False).
  bool AuthentifierAdministrateur() override;
  // The users base holds the supervisor and his password, in clear, has 8 characters or more.
  bool MotDePasseSuperviseurSuffisant() override;
  // The connected-user manager's answer for the server profile in use (False without one).
  bool AdministrationPermise() override;
};

// The administration objects, published as the server starts (the service one given the
// published start-up base settings) with the stream-transfer manager and its manager of received
// bases, and removed at its end.
void PublierAdministrationServeur();
void RetirerAdministrationServeur();

// Whether a path lies on a network drive (a mount of a network file system). Tests put a
// judge of their own; the previous one is returned.
using TTestDisqueDistant = bool (*)(const String& AChemin);
bool EstDisqueDistant(const String& AChemin);
TTestDisqueDistant DefinirTestDisqueDistant(TTestDisqueDistant ATest);


}  // namespace qv
