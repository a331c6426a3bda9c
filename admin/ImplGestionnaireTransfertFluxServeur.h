// The server's transfer manager: one stream in memory per transfer in progress, produced whole
// for a download or received in chunks for an upload, each transfer answering only the
// connection that opened it.
//
// A download: DemanderInfosFlux chooses the first registered stream manager that accepts the
// description for production, lets it write the stream (zlib-deflated, default level, unless the
// description's SansCompression is set), and keeps it under a new identifier (1, 2, ... never
// given twice while the manager lives); the client reads chunks at positions of its choice; the
// end frees the stream. A production that raises is the request's error: no identifier is used,
// nothing is held.
// An upload: EnvoyerInfosFlux chooses the manager for exploitation, keeps an empty stream under a
// new identifier; chunks are written where the client says (the last bytes written at a place
// stay, places never written read as zero); a successful end asks the manager whether the sender
// may send it (before anything is inflated), inflates it (at most TailleMaxDecompressee bytes)
// and hands it to the manager's Exploiter, then ApresExploitation; an exploitation's error is the
// end's error. An end without success, a disconnection or an idle time-out drops it unexploited.
//
// Limits (TypeLimitesTransfertsFlux): the announced size of an upload and the size of a produced
// stream (TailleMaxFlux, below 4 GiB: positions are 32-bit), each chunk (TailleMaxMorceau, one
// frame at most), position + size of an uploaded chunk (within the announced size), the memory
// that all transfers hold together (TailleMaxTotale: an upload counts its announced size from
// its start) and the share of it that the transfers of one connection may hold (half of it: one
// connection that holds its most leaves the other half to the others), the inflated size, and
// the idle delay after which a transfer is dropped (its last chunk or start, against the clock of
// Now()). Each refusal is an EExceptionGestionFlux.
//
// A manager that offers IGestionFluxHorsBoucle produces off the loop (DemanderInfosFluxHorsBoucle):
// what the work reads is fixed on the loop, the work reads and deflates on a worker thread of the
// manager's background helper, and the stream is kept (its identifier given) back on the loop.
// A chunk asked for by a TCP connection has its frame, whose deflation costs most of its answer,
// built on worker threads of a second helper (DemanderFluxHorsBoucle), with the next chunks of
// the same size built ahead while the client reads it.
// Everything else runs on the loop's thread; nothing takes a lock.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "admin/ImplGestionFlux.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/TravailArrierePlan.h"
#include "core/base/ResourceString.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(SGestionFluxNonTrouve, u"GestionFlux non trouvé")
QV_RESOURCESTRING(SPasDeGestionnaireTransfertFlux, u"Erreur interne : Pas de gestionnaire de transfert de flux")
QV_RESOURCESTRING(STransfertFluxInconnu, u"Transfert de flux %d inconnu")
QV_RESOURCESTRING(STailleFluxRefusee, u"Taille de flux refusée : %s octets")
QV_RESOURCESTRING(STailleMorceauFluxRefusee, u"Morceau de flux refusé : position %s, taille %s")
QV_RESOURCESTRING(STransfertFluxNonConnecte, u"Transfert de flux réservé aux connexions authentifiées")
QV_RESOURCESTRING(SMemoireTransfertsFluxEpuisee, u"Mémoire des transferts de flux épuisée")
QV_RESOURCESTRING(SMemoireTransfertsFluxConnexionEpuisee,
                  u"Mémoire des transferts de flux épuisée pour cette connexion")

QV_EXCEPTION(EExceptionGestionFlux, Exception)

// The bytes as one zlib stream (RFC 1950) at zlib's default level, as the transfers carry their
// produced streams (read back by net/Trame.h's Decompresser); raises EExceptionGestionFlux.
TBytes CompresserZlib(const TBytes& AClair);

struct TypeLimitesTransfertsFlux {
  static constexpr Int64 CTailleMaxFluxRecu = Int64{1} << 31;
  Int64 TailleMaxFlux = CTailleMaxFluxRecu;
  Cardinal TailleMaxMorceau = CTailleMaxOrdre;
  Int64 TailleMaxTotale = CTailleMaxFluxRecu;
  // One connection's transfers hold at most this part of TailleMaxTotale (half), so that a
  // second connection can still transfer while the first holds its most. A stream larger than
  // that share is refused even when it is the only transfer.
  static constexpr Int64 CPartsMemoireParConnexion = 2;
  Int64 TailleMaxParConnexion() const { return TailleMaxTotale / CPartsMemoireParConnexion; }
  Int64 TailleMaxDecompressee = CTailleMaxFluxRecu;
  // Minutes without a chunk after which a transfer is dropped.
  Integer DelaiInactiviteMinutes = 15;
};

// The limits of the settings store's section "TRANSFERTSFLUX" (children TAILLEMAXFLUX,
// TAILLEMAXMORCEAU, TAILLEMAXTOTALE, TAILLEMAXDECOMPRESSEE in bytes, DELAIINACTIVITE in minutes):
// each value absent, not a decimal number or out of its range keeps its default. Ranges: a
// stream, an inflated stream below 4 GiB; a chunk one frame at most; the memory of all transfers
// up to 64 GiB; the idle delay 1 to 1440 minutes. Without a store, the defaults.
inline constexpr char16_t CSectionTransfertsFlux[] = u"TRANSFERTSFLUX";
TypeLimitesTransfertsFlux LireLimitesTransfertsFlux(IPersistanceParametresApplicatif* APersistance);

struct TypeInfosTransfert {
  String NomClasse;
  Integer IdentClient = 0;
  TypeTraitementFlux Sens = TF_Production;
  TDateTime DateDebut = 0;
  Int64 TailleTotale = 0;
  Int64 Position = 0;
};
using TypeTableauInfosTransferts = std::vector<TypeInfosTransfert>;

struct IGestionnaireTransfertFluxServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{FDBEB8D4-81BA-421D-B91F-C1B9A3273B45}");
  // A download's identifier, with its size and product description (may be nil).
  virtual Cardinal DemanderInfosFlux(Integer AIdentClient, std::unique_ptr<TInfosFlux> AInfosFlux,
                                     TInfosFlux*& AInfosProduit, Int64& ATaille) = 0;
  // The bytes read at APosition, at most ANombre, into ATampon.
  virtual Integer DemanderFlux(Integer AIdentClient, Cardinal AIdent, Cardinal APosition, void* ATampon,
                               Cardinal ANombre) = 0;
  virtual Cardinal EnvoyerInfosFlux(Integer AIdentClient, std::unique_ptr<TInfosFlux> AInfosFlux, Int64 ATaille) = 0;
  virtual Integer EnvoyerFlux(Integer AIdentClient, Cardinal AIdent, Cardinal APosition, const void* ATampon,
                              Cardinal ANombre) = 0;
  // Ends the client's transfer (an upload exploited when complete); another's or an unknown
  // identifier does nothing.
  virtual void SignalerTransfertFluxTermine(Integer AIdentClient, Cardinal AIdent, bool AComplet) = 0;
  // Drops every transfer of the connection, unexploited.
  virtual void AnnulerTransfertsClient(Integer AIdentClient) = 0;
  virtual Integer NombreTransferts() = 0;
  // Appends "StatistiquesTransfertsFlux" to AParent, with one child per manager that keeps
  // statistics (IStatistiquesFlux), named by the manager.
  virtual void AjouterStatistiques(TNoeudXml AParent) = 0;
  // The transfers begun strictly before ADate; their count.
  virtual Integer InfosTransfertsAnterieurs(TypeTableauInfosTransferts& AInfos, TDateTime ADate) = 0;
  virtual Int64 TailleTotaleFlux() = 0;
  // The download's production off the loop, when its manager offers it (IGestionFluxHorsBoucle):
  // true, the description taken, and ASurFin runs on the loop once it ends, with the identifier,
  // the size and the product (or the failure); false, nothing taken, when it does not.
  using TSurProduction =
      std::function<void(Cardinal AIdent, Int64 ATaille, TInfosFlux* AInfosProduit, std::exception_ptr AEchec)>;
  virtual bool DemanderInfosFluxHorsBoucle(Integer AIdentClient, std::unique_ptr<TInfosFlux>& AInfosFlux,
                                           TSurProduction ASurFin) = 0;
  // How a chunk's answer is made and sent when its frame is built off the loop.
  struct TEnvoiMorceau {
    // On the loop: the answer's bytes for the chunk at APosition holding ADonnees.
    std::function<TBytes(Cardinal APosition, TBytes ADonnees)> Reponse;
    // On a worker thread: the frame of an answer's bytes (touching nothing of the loop's).
    std::function<TBytes(const TBytes& AReponse)> Trame;
    // On the loop: the frame sent to the client; or the failure to build it answered.
    std::function<void(const TBytes& ATrame)> Envoyer;
    std::function<void(std::exception_ptr AEchec)> Echec;
  };
  // The chunk read and checked as DemanderFlux does (its refusals raised alike, nothing sent),
  // then answered once its frame is built on a worker thread, at once when it was built ahead;
  // meanwhile the chunks after it, of its size, are built ahead, so that a client reading a
  // stream in order finds the next frame made or under way.
  virtual void DemanderFluxHorsBoucle(Integer AIdentClient, Cardinal AIdent, Cardinal APosition, Cardinal ANombre,
                                      TEnvoiMorceau AEnvoi) = 0;
};

class TGestionnaireTransfertFluxServeur : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxServeur {
  QV_CLASSE(TGestionnaireTransfertFluxServeur)
  QV_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxServeur)
 public:
  explicit TGestionnaireTransfertFluxServeur(bool ALiberationAutomatique = true,
                                             TypeLimitesTransfertsFlux ALimites = {})
      : TObjetInterfacable(ALiberationAutomatique), FLimites(ALimites) {}
  ~TGestionnaireTransfertFluxServeur() override;

  // Appends a stream manager (the order of search).
  void AjouterGestionFlux(const TRef<IGestionFlux>& AGestionFlux);
  // The first manager that accepts the description; EExceptionGestionFlux "GestionFlux non
  // trouvé".
  TRef<IGestionFlux> GestionFluxDe(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement);
  const TypeLimitesTransfertsFlux& Limites() const { return FLimites; }
  void SetLimites(const TypeLimitesTransfertsFlux& ALimites) { FLimites = ALimites; }

  Cardinal DemanderInfosFlux(Integer AIdentClient, std::unique_ptr<TInfosFlux> AInfosFlux, TInfosFlux*& AInfosProduit,
                             Int64& ATaille) override;
  Integer DemanderFlux(Integer AIdentClient, Cardinal AIdent, Cardinal APosition, void* ATampon,
                       Cardinal ANombre) override;
  Cardinal EnvoyerInfosFlux(Integer AIdentClient, std::unique_ptr<TInfosFlux> AInfosFlux, Int64 ATaille) override;
  Integer EnvoyerFlux(Integer AIdentClient, Cardinal AIdent, Cardinal APosition, const void* ATampon,
                      Cardinal ANombre) override;
  void SignalerTransfertFluxTermine(Integer AIdentClient, Cardinal AIdent, bool AComplet) override;
  void AnnulerTransfertsClient(Integer AIdentClient) override;
  Integer NombreTransferts() override;
  void AjouterStatistiques(TNoeudXml AParent) override;
  Integer InfosTransfertsAnterieurs(TypeTableauInfosTransferts& AInfos, TDateTime ADate) override;
  Int64 TailleTotaleFlux() override;
  bool DemanderInfosFluxHorsBoucle(Integer AIdentClient, std::unique_ptr<TInfosFlux>& AInfosFlux,
                                   TSurProduction ASurFin) override;
  void DemanderFluxHorsBoucle(Integer AIdentClient, Cardinal AIdent, Cardinal APosition, Cardinal ANombre,
                              TEnvoiMorceau AEnvoi) override;

  // The chunks built ahead of the one asked for, and the worker threads that build them.
  static constexpr Cardinal CMorceauxDAvance = 2;
  static constexpr std::size_t CFilsMorceaux = 2;

 private:
  // A chunk's frame being built off the loop, or built ahead of its request.
  struct TMorceauPrepare {
    Cardinal Position = 0;
    Cardinal Nombre = 0;
    // Its frame is built (in Trame).
    bool Pret = false;
    // The client asked for it: sent as soon as it is built.
    bool Attendu = false;
    TBytes Trame;
  };
  struct TTransfert {
    TypeTraitementFlux FTraitement = TF_Production;
    Integer FIdentClient = 0;
    TMemoryStream FFlux;
    std::unique_ptr<TInfosFlux> FInfosProductionFlux;
    // The product (downloads) or what the client sends (uploads).
    std::unique_ptr<TInfosFlux> FInfosFluxProduit;
    TRef<IGestionFlux> FGestionFlux;
    TDateTime FDateCreation = 0;
    TDateTime FDerniereActivite = 0;
    // Uploads: the announced size, counted in the memory held.
    Int64 FTailleAnnoncee = 0;
    // Downloads: the chunks whose frames are under way or built ahead (1 + CMorceauxDAvance at
    // most, each one frame, beside the stream and not counted with it), and how they are sent.
    std::vector<std::shared_ptr<TMorceauPrepare>> FMorceaux;
    TEnvoiMorceau FEnvoi;
    Int64 MemoireTenue() const;
  };

  // The client's transfer; EExceptionGestionFlux for another's or an unknown identifier.
  TTransfert& TransfertDe(Integer AIdentClient, Cardinal AIdent);
  // Drops the transfers idle for the delay.
  void OublierInactifs();
  Int64 MemoireTenue() const;
  Int64 MemoireTenue(Integer AIdentClient) const;
  // Refuses ATaille bytes more for the connection beyond the memory of all transfers or beyond
  // the connection's share of it.
  void VerifierMemoire(Integer AIdentClient, Int64 ATaille) const;
  Cardinal Ajouter(std::unique_ptr<TTransfert> ATransfert);
  // A produced stream (deflated when asked) checked against the limits, then kept.
  Cardinal AjouterProduit(std::unique_ptr<TTransfert> ATransfert, const TBytes& AOctets);
  void Exploiter(TTransfert& ATransfert);
  // Builds the frame of a chunk's answer on a worker thread; on the loop, sends it when the
  // chunk is asked for already, else keeps it for its request.
  void PreparerMorceau(Cardinal AIdent, TTransfert& ATransfert, const std::shared_ptr<TMorceauPrepare>& AMorceau,
                       TBytes AReponse);

  TypeLimitesTransfertsFlux FLimites;
  std::vector<TRef<IGestionFlux>> FGestionsFlux;
  Cardinal FDernierIdent = 0;
  std::map<Cardinal, std::unique_ptr<TTransfert>> FTransferts;
  // The transfers being produced off the loop and what runs at their end, held here on the
  // loop: the work and its handlers carry only the key (nothing counted crosses threads).
  struct TProductionEnCours {
    std::unique_ptr<TTransfert> FTransfert;
    TSurProduction FSurFin;
  };
  std::map<TTransfert*, TProductionEnCours> FEnProduction;
  // Last: freed first, their work stopped and their results dropped.
  std::unique_ptr<TTravailArrierePlan> FTravaux;
  std::unique_ptr<TTravailArrierePlan> FTravauxMorceaux;
};

// The published transfer manager; nil when none.
TRef<IGestionnaireTransfertFluxServeur> GetGestionnaireTransfertFluxServeur();

}  // namespace qv
