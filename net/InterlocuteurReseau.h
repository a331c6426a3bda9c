// The network interlocutors: server code sends orders to an interlocutor, which chooses where
// they go (one connection, or every connection of a kind) and hands them to the client/server
// component (ICommuniquantReseau) on UDP or TCP.
#pragma once

#include "core/base/I_BaseDeDonnees.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/ComportementSynchrone.h"
#include "core/ordres/DestinatairesOrdres.h"
#include "core/serial/Resultat.h"
#include "core/ordres/Interlocuteur.h"
#include "core/base/ResourceString.h"
#include "net/ClientServeur.h"
#include "services/DefinitionProtocole.h"
#include "store/CommandeModification.h"

namespace qv {

QV_RESOURCESTRING(STentativeEnvoiConnexionClose, u"Tentative d'envoi sur connexion close")

struct IInterlocuteurReseau : virtual IInterface {
  static constexpr TGUID IID = GUID("{15410B8F-CC05-4502-9145-121E290C774E}");
  virtual bool EstConnecte() = 0;
  virtual bool ModeExclusif() = 0;
};

namespace detail {
// Both behaviour interfaces name their operation ExecuterOrdre: each side gets its own name.
struct TCoteSynchrone : virtual IComportementSynchrone {
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) override {
    EnvoyerSynchrone(AOrdre, AAutorisationsSpeciales, AResultat);
  }
  virtual void EnvoyerSynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
};
struct TCoteAsynchrone : virtual IComportementAsynchrone {
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) override {
    EnvoyerAsynchrone(AOrdre, AAutorisationsSpeciales, AResultat);
  }
  virtual void EnvoyerAsynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
};
}  // namespace detail

class TInterlocuteurReseau : public TInterlocuteur,
                             public virtual IInterlocuteurReseau,
                             public virtual IDestinatairesOrdres,
                             public detail::TCoteSynchrone,
                             public detail::TCoteAsynchrone {
  QV_INTERFACES(TInterlocuteur, IInterlocuteurReseau, IDestinatairesOrdres, IComportementSynchrone,
                IComportementAsynchrone)
 public:
  TInterlocuteurReseau(Integer ATypeClient, const TComportementCS* AComportement, Byte AProtocole)
      : TInterlocuteur(ATypeClient, AComportement), FProtocole(AProtocole) {}

  Byte Protocole() const { return FProtocole; }
  // Protocol 0: the component's UDP side is active; 1: its TCP side; False otherwise and
  // without a component.
  bool EstConnecte() override;
  bool ModeExclusif() override;
  // Sent only while the component exists and its TCP side is active (whatever the protocol);
  // otherwise the result is the error "Tentative d'envoi sur connexion close". The special
  // authorisations sent lose CAutorisationAdministrateursSeulement (it only chooses the address).
  // The synchronous and asynchronous behaviours reach these.
  void EnvoyerSynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;
  // False when an order would not be sent (no component, or its TCP side inactive) or when the
  // server component's transport would reach no connection at the order's address; true for
  // another component, which cannot tell.
  bool AUnDestinataire(Integer AAutorisationsSpeciales) override;

  // Where an order sent with these special authorisations goes.
  virtual TypeInfosEchange AdresseOrdre(Integer AAutorisationsSpeciales) = 0;
  virtual TRef<ICommuniquantReseau> GetCommuniquant() = 0;

 private:
  void Envoyer(bool ASynchrone, TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat);
  Byte FProtocole;
};

// An interlocutor over the server component, with the asynchronous behaviour.
class TInterlocuteurClient : public TInterlocuteurReseau {
 public:
  TInterlocuteurClient(Integer ATypeClient, TRef<ICommuniquantReseau> ACommuniquant, Byte AProtocole)
      : TInterlocuteurReseau(ATypeClient, &TComportementAsynchrone::Instance(), AProtocole),
        FCommuniquant(std::move(ACommuniquant)) {}
  TRef<ICommuniquantReseau> GetCommuniquant() override { return FCommuniquant; }

 private:
  TRef<ICommuniquantReseau> FCommuniquant;
};

// One connection.
class TInterlocuteurClientUnique : public TInterlocuteurClient {
 public:
  TInterlocuteurClientUnique(Integer ATypeClient, TRef<ICommuniquantReseau> ACommuniquant, Byte AProtocole,
                             Integer AIdentConnexion)
      : TInterlocuteurClient(ATypeClient, std::move(ACommuniquant), AProtocole), FIdentConnexion(AIdentConnexion) {}
  TypeInfosEchange AdresseOrdre(Integer) override { return {FIdentConnexion, GE_Unique}; }
  Integer IdentConnexion() const { return FIdentConnexion; }

 private:
  Integer FIdentConnexion;
};

TRef<IInterlocuteur> CreerInterlocuteurClientUnique(Integer ATypeClient, TRef<ICommuniquantReseau> ACommuniquant,
                                                    Byte AProtocole, Integer AIdentConnexion);

// Every connection, or every logged-in one, on TCP, chosen by the special authorisations: the
// first of 0x20 (every connection), 0x40 (the logged-in ones), 0x80 (the logged-in ones with a
// published base asked) that is set decides; none: every connection. Above them all,
// CAutorisationAdministrateursSeulement: the logged-in administrators' connections only.
class TInterlocuteurDiffusionTCP : public TInterlocuteurClient {
 public:
  TInterlocuteurDiffusionTCP(Integer ATypeClient, TListeProxiesServicesInvocables* AListeProxies,
                             TRef<ICommuniquantReseau> ACommuniquant)
      : TInterlocuteurClient(ATypeClient, std::move(ACommuniquant), CTransportTCPInterlocuteur) {
    AjouterListeProxies(AListeProxies);
  }
  TypeInfosEchange AdresseOrdre(Integer AAutorisationsSpeciales) override;

 private:
  static constexpr Byte CTransportTCPInterlocuteur = 1;
};

// The data server's interface, published in the dictionary of extensions; its operations are
// the data server's.
struct IServeurDonnees : virtual IInterface {
  static constexpr TGUID IID = GUID("{3A068A49-3941-4B58-AC64-3D086254F36C}");
  // The published base, whose network processing is begun and ended around each request
  // (none: no base).
  virtual void SetBaseDeDonnees(TRef<IBaseDeDonnees> ABase) = 0;
};
// The published data server, nil when none.
TRef<IServeurDonnees> GetServeurDonnees();

}  // namespace qv
