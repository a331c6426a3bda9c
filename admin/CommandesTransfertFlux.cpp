/*
 * Defines the network orders that move a stream between client and server in chunks. To receive, a
 * client opens a transfer with TCommandeDemanderInfosFlux, which answers an identifier and a size,
 * then asks for chunks by position with TCommandeDemanderFlux; to send, it uses
 * TCommandeEnvoyerInfosFlux and TCommandeEnvoyerFlux in the same way.
 * TCommandeSignalerTransfertFluxTermine reports the end. On the server, each Traiter passes the
 * work to the published transfer manager with the sender's number, and leaves the answer in the
 * order's own fields for SerialiserReponse. The two receiving orders can also be answered later,
 * through callbacks, once Traiter has returned.
 */
#include "admin/CommandesTransfertFlux.h"

#include <algorithm>

#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosExploitationFluxNetBase.h"
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "admin/InfosFluxBaseArchive.h"
#include "admin/InfosFluxBasePreparationAnneeSuivante.h"
#include "admin/InfosFluxParametresUtilisateur.h"
#include "admin/InfosProductionFluxNetBase.h"
#include "core/base/Chaines.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "net/ClientServeur.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeDemanderInfosFlux, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeDemanderFlux, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeEnvoyerInfosFlux, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeEnvoyerFlux, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeSignalerTransfertFluxTermine, TCommandeReseau)

namespace {

// Looked up again for each order. When no manager is published the order fails with a message, so
// callers can use the result without testing it.
TRef<IGestionnaireTransfertFluxServeur> Gestionnaire() {
  TRef<IGestionnaireTransfertFluxServeur> G = GetGestionnaireTransfertFluxServeur();
  if (!G) throw EExceptionGestionFlux(Texte(SPasDeGestionnaireTransfertFlux));
  return G;
}

// Chunks from this size have their frames deflated off the loop: a smaller one's answer costs
// less than its hand-over to a worker thread.
constexpr Cardinal CTailleMinMorceauHorsBoucle = 4 << 10;

// A run of bytes whose count was just read: refused past the frame's end or past one frame.
void LireOctets(IFormatter* AFormatter, Cardinal ATaille, TBytes& AOctets) {
  // The count comes from the sender, so both tests precede the allocation: a false count raises
  // before any buffer of that size is made. The position in the message is 0 because it is not
  // known here.
  if (ATaille > CTailleMaxOrdre) throw EReadError(Texte(STailleMorceauFluxRefusee, {IntToStr(0), IntToStr(ATaille)}));
  VerifierNombreLisible(AFormatter, ATaille, 1);
  AOctets.assign(ATaille, 0);
  // A count of zero leaves an empty array and reads nothing.
  if (ATaille && AFormatter->LireTampon(AOctets.data(), static_cast<Integer>(ATaille)) < 0) throw EReadError(u"Donnees");
}

// Writes the bytes alone: the caller writes their count just before, which LireOctets needs as its
// ATaille.
void EcrireOctets(IFormatter* AFormatter, const TBytes& AOctets) {
  if (!AOctets.empty()) AFormatter->EcrireTampon(AOctets.data(), static_cast<Integer>(AOctets.size()));
}

Integer Expediteur(const TOrdreReseau& AOrdre) { return static_cast<Integer>(AOrdre.GetExpediteur()); }

// A transfer is opened only by a logged-in connection of the server (none published: no
// connection can send an order either).
Integer ExpediteurConnecte(const TOrdreReseau& AOrdre) {
  const Integer Ident = Expediteur(AOrdre);
  if (const TRef<IServeur> Serveur = GetServeur()) {
    TypeClientIP Client;
    // An unknown connection and one that is not logged in get the same refusal.
    if (Serveur->ChercherClient(Ident, Client) == 0 || !EstStatutLogue(Client.Statut))
      throw EExceptionGestionFlux(Texte(STransfertFluxNonConnecte));
  }
  return Ident;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TCommandeDemanderInfosFlux::TCommandeDemanderInfosFlux(const TRef<IInterlocuteur>& AInterlocuteur,
                                                       std::unique_ptr<TInfosFlux> AInfosFlux)
    : TCommandeReseau(AInterlocuteur), FInfosFlux(std::move(AInfosFlux)) {
  FRequeteSynchrone = true;
}

// The parent's fields come first, then this order's, and DeserialiserRequete reads them back in
// the same sequence. Nothing in the frame names the fields, so a change to one side must be made
// at the same place in the other; this holds for the answers and for the other orders too.
void TCommandeDemanderInfosFlux::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  EcrireInfosFlux(AFormatter, FInfosFlux.get());
}

void TCommandeDemanderInfosFlux::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  FInfosFlux = LireInfosFlux(AFormatter);
}

void TCommandeDemanderInfosFlux::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  AFormatter->EcrireCardinal(IdentTransfert);
  AFormatter->EcrireInt64(TailleFlux);
  // Written through a pointer that this order does not own on the server side; the object behind
  // it must still exist when the answer is serialised.
  EcrireInfosFlux(AFormatter, FInfosFluxProduit);
}

void TCommandeDemanderInfosFlux::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  AFormatter->LireCardinal(IdentTransfert);
  AFormatter->LireInt64(TailleFlux);
  // On the receiving side the order owns what it read. FInfosFluxProduit then points into it, so
  // the same member is read on both sides, but it is valid only while this order lives.
  FInfosFluxProduitLu = LireInfosFlux(AFormatter);
  FInfosFluxProduit = FInfosFluxProduitLu.get();
}

void TCommandeDemanderInfosFlux::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const TRef<IGestionnaireTransfertFluxServeur> G = Gestionnaire();
  // Checked here, before the manager is asked for anything, so a refused sender starts no
  // production.
  const Integer Client = ExpediteurConnecte(*this);
  // A TCP connection of the server is answered when the production off the loop ends; the loop
  // serves the others meanwhile.
  auto* Serveur = GetSynchrone() ? dynamic_cast<TQvClientServeur*>(GetServeur().get()) : nullptr;
  if (Serveur) {
    const TRef<IInterlocuteur> Interlocuteur = GetInterlocuteur();
    // Captures copies of what it needs and not the order itself, since it may be called after
    // Traiter has returned. It receives either a failure or a product.
    const auto Repondre = [Serveur, Interlocuteur, Client](Cardinal AIdent, Int64 ATaille, TInfosFlux* AProduit,
                                                          std::exception_ptr AEchec) {
      TObjetPossede Reponse;
      if (AEchec) {
        try {
          std::rethrow_exception(AEchec);
        } catch (const std::exception& E) {
          // The failure cannot be raised to the client from here, so it is sent as an order that
          // carries the exception.
          Reponse.reset(Construire<TOrdreDeclencherException>(E, Interlocuteur));
        }
      } else {
        // A fresh order stands for the answer. It has no request description, which is no loss:
        // SerialiserReponse writes only the identifier, the size and the product.
        auto* R = Construire<TCommandeDemanderInfosFlux>(Interlocuteur, nullptr);
        Reponse.reset(R);
        R->IdentTransfert = AIdent;
        R->TailleFlux = ATaille;
        R->FInfosFluxProduit = AProduit;
      }
      Serveur->RepondreOrdre(CTransportTCP, dynamic_cast<TOrdreReseau*>(Reponse.get()), Client);
    };
    // FInfosFlux is passed without std::move because the manager may decline by returning false;
    // the direct call at the end then still needs the description.
    if (G->DemanderInfosFluxHorsBoucle(Client, FInfosFlux, Repondre)) {
      // The answer will come from Repondre, so the order no longer counts as synchronous and is
      // not answered a second time on return.
      SetSynchrone(false);
      return;
    }
  }
  // Direct path, for an order that is not synchronous, another kind of server, or a manager that
  // declined: the production is finished when this call returns, and its results fill the fields
  // of the answer.
  IdentTransfert = G->DemanderInfosFlux(Client, std::move(FInfosFlux), FInfosFluxProduit, TailleFlux);
}

// ---------------------------------------------------------------------------------------------

TCommandeDemanderFlux::TCommandeDemanderFlux(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdentTransfert,
                                             Cardinal APosition, Cardinal ATaille)
    : TCommandeReseau(AInterlocuteur), IdentTransfert(AIdentTransfert), Position(APosition), Taille(ATaille) {
  FRequeteSynchrone = true;
}

void TCommandeDemanderFlux::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireCardinal(IdentTransfert);
  AFormatter->EcrireCardinal(Position);
  AFormatter->EcrireCardinal(Taille);
}

void TCommandeDemanderFlux::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireCardinal(IdentTransfert);
  AFormatter->LireCardinal(Position);
  AFormatter->LireCardinal(Taille);
}

void TCommandeDemanderFlux::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  // The count sent is that of the bytes held, not the Taille of the request.
  AFormatter->EcrireCardinal(static_cast<Cardinal>(Donnees.size()));
  EcrireOctets(AFormatter, Donnees);
}

void TCommandeDemanderFlux::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  // Overwrites the size that was asked with the size received, so that Taille and Donnees agree
  // after the answer is read.
  AFormatter->LireCardinal(Taille);
  LireOctets(AFormatter, Taille, Donnees);
}

void TCommandeDemanderFlux::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const TRef<IGestionnaireTransfertFluxServeur> G = Gestionnaire();
  // One frame at most; the manager checks its own limit before anything is read.
  if (Taille > CTailleMaxOrdre)
    throw EExceptionGestionFlux(Texte(STailleMorceauFluxRefusee, {IntToStr(Position), IntToStr(Taille)}));
  // A large chunk asked on a TCP connection of the server: its frame is deflated off the loop
  // and sent when made, the next ones made ahead meanwhile.
  auto* Serveur = GetSynchrone() && Taille >= CTailleMinMorceauHorsBoucle
                      ? dynamic_cast<TQvClientServeur*>(GetServeur().get())
                      : nullptr;
  if (Serveur) {
    const TRef<IInterlocuteur> Interlocuteur = GetInterlocuteur();
    const Integer Client = Expediteur(*this);
    // The sending is cut into four steps that the manager calls when it needs them: Reponse makes
    // the bytes of the answer, Trame turns them into the client's frame, Envoyer sends that frame,
    // Echec replaces them all when something fails. None of them refers to this order, which may
    // be gone by then.
    IGestionnaireTransfertFluxServeur::TEnvoiMorceau Envoi;
    // The position is a parameter and not a captured value, because the manager also prepares
    // chunks after the one asked; the identifier and the chunk size stay those of this request.
    Envoi.Reponse = [Interlocuteur, Ident = IdentTransfert, Nombre = Taille](Cardinal APosition, TBytes ADonnees) {
      TObjetPossede Reponse(Construire<TCommandeDemanderFlux>(Interlocuteur, Ident, APosition, Nombre));
      auto* R = dynamic_cast<TCommandeDemanderFlux*>(Reponse.get());
      R->Donnees = std::move(ADonnees);
      // R only looks into Reponse, which frees the order on return; the bytes are made before
      // that.
      return TTransportOrdresReseau::RepondreOrdre(R);
    };
    Envoi.Trame = [Client](const TBytes& AReponse) { return TQvClientServeur::TrameReponse(Client, AReponse); };
    Envoi.Envoyer = [Serveur, Client](const TBytes& ATrame) {
      Serveur->EnvoyerTrameReponse(CTransportTCP, Client, ATrame);
    };
    // As for the opening of a transfer, the client receives the exception as an order in place of
    // its chunk.
    Envoi.Echec = [Serveur, Interlocuteur, Client](std::exception_ptr AEchec) {
      TObjetPossede Reponse;
      try {
        std::rethrow_exception(AEchec);
      } catch (const std::exception& E) {
        Reponse.reset(Construire<TOrdreDeclencherException>(E, Interlocuteur));
      }
      Serveur->RepondreOrdre(CTransportTCP, dynamic_cast<TOrdreReseau*>(Reponse.get()), Client);
    };
    G->DemanderFluxHorsBoucle(Client, IdentTransfert, Position, Taille, std::move(Envoi));
    // Cleared only after the manager has accepted the request: if the call above raises, the order
    // is still synchronous and Traiter fails as on the direct path.
    SetSynchrone(false);
    return;
  }
  // Filled apart and moved into Donnees only on success, so a failed read leaves no half-filled
  // chunk in the order. The buffer has exactly the Taille bytes the manager is told it may fill.
  TBytes Lus(Taille, 0);
  G->DemanderFlux(Expediteur(*this), IdentTransfert, Position, Lus.data(), Taille);
  Donnees = std::move(Lus);
}

// ---------------------------------------------------------------------------------------------

TCommandeEnvoyerInfosFlux::TCommandeEnvoyerInfosFlux(const TRef<IInterlocuteur>& AInterlocuteur,
                                                     std::unique_ptr<TInfosFlux> AInfosFlux, Int64 ATailleFlux)
    : TCommandeReseau(AInterlocuteur), TailleFlux(ATailleFlux), FInfosFlux(std::move(AInfosFlux)) {
  FRequeteSynchrone = true;
}

void TCommandeEnvoyerInfosFlux::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  EcrireInfosFlux(AFormatter, FInfosFlux.get());
  AFormatter->EcrireInt64(TailleFlux);
}

void TCommandeEnvoyerInfosFlux::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  FInfosFlux = LireInfosFlux(AFormatter);
  AFormatter->LireInt64(TailleFlux);
}

void TCommandeEnvoyerInfosFlux::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  // The identifier is the whole answer beyond the parent's fields; the client repeats it in each
  // TCommandeEnvoyerFlux and in the final signal.
  AFormatter->EcrireCardinal(IdentTransfert);
}

void TCommandeEnvoyerInfosFlux::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  AFormatter->LireCardinal(IdentTransfert);
}

void TCommandeEnvoyerInfosFlux::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const TRef<IGestionnaireTransfertFluxServeur> G = Gestionnaire();
  // The description is moved to the manager, so FInfosFlux is null afterwards and the order cannot
  // be treated twice. TailleFlux is the size announced by the sender, passed on as received.
  IdentTransfert = G->EnvoyerInfosFlux(ExpediteurConnecte(*this), std::move(FInfosFlux), TailleFlux);
}

// ---------------------------------------------------------------------------------------------

TCommandeEnvoyerFlux::TCommandeEnvoyerFlux(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdentTransfert,
                                           Cardinal APosition, TBytes ADonnees)
    : TCommandeReseau(AInterlocuteur), IdentTransfert(AIdentTransfert), Position(APosition), Donnees(std::move(ADonnees)) {
  FRequeteSynchrone = true;
}

void TCommandeEnvoyerFlux::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireCardinal(IdentTransfert);
  AFormatter->EcrireCardinal(Position);
  // The count precedes the bytes because the reader must know how many to expect before it can
  // check and allocate them.
  AFormatter->EcrireCardinal(static_cast<Cardinal>(Donnees.size()));
  EcrireOctets(AFormatter, Donnees);
}

void TCommandeEnvoyerFlux::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  // Local, since the order has no size member of its own: after reading, the length is that of
  // Donnees.
  Cardinal Taille = 0;
  AFormatter->LireCardinal(IdentTransfert);
  AFormatter->LireCardinal(Position);
  AFormatter->LireCardinal(Taille);
  LireOctets(AFormatter, Taille, Donnees);
}

void TCommandeEnvoyerFlux::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  // The login was tested when the transfer was opened; here the sender's number accompanies the
  // identifier. Position says where the chunk belongs in the stream.
  Gestionnaire()->EnvoyerFlux(Expediteur(*this), IdentTransfert, Position, Donnees.data(),
                              static_cast<Cardinal>(Donnees.size()));
}

// ---------------------------------------------------------------------------------------------

TCommandeSignalerTransfertFluxTermine::TCommandeSignalerTransfertFluxTermine(const TRef<IInterlocuteur>& AInterlocuteur,
                                                                             Cardinal AIdentTransfert, bool ASucces)
    : TCommandeReseau(AInterlocuteur), IdentTransfert(AIdentTransfert), Succes(ASucces) {
  FRequeteSynchrone = true;
}

void TCommandeSignalerTransfertFluxTermine::SerialiserRequete(IFormatter* AFormatter,
                                                              const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireCardinal(IdentTransfert);
  AFormatter->EcrireBooleen(Succes);
}

void TCommandeSignalerTransfertFluxTermine::DeserialiserRequete(IFormatter* AFormatter,
                                                                const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireCardinal(IdentTransfert);
  AFormatter->LireBooleen(Succes);
}

void TCommandeSignalerTransfertFluxTermine::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  // Sent for a failure as well as for a success, the flag telling the manager which. The
  // comparison turns the serialised boolean into a C++ bool.
  Gestionnaire()->SignalerTransfertFluxTermine(Expediteur(*this), IdentTransfert, Succes != 0);
}

// Declares the stream descriptions first, then the five orders that carry them. A new description
// or order exchanged this way needs its own line here.
void DeclarerCommandesTransfertFlux() {
  DeclarerMetaInfoClasse<TInfosFlux>();
  DeclarerMetaInfoClasse<TInfosProductionFluxNetBase>();
  DeclarerMetaInfoClasse<TInfosFluxNetBaseProduit>();
  DeclarerMetaInfoClasse<TInfosExploitationFluxNetBase>();
  DeclarerMetaInfoClasse<TInfosProductionFluxBaseAnneePrecedente>();
  DeclarerMetaInfoClasse<TInfosFluxBaseAnneePrecedenteProduit>();
  DeclarerMetaInfoClasse<TInfosFluxParametresUtilisateur>();
  DeclarerMetaInfoClasse<TInfosExploitationFluxBaseAnneePrecedente>();
  DeclarerMetaInfoClasse<TInfosProductionFluxBaseArchivee>();
  DeclarerMetaInfoClasse<TInfosFluxBaseArchiveProduit>();
  DeclarerMetaInfoClasse<TInfosProductionFluxBasePreparationAnneeSuivante>();
  TCommandeDemanderInfosFlux::DeclarerMetaInfoClasse();
  TCommandeDemanderFlux::DeclarerMetaInfoClasse();
  TCommandeEnvoyerInfosFlux::DeclarerMetaInfoClasse();
  TCommandeEnvoyerFlux::DeclarerMetaInfoClasse();
  TCommandeSignalerTransfertFluxTermine::DeclarerMetaInfoClasse();
}

}  // namespace qv
