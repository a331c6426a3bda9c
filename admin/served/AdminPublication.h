// The publication service of the administration: puts the published base in service (the data
// server listens) once the state checks, the base and the supervisor's password allow it,
// stops it after asking for confirmation when clients are connected, and reads and changes the
// data server's network settings.
#pragma once

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/Resultat.h"
#include "http/I_AdminServeurSvcW.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(SActivationSansBase,
                  u"Activation du Serveur impossible car aucune base n'est actuellement chargée.")
QV_RESOURCESTRING(SFichiersBaseInaccessibles, u"Les fichiers de la base sont inaccessibles.")
QV_RESOURCESTRING(SMiseEnServiceImpossibleMdpSPRNonValide,
                  u"Vous devez attribuer un mot de passe au SPR pour mettre la base en service.\r\n"
                  u"De même, définissez, pour les utilisateurs administratifs, un identifiant et un mot de passe "
                  u"indispensables pour se connecter à la base.")
QV_RESOURCESTRING(SActivationServeurEchouee, u"Le serveur n'a pas pu être mis en service.")
QV_RESOURCESTRING(SRechargementObligatoireService,
                  u"VELTRAC Serveur étant associé à un service Windows, le chargement automatique de la base est "
                  u"obligatoire.")
QV_RESOURCESTRING(SUnUtilisateurConnecte, u"Un utilisateur est connecté")
QV_RESOURCESTRING(SUtilisateursConnectes, u"utilisateurs sont connectés")
QV_RESOURCESTRING(SUnServeurNet, u"La base est publiée sur Internet avec VELTRAC.net.")
QV_RESOURCESTRING(SServeursNetConnectes, u"serveurs .Net sont connectés")
QV_RESOURCESTRING(SUnRelaisConnecte, u"Un VELTRAC relais est connecté")
QV_RESOURCESTRING(SRelaisConnectes, u"VELTRAC relais sont connectés")
QV_RESOURCESTRING(SConfirmationArretServeur, u"Confirmez-vous l'arrêt du serveur ?")

QV_EXCEPTION(EExceptionGestionPublication, Exception)

// Raised after the server was put in service, carrying the state checks' advice.
class EExceptionResultatSansErreur : public EResultat {
  QV_CLASSE(EExceptionResultatSansErreur)
  QV_EXCEPTION_MEMBRES(EExceptionResultatSansErreur, EResultat)
};

// The developer options that let a base be put in service without a valid supervisor password
// (debug, autoriser_mdpSPR_vide) count only in a developer build (assertions on): a released
// server always asks for the password.
#ifdef NDEBUG
inline constexpr bool CConstructionDeveloppeur = false;
#else
inline constexpr bool CConstructionDeveloppeur = true;
#endif

// The question asked before the server is stopped while clients are connected.
struct IConfirmationArret : virtual IInterface {
  static constexpr TGUID IID = GUID("{6E0F5B6C-2F0A-4C8B-9E41-7B3C51D2A0F4}");
  // True to go on.
  virtual bool Confirmer(const String& AQuestion) = 0;
};

struct IAdministrationGestionPublication : virtual IInterface {
  static constexpr TGUID IID = GUID("{810FB86A-5195-462A-8F3E-7A0B8B74D31B}");
  virtual void ArreterMiseEnService(TRef<IConfirmationArret> AConfirmation) = 0;
  virtual void MettreEnService() = 0;
  virtual void EnregistrerParametresPublication() = 0;
  virtual void InitialiserParametres() = 0;
  virtual void SetConfirmationArret(TRef<IConfirmationArret> AConfirmation) = 0;
  virtual void DeconnecterClient(Integer AIdentClient) = 0;
  virtual bool GetActiverUdp() = 0;
  virtual void SetActiverUdp(bool AValeur) = 0;
  virtual String GetPortUdpServeur() = 0;
  virtual void SetPortUdpServeur(const String& APort) = 0;
  virtual String GetPortTcpServeur() = 0;
  virtual void SetPortTcpServeur(const String& APort) = 0;
  virtual bool GetRechargerDerniereBase() = 0;
  virtual void SetRechargerDerniereBase(bool AValeur) = 0;
};

// The connections that a stop would cut, for the server profile of this server.
struct TypeConnexionsServeur {
  Integer Utilisateurs = 0;
  Integer ServeursNet = 0;
  Integer Relais = 0;
};
// Logged-in connections only.
TypeConnexionsServeur CompterConnexionsServeur(IServeur& AServeur);
// The question of a stop ("" when nobody is connected).
String QuestionArretServeur(const TypeConnexionsServeur& AConnexions);
// The supervisor of the users base has a password of at least 8 characters.
bool MotDePasseSuperviseurSuffisant();

class TAdminServeurPublication : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  explicit TAdminServeurPublication(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  ~TAdminServeurPublication() override;

  // Follows the data server's deactivation requests (none: the previous one is left).
  void SetServeurDonnees(TRef<IServeur> AServeur);

  void ArreterMiseEnService(TRef<IConfirmationArret> AConfirmation) override;
  void MettreEnService() override;
  void EnregistrerParametresPublication() override;
  void InitialiserParametres() override;
  void SetConfirmationArret(TRef<IConfirmationArret> AConfirmation) override { FConfirmationArret = std::move(AConfirmation); }
  void DeconnecterClient(Integer AIdentClient) override;
  bool GetActiverUdp() override;
  void SetActiverUdp(bool AValeur) override;
  String GetPortUdpServeur() override;
  void SetPortUdpServeur(const String& APort) override;
  String GetPortTcpServeur() override;
  void SetPortTcpServeur(const String& APort) override;
  bool GetRechargerDerniereBase() override;
  void SetRechargerDerniereBase(bool AValeur) override;

  // The handler of ES_QueryDesactivation: its argument is a bool* that may be cleared.
  void SurDemandeDesactivation(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);

 protected:
  // The current base exists and is loaded.
  virtual bool BaseChargee();
  virtual bool FichiersBaseAccessibles();
  // Unless a developer build lets its options waive it, the supervisor's password rule.
  virtual bool MotDePasseSuperviseurValide();
  virtual bool EnModeService();

 private:
  IServeur& Serveur();

  TRef<IServeur> FServeurDonnees;
  TRef<IConfirmationArret> FConfirmationArret;
};

}  // namespace qv

namespace qv {

class TParametresTachesAuto;
struct IModeleSauvegardeArchivage;

// A base put into service takes its backup and archive settings from the server's model while
// the model is active: the model's hour, counts and contents, and its own folders derived from
// the model's ones ("Sauvegardes_" and "Archives_" with the base's name). An inactive model, or
// none, leaves the base's settings as they are. False when nothing was written or the base
// refused the change.
bool AppliquerModeleSauvegardeArchivage(IModeleSauvegardeArchivage* AModele, TParametresTachesAuto& ATaches);

struct IGestionnaireRepertoire;
// The server's folders given to a base put into service, after the model: the folder of the code
// "IMPORTKRT", when the server has one, becomes the reading folder of the automatic timetable
// import (written back); the archive and backup folders the base's settings name are created
// when missing (a failure is left to the tasks' own checks).
void AppliquerDossiersBaseServie(IGestionnaireRepertoire* ARepertoires, TParametresTachesAuto& ATaches);
inline constexpr char16_t CCodeRepertoireImportKrT[] = u"IMPORTKRT";

}  // namespace qv
