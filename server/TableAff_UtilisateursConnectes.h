// The connected and present clients as the server's screens and services show them: one display
// record per client, the display table that holds them (its displayed order keeps TCP before
// UDP, then each relay with the clients it carries), and the action object that fills it from
// the server's tables of connected clients (TCP) and present clients (UDP presence), tells a
// viewer when those change and disconnects a client.
#pragma once

#include <functional>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/ObjetInterfacable.h"
#include "services/DefinitionProtocole.h"
#include "tables/Xi.h"

namespace qv {

// One connected or present client, as displayed. IdentConnexionParent is the relay's connection
// for a client reached through a relay, else IdentConnexion; TailleRecu and TailleTotale the
// progress of a file being sent to that client.
#define QV_CHAMPS_TypeAffUtilisateurConnecte(C) \
  C(Cardinal, IdentConnexion)                   \
  C(Cardinal, IdentConnexionParent)             \
  C(Boolean, Affiche)                           \
  C(Boolean, Deploye)                           \
  C(TypeDefinitionProtocole, Protocole)         \
  C(TypeGenreProcess, GenreClient)              \
  C(TypeStatutConnection, Statut)               \
  C(String, Poste)                              \
  C(String, StrIdentite)                        \
  C(String, StrBase)                            \
  C(TypeGenreBaseDemandee, GenreBaseDemandee)   \
  C(Byte, GenreUtilisateur)                     \
  C(TDateTime, HeureConnexion)                  \
  C(Integer, TailleRecu)                        \
  C(Integer, TailleTotale)                      \
  C(Boolean, ModeExclusif)                      \
  C(Boolean, ModeExclusifVerrouille)
QV_ENREGISTREMENT(TypeAffUtilisateurConnecte)
using TAffUtilisateurConnecteDynArray = std::vector<TypeAffUtilisateurConnecte>;

class TAffichageListeUtilisateurConnecte : public TXi<TypeAffUtilisateurConnecte> {
 public:
  TAffichageListeUtilisateurConnecte();

  // The server's exclusive mode when the table was filled.
  bool ModeExclusifServeur = false;

  // Adds the record shown and deployed; its number.
  Cardinal AjouterUtilisateur(const TypeAffUtilisateurConnecte& AUtilisateur);
  // The count of the displayed order.
  Integer NombreAffiches();
  // The record at that position of the displayed order (from 0); its number, 0 outside.
  Cardinal GetAffiche(Integer APosition, TypeAffUtilisateurConnecte& AUtilisateur);
  // The clients a TCP record's relay carries (same protocol and parent, a connection of their
  // own); none for a UDP record.
  TAffUtilisateurConnecteDynArray ClientsRelayes(const TypeAffUtilisateurConnecte& AUtilisateur);
  void SetDeploye(Cardinal ANumero, bool AValeur);
  void SetAffiche(Cardinal ANumero, bool AValeur);
  // Every record in number order.
  TAffUtilisateurConnecteDynArray Tous() const;

  TIndexComparaison<TypeAffUtilisateurConnecte>* FIndexAffiches;
  TIndexComparaison<TypeAffUtilisateurConnecte>* FIndexRelais;
};

// The machine of a client: with a host name, the name, " : " and the port; otherwise the end
// point as text. For a client carried by a relay, the part before the first ":" only.
String PosteClient(const TypeClientIP& AClient);

// Fills the table (emptied first) from the connected clients and, unless ATcpSeul, the present
// ones (either may be nil); ModeExclusifServeur := AModeExclusif.
void RemplirAffichageUtilisateurs(TAffichageListeUtilisateurConnecte& ATable, const TXiClientConnecte* AConnectes,
                                  const TXiClientPresent* APresents, bool ATcpSeul, bool AModeExclusif);

struct IActionAffichageUtilisateurConnecte : virtual IInterface {
  static constexpr TGUID IID = GUID("{A24FFF76-A2C1-48A6-94BB-39C43F5F3654}");
  virtual void Remplir(TAffichageListeUtilisateurConnecte& ATable) = 0;
  virtual void DeconnecterClient(Cardinal AIdentConnexion, TypeModeDeconnexionApplicatif AMode) = 0;
  // What to call when the lists change (none: nothing).
  virtual void SetSurChangement(std::function<void()> ASurChangement) = 0;
  // The connection of the viewing program: always 0 on the server.
  virtual Cardinal GetIdentConnexionCourante() = 0;
};

// Over the server: subscribed to its changes of present and connected clients and of the
// exclusive mode for its lifetime.
class TActionUtilisateursConnectesServeur : public TObjetInterfacable, public virtual IActionAffichageUtilisateurConnecte {
  QV_INTERFACES(TObjetInterfacable, IActionAffichageUtilisateurConnecte)
 public:
  TActionUtilisateursConnectesServeur(TRef<IServeur> AServeur, bool ATcpSeul);
  ~TActionUtilisateursConnectesServeur() override;

  void Remplir(TAffichageListeUtilisateurConnecte& ATable) override;
  void DeconnecterClient(Cardinal AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override;
  void SetSurChangement(std::function<void()> ASurChangement) override { FSurChangement = std::move(ASurChangement); }
  Cardinal GetIdentConnexionCourante() override { return 0; }

 private:
  void Abonner(bool AAbonner);

  TRef<IServeur> FServeur;
  bool FTcpSeul;
  std::function<void()> FSurChangement;
};

}  // namespace qv
