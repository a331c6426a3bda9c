// The server data module: where the server program puts its server component to work. It
// creates the component with its default ports (UDP "55000", TCP "49300"), answers its
// activation and deactivation requests from the state of the current base, publishes its
// events through the server's publisher, lets orders through in exclusive mode by their special
// authorisations, fills the server's host record from the served base, sets the connected
// user's identity around each order, and follows the bases of the process so that it can
// report the served base's path, identifier and loading; the path of a base loaded or saved
// under another name becomes the start-up base. The served base (number 0 of the list of bases)
// is the server's published base from its creation to its freeing: every request runs inside
// the base's network processing, whose end makes what the request wrote durable before its
// answer and notifications leave.
//
// Teachers and staff members log in as the guest with their own login records of the served
// school base (the extended identification): the module finds the person whose login deciphers
// the identification block, gives his own password to the authentication, and grants a teacher's
// login only to a teacher whose rights profile allows it. The school base has no staff table
// yet: a staff member is never found and a restricted login is refused.
#pragma once

#include <functional>
#include <memory>

#include "core/base/MulticastEvents.h"
#include "core/config/TachePlanifiee.h"
#include "server/ServeurQv.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

struct IInfosServeurDonnee : virtual IInterface {
  static constexpr TGUID IID = GUID("{5B5CFB38-0949-4BF0-827B-2ED9464F67EC}");
  virtual String GetCheminBase() = 0;
  virtual void SetCheminBase(const String& AChemin) = 0;
  virtual String GetIdentifiantBase() = 0;
  virtual void SetIdentifiantBase(const String& AIdentifiant) = 0;
  // The manager through which TInfosServeurDonneeChangeEvent is raised (none: not raised).
  virtual void SetGestionnaireEvenements(TMulticastEventsManager* AGestionnaire) = 0;
};

// Raised when the served base's name changed: the module's information and 0.
using TInfosServeurDonneeChangeEvent =
    TGestionnaireEvenement<void(IInfosServeurDonnee*, Integer), struct TInfosServeurDonneeChangeEvent_>;

// Special authorisations of a remote method, tested in exclusive mode.
inline constexpr Integer CAutorisationTesteeModeExclusif = 1;
inline constexpr Integer CAutoriseHorsDetenteurModeExclusif = 4;
inline constexpr Integer CAutoriseDetenteurModeExclusif = 8;

// Not self-destroying: its owner (the server application) frees it; the interface does not.
class TModuleVLTServeurDonnees : public TObjetInterfacable, public virtual IInfosServeurDonnee {
  QV_INTERFACES(TObjetInterfacable, IInfosServeurDonnee)
 public:
  TModuleVLTServeurDonnees();
  ~TModuleVLTServeurDonnees() override;

  TQvServeurDonnees* Serveur() const { return FServeur.get(); }
  // The task switched on and off with the TCP server (none: nothing).
  void SetTachePlanifiee(TRef<ITachePlanifiee> ATache) { FTachePlanifiee = std::move(ATache); }
  // What a change of the users base runs on the current base before it is published, while that
  // base is loaded and the server is not in exclusive mode (the program brings the base's copies
  // of the users in step; none: nothing). A failure is journalled and ignored.
  void SetSynchronisationBaseUtilisateurs(std::function<void(TNetBase&)> ASynchroniser) {
    FSynchroniserCopies = std::move(ASynchroniser);
  }

  // What the end of a client connection runs, with its identifier (the program drops the
  // connection's stream transfers and cached downloads; none: nothing).
  void SetFinConnexion(std::function<void(Integer AIdentConnexion)> AFinConnexion) {
    FFinConnexion = std::move(AFinConnexion);
  }

  String GetCheminBase() override { return FCheminBase; }
  void SetCheminBase(const String& AChemin) override { FCheminBase = AChemin; }
  String GetIdentifiantBase() override { return FIdentifiantBase; }
  void SetIdentifiantBase(const String& AIdentifiant) override { FIdentifiantBase = AIdentifiant; }
  void SetGestionnaireEvenements(TMulticastEventsManager* AGestionnaire) override { FGestionnaireEvenements = AGestionnaire; }

  // The handlers of the component's events (public for the tests).
  // True when the current base exists and is loaded; otherwise ES_OnRefusActivation.
  bool ServeurActivationQuery();
  // ES_QueryDesactivation with a Boolean set to True, which a subscriber may clear.
  bool ServeurDesactivationQuery();
  // False for an unknown connection. In exclusive mode an order whose authorisations hold 1
  // passes for the mode's holder with 8, for the others with 4.
  bool ServeurSurTraitementOrdreReseauAutorise(Integer AIdentConnexion, const String& ANomOrdre,
                                               Integer AAutorisationsSpeciales, Integer AIdentifiantInterlocuteur);
  // A socket error is handled here (the code set to 0): the connection is closed, except on a
  // send error, and ES_OnErreurSocketTCP is published with the error and the peer's address.
  void ServeurSurErreurSocketTcp(Integer AIdentConnexion, TypeErreurSocket AErreur, Integer& ACodeErreur);
  // The base's file name with the extension ".vlt", its version and identifier.
  void ServeurRemplirHost(Integer AIdentConnexion, TypeEnvoiHostServeur& AHost);
  // A teacher's login: the teacher of AIdentEtendu owns the login ALoginEtendu and his rights
  // profile lets him print the reports as a principal teacher. Refused: AResultCnx
  // ConnexionRefusee.
  bool ServeurSurVerifierAccesEtendu(Cardinal AIdentEtendu, const TypeLoginCrypte& ALoginEtendu,
                                     TypeResultatReponseLogin& AResultCnx);
  // A staff member's restricted login: the staff member of AIdentEtendu owns the login
  // ALoginEtendu (the staff table's lookup of his own login). Refused: AResultCnx
  // ConnexionRefusee.
  bool ServeurSurVerifierAccesRestreint(Cardinal AIdentEtendu, const TypeLoginCrypte& ALoginEtendu,
                                        TypeResultatReponseLogin& AResultCnx);
  // The teachers (teacher mode) or the staff members (school-life mode; any other mode finds
  // nobody) whose own login, joined to the guest's, deciphers the block, in their table's order;
  // stops at the second. The first fills the identification: kind 1 for a teacher, 2 for a staff
  // member, his login and password as the extended credentials, his ident, his name. A person
  // without a login or a password is never a candidate. The number of matches.
  Cardinal ServeurSurIdentifierClientEtendu(const Byte* ABloc, Cardinal ATaille, TypeModeDeLogin AMode,
                                            TypeIdentificationClient& AIdentification);

 private:
  // FSynchroniserCopies on the current base when it applies (SetSynchronisationBaseUtilisateurs).
  void SynchroniserCopiesBaseCourante();
  // Active: the current base writes its changes and sends them to the clients; shared while
  // the TCP server runs and no connection holds the exclusive mode.
  void ServeurSurChangementActivationTcp();
  void PartagerBaseCourante(bool APartagee);
  void Publier(TypeEvenementServeur AEvenement, void* AArgument = nullptr);
  void SurEvenementListeBases(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);
  void SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  // The served base (number 0 of the list of bases) handed to the server, nil to take it back:
  // each request the server processes begins and ends the base's network processing, whose
  // end flushes what the request wrote and sends its notifications.
  void AttacherBaseServie(TNetBase* ABase);
  // The published start-up base manager, when there is one, given that path.
  void DonnerBaseDemarrage(const String& AChemin);

  std::unique_ptr<TQvServeurDonnees> FServeur;
  TRef<ITachePlanifiee> FTachePlanifiee;
  std::function<void(TNetBase&)> FSynchroniserCopies;
  std::function<void(Integer)> FFinConnexion;
  String FCheminBase;
  String FIdentifiantBase;
  TMulticastEventsManager* FGestionnaireEvenements = nullptr;
  TNetBase* FBaseServie = nullptr;
};

// The file name of the host record for a base path: no folder, the extension ".vlt".
String NomFichierHostServeur(const String& ACheminBase);

class TBaseXiDor;
// The school base that the process's current base holds; none when it is not one (a question
// creates no base).
TBaseXiDor* BaseScolaireCourante();

}  // namespace qv
