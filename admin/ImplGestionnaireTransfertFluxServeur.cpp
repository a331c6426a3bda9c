/*
 * Moves streams between the server and its connections in chunks, each held in memory as a
 * transfer owned by one connection. For a download, a handler produces the bytes, compressed
 * unless the request says otherwise, and the client reads them by position; for an upload, the
 * client announces a size, sends chunks, and the handler consumes the whole once completion is
 * signalled. FTransferts holds open transfers by number, FEnProduction the productions still on a
 * worker. Background work gets its own bytes, and its callbacks look their transfer up again.
 * Opening, reading, writing and ending a transfer first forget idle ones.
 */
#include "admin/ImplGestionnaireTransfertFluxServeur.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/config/XMLUtils.h"
#include "core/objets/DictionnaireExtensions.h"
#include "net/Trame.h"

namespace qv {

// Starts from the default limits and replaces those the section sets properly. Without persistence
// or without the section, the defaults are returned as they are.
TypeLimitesTransfertsFlux LireLimitesTransfertsFlux(IPersistanceParametresApplicatif* APersistance) {
  TypeLimitesTransfertsFlux Limites;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (!APersistance || !APersistance->ChercherSection(CSectionTransfertsFlux, Section, Version, DepuisCollecteur))
    return Limites;
  // A missing, non-decimal or out-of-range value leaves the default in place, so one bad setting
  // does not affect the others.
  const auto Lire = [&](StringView ANom, Int64 AMin, Int64 AMax, auto& AValeur) {
    String Texte;
    Int64 V = 0;
    if (TexteEnfant(Section, ANom, Texte) && EssayerEntierDecimal(Trim(Texte), V, AMin, AMax))
      AValeur = static_cast<std::remove_reference_t<decltype(AValeur)>>(V);
  };
  // The upper bound is the largest 32-bit value, because chunk positions travel as Cardinal.
  Lire(u"TAILLEMAXFLUX", 1, Int64{0xFFFFFFFF}, Limites.TailleMaxFlux);
  Lire(u"TAILLEMAXMORCEAU", 1, Int64{CTailleMaxOrdre}, Limites.TailleMaxMorceau);
  // The bound is 64 GiB, 68,719,476,736 bytes; the Int64 operand keeps the shift from overflowing
  // a 32-bit integer.
  Lire(u"TAILLEMAXTOTALE", 1, Int64{64} << 30, Limites.TailleMaxTotale);
  Lire(u"TAILLEMAXDECOMPRESSEE", 1, Int64{0xFFFFFFFF}, Limites.TailleMaxDecompressee);
  // From one minute to one day. As 0 is refused, the section cannot switch expiry off, though
  // Expire would take 0 to mean that.
  Lire(u"DELAIINACTIVITE", 1, 1440, Limites.DelaiInactiviteMinutes);
  return Limites;
}

QV_DEFINIR_EXCEPTION(EExceptionGestionFlux)
QV_DEFINIR_CLASSE(TGestionnaireTransfertFluxServeur, TObjetInterfacable)

TBytes CompresserZlib(const TBytes& AClair) {
  // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 then
  // puts the real length into Taille, and the buffer is cut to it. Empty input still gives a
  // short, valid zlib stream.
  uLongf Taille = compressBound(static_cast<uLong>(AClair.size()));
  TBytes Compresse(Taille);
  if (compress2(Compresse.data(), &Taille, AClair.data(), static_cast<uLong>(AClair.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw EExceptionGestionFlux(Texte(SEchecCompression));
  Compresse.resize(Taille);
  return Compresse;
}

namespace {

String Entier64(Int64 AValeur) { return IntToStr(AValeur); }

// A delay of zero or less means no expiry. The limit itself counts as expired: with 10 minutes, a
// transfer idle for exactly 10 goes.
bool Expire(TDateTime ADepuis, Integer AMinutes) {
  if (AMinutes <= 0) return false;
  const auto Ecoule = DateTimeVersTempsLocal(Now()) - DateTimeVersTempsLocal(ADepuis);
  return Ecoule >= std::chrono::minutes(AMinutes);
}

}  // namespace

// An upload counts for its announced size from the start, so the room is reserved before the bytes
// arrive: 1,000,000 announced and 200,000 received count as 1,000,000.
Int64 TGestionnaireTransfertFluxServeur::TTransfert::MemoireTenue() const {
  return std::max(static_cast<Int64>(FFlux.Octets().size()), FTailleAnnoncee);
}

TGestionnaireTransfertFluxServeur::~TGestionnaireTransfertFluxServeur() = default;

// The order of addition matters: GestionFluxDe takes the first handler that declares itself
// concerned.
void TGestionnaireTransfertFluxServeur::AjouterGestionFlux(const TRef<IGestionFlux>& AGestionFlux) {
  if (AGestionFlux) FGestionsFlux.push_back(AGestionFlux);
}

// Missing stream information raises the same exception as information no handler recognises, so
// callers get a usable handler or an exception.
TRef<IGestionFlux> TGestionnaireTransfertFluxServeur::GestionFluxDe(const TInfosFlux* AInfos,
                                                                    TypeTraitementFlux ATraitement) {
  if (AInfos)
    for (const TRef<IGestionFlux>& G : FGestionsFlux)
      if (G->EstConcerne(AInfos, ATraitement)) return G;
  throw EExceptionGestionFlux(Texte(SGestionFluxNonTrouve));
}

// The reference points into FTransferts and is valid until the transfer is erased. Callers
// therefore run OublierInactifs before this and not after.
TGestionnaireTransfertFluxServeur::TTransfert& TGestionnaireTransfertFluxServeur::TransfertDe(Integer AIdentClient,
                                                                                               Cardinal AIdent) {
  const auto It = FTransferts.find(AIdent);
  // Another connection's transfer is refused as an unknown one: nothing tells it exists.
  if (It == FTransferts.end() || It->second->FIdentClient != AIdentClient)
    throw EExceptionGestionFlux(Texte(STransfertFluxInconnu, {static_cast<Int64>(AIdent)}));
  return *It->second;
}

void TGestionnaireTransfertFluxServeur::OublierInactifs() {
  // erase returns the next iterator, so the loop advances by itself in both cases. Productions
  // still in FEnProduction are not subject to the delay.
  for (auto It = FTransferts.begin(); It != FTransferts.end();)
    It = Expire(It->second->FDerniereActivite, FLimites.DelaiInactiviteMinutes) ? FTransferts.erase(It) : std::next(It);
}

// Productions still on the worker are not counted; AjouterProduit checks their size when their
// bytes come back.
Int64 TGestionnaireTransfertFluxServeur::MemoireTenue() const {
  Int64 Total = 0;
  for (const auto& [Ident, T] : FTransferts) Total += T->MemoireTenue();
  return Total;
}

Int64 TGestionnaireTransfertFluxServeur::MemoireTenue(Integer AIdentClient) const {
  Int64 Total = 0;
  for (const auto& [Ident, T] : FTransferts)
    if (T->FIdentClient == AIdentClient) Total += T->MemoireTenue();
  return Total;
}

// Checks the room before ATaille is added, first over all connections, then for this one. Reaching
// a limit is allowed: with 90 held out of 100, 10 more pass and 11 are refused.
void TGestionnaireTransfertFluxServeur::VerifierMemoire(Integer AIdentClient, Int64 ATaille) const {
  if (MemoireTenue() + ATaille > FLimites.TailleMaxTotale) throw EExceptionGestionFlux(Texte(SMemoireTransfertsFluxEpuisee));
  if (MemoireTenue(AIdentClient) + ATaille > FLimites.TailleMaxParConnexion())
    throw EExceptionGestionFlux(Texte(SMemoireTransfertsFluxConnexionEpuisee));
}

// Takes ownership, starts the idle delay and gives the transfer its number. The checks on size and
// memory are the caller's business and must come first.
Cardinal TGestionnaireTransfertFluxServeur::Ajouter(std::unique_ptr<TTransfert> ATransfert) {
  ATransfert->FDateCreation = Now();
  ATransfert->FDerniereActivite = ATransfert->FDateCreation;
  ATransfert->FFlux.SetPosition(0);
  const Cardinal Ident = ++FDernierIdent;
  FTransferts.emplace(Ident, std::move(ATransfert));
  return Ident;
}

Cardinal TGestionnaireTransfertFluxServeur::DemanderInfosFlux(Integer AIdentClient, std::unique_ptr<TInfosFlux> AInfosFlux,
                                                              TInfosFlux*& AInfosProduit, Int64& ATaille) {
  OublierInactifs();
  AInfosProduit = nullptr;
  ATaille = 0;
  auto T = std::make_unique<TTransfert>();
  T->FTraitement = TF_Production;
  T->FIdentClient = AIdentClient;
  // The handler is looked up before the information is moved into the transfer on the next line;
  // afterwards AInfosFlux would be null.
  T->FGestionFlux = GestionFluxDe(AInfosFlux.get(), TF_Production);
  T->FInfosProductionFlux = std::move(AInfosFlux);
  TMemoryStream Clair;
  T->FGestionFlux->Produire(AIdentClient, T->FInfosProductionFlux.get(), &Clair, T->FInfosFluxProduit);
  // The object keeps its address when its unique_ptr is moved. The raw pointer is needed in the
  // call below, where the order in which arguments are initialised is unspecified and T may
  // already be empty, and again after it.
  TTransfert* Produit = T.get();
  const Cardinal Ident = AjouterProduit(std::move(T), Produit->FInfosProductionFlux->SansCompression != 0
                                                          ? Clair.Octets()
                                                          : CompresserZlib(Clair.Octets()));
  // The caller borrows this pointer: the information belongs to the transfer and goes with it.
  AInfosProduit = Produit->FInfosFluxProduit.get();
  // This is the size to be transferred, so the compressed one when compression applies.
  ATaille = Produit->FFlux.GetSize();
  return Ident;
}

// Common end of both ways of producing, on the loop. If a limit is exceeded or ApresProduction
// raises, the transfer has not been listed yet and is destroyed with the parameter.
Cardinal TGestionnaireTransfertFluxServeur::AjouterProduit(std::unique_ptr<TTransfert> ATransfert, const TBytes& AOctets) {
  const auto Taille = static_cast<Int64>(AOctets.size());
  if (Taille > FLimites.TailleMaxFlux || Taille > Int64{0xFFFFFFFF})
    throw EExceptionGestionFlux(Texte(STailleFluxRefusee, {Entier64(Taille)}));
  VerifierMemoire(ATransfert->FIdentClient, Taille);
  ATransfert->FFlux.Write(AOctets.data(), Taille);
  ATransfert->FGestionFlux->ApresProduction(ATransfert->FIdentClient, ATransfert->FInfosProductionFlux.get());
  return Ajouter(std::move(ATransfert));
}

// Answers false when the handler cannot prepare its work for a worker. AInfosFlux has not been
// moved by then, so the caller can pass it to DemanderInfosFlux. After true, ASurFin gets the
// result or the error, unless the connection has gone.
bool TGestionnaireTransfertFluxServeur::DemanderInfosFluxHorsBoucle(Integer AIdentClient,
                                                                    std::unique_ptr<TInfosFlux>& AInfosFlux,
                                                                    TSurProduction ASurFin) {
  OublierInactifs();
  const TRef<IGestionFlux> Gestion = GestionFluxDe(AInfosFlux.get(), TF_Production);
  const TRef<IGestionFluxHorsBoucle> HorsBoucle = Supports<IGestionFluxHorsBoucle>(Gestion.get());
  if (!HorsBoucle) return false;
  auto T = std::make_unique<TTransfert>();
  // Runs on the loop and returns the function that the worker will execute; an empty one means
  // that this request has to be produced the ordinary way.
  std::function<TBytes()> Travail = HorsBoucle->PreparerProduction(AIdentClient, AInfosFlux.get(), T->FInfosFluxProduit);
  if (!Travail) return false;
  T->FTraitement = TF_Production;
  T->FIdentClient = AIdentClient;
  T->FGestionFlux = Gestion;
  // Read now because the information is moved on the next line, and because the worker must not
  // look into the transfer.
  const bool Compresser = AInfosFlux->SansCompression == 0;
  T->FInfosProductionFlux = std::move(AInfosFlux);
  // The transfer's address serves as key, since it has no number before AjouterProduit. It stays
  // the same while the owning pointer is moved about.
  TTransfert* Cle = T.get();
  FEnProduction.emplace(Cle, TProductionEnCours{std::move(T), std::move(ASurFin)});
  if (!FTravaux) FTravaux = std::make_unique<TTravailArrierePlan>(1);
  // Only bytes cross to the worker and back; the transfer and its handler stay on the loop.
  FTravaux->Lancer<TBytes>(
      [Travail = std::move(Travail), Compresser](const TAvancementTravail&) {
        const TBytes Clair = Travail();
        return Compresser ? CompresserZlib(Clair) : Clair;
      },
      [this, Cle](TBytes AOctets) {
        // Taken out of the map before anything else, so the entry is gone whatever AjouterProduit
        // or the callback does.
        TProductionEnCours Production = std::move(FEnProduction.at(Cle));
        FEnProduction.erase(Cle);
        // Its connection went meanwhile: nothing is kept, nobody is answered.
        if (Production.FTransfert->FIdentClient < 0) return;
        // Fetched before the transfer is moved away. It stays valid if AjouterProduit succeeds; if
        // that raises, the object is destroyed and the callback gets nullptr instead.
        TInfosFlux* Produit = Production.FTransfert->FInfosFluxProduit.get();
        Cardinal Ident = 0;
        try {
          Ident = AjouterProduit(std::move(Production.FTransfert), AOctets);
        } catch (const std::exception&) {
          // The failure goes to the callback instead of leaving this function, and the return
          // keeps the callback from being called twice. Number 0 accompanies a failure.
          Production.FSurFin(0, 0, nullptr, std::current_exception());
          return;
        }
        Production.FSurFin(Ident, static_cast<Int64>(AOctets.size()), Produit, nullptr);
      },
      [this, Cle](std::exception_ptr AEchec) {
        TProductionEnCours Production = std::move(FEnProduction.at(Cle));
        FEnProduction.erase(Cle);
        if (Production.FTransfert->FIdentClient >= 0) Production.FSurFin(0, 0, nullptr, AEchec);
      });
  return true;
}

// Reads are by position, so a chunk may be asked for again or out of order. The result is the
// number of bytes read.
Integer TGestionnaireTransfertFluxServeur::DemanderFlux(Integer AIdentClient, Cardinal AIdent, Cardinal APosition,
                                                       void* ATampon, Cardinal ANombre) {
  OublierInactifs();
  TTransfert& T = TransfertDe(AIdentClient, AIdent);
  // An upload cannot be read back: its number is refused as if it were unknown.
  if (T.FTraitement != TF_Production) throw EExceptionGestionFlux(Texte(STransfertFluxInconnu, {static_cast<Int64>(AIdent)}));
  if (ANombre > FLimites.TailleMaxMorceau)
    throw EExceptionGestionFlux(Texte(STailleMorceauFluxRefusee, {Entier64(APosition), Entier64(ANombre)}));
  T.FDerniereActivite = Now();
  T.FFlux.Seek(APosition, TSeekOrigin::soBeginning);
  return static_cast<Integer>(T.FFlux.Read(ATampon, ANombre));
}

// Answers one request and prepares the following chunks ahead. The frame is built on a worker; a
// chunk already prepared is sent at once, and one still in preparation is marked as awaited and
// goes out when its frame is ready.
void TGestionnaireTransfertFluxServeur::DemanderFluxHorsBoucle(Integer AIdentClient, Cardinal AIdent, Cardinal APosition,
                                                                Cardinal ANombre, TEnvoiMorceau AEnvoi) {
  // The reply has the requested length even at the end of the stream. With 250 bytes and chunks of
  // 100, the one at 200 holds 50 bytes of data and 50 zeros.
  TBytes Lus(ANombre, 0);
  // Called even when the chunk is already prepared, because it checks the owner, the direction and
  // the size, and renews the activity time.
  DemanderFlux(AIdentClient, AIdent, APosition, Lus.data(), ANombre);
  TTransfert& T = TransfertDe(AIdentClient, AIdent);
  // Each request replaces the callbacks, so frames still being built go out through those of the
  // latest request.
  T.FEnvoi = std::move(AEnvoi);
  // Position and size must both match: a frame built for another chunk size cannot answer this
  // request.
  const auto Meme = [](Cardinal APos, Cardinal ANb) {
    return [APos, ANb](const std::shared_ptr<TMorceauPrepare>& M) { return M->Position == APos && M->Nombre == ANb; };
  };
  const auto It = std::find_if(T.FMorceaux.begin(), T.FMorceaux.end(), Meme(APosition, ANombre));
  if (It == T.FMorceaux.end()) {
    // Another run of chunks: what was built ahead goes, the results of its work are dropped.
    T.FMorceaux.clear();
    auto M = std::make_shared<TMorceauPrepare>();
    M->Position = APosition;
    M->Nombre = ANombre;
    M->Attendu = true;
    T.FMorceaux.push_back(M);
    PreparerMorceau(AIdent, T, M, T.FEnvoi.Reponse(APosition, std::move(Lus)));
  } else if ((*It)->Pret) {
    // The copy keeps the chunk alive, as erasing the list entry invalidates the iterator and drops
    // the list's reference.
    const std::shared_ptr<TMorceauPrepare> M = *It;
    T.FMorceaux.erase(It);
    T.FEnvoi.Envoyer(M->Trame);
  } else {
    (*It)->Attendu = true;
  }
  // The chunks before this one are not read again in this run.
  std::erase_if(T.FMorceaux, [APosition](const std::shared_ptr<TMorceauPrepare>& M) { return M->Position < APosition; });
  const Int64 Taille = T.FFlux.GetSize();
  const auto* Octets = static_cast<const Byte*>(T.FFlux.Memory());
  // With 250 bytes and a request for 100 at 0, the positions 100 and 200 are prepared and 300 ends
  // the loop, if CMorceauxDAvance allows that many. A request for 0 bytes would give the same
  // position at each turn, hence the test on ANombre.
  for (Cardinal K = 1; K <= CMorceauxDAvance && ANombre > 0; ++K) {
    // Computed in 64 bits, since a position near the 32-bit limit would otherwise wrap round to
    // the start of the stream.
    const Int64 Position = Int64{APosition} + Int64{K} * ANombre;
    if (Position >= Taille || Position > Int64{0xFFFFFFFF}) break;
    if (std::any_of(T.FMorceaux.begin(), T.FMorceaux.end(), Meme(static_cast<Cardinal>(Position), ANombre))) continue;
    // Copied and padded with zeros just as a direct read would be, so a chunk prepared ahead
    // carries the same reply. The worker gets its own bytes and never touches the stream.
    TBytes Donnees(ANombre, 0);
    std::memcpy(Donnees.data(), Octets + Position, static_cast<size_t>(std::min<Int64>(ANombre, Taille - Position)));
    auto M = std::make_shared<TMorceauPrepare>();
    M->Position = static_cast<Cardinal>(Position);
    M->Nombre = ANombre;
    T.FMorceaux.push_back(M);
    PreparerMorceau(AIdent, T, M, T.FEnvoi.Reponse(M->Position, std::move(Donnees)));
  }
}

void TGestionnaireTransfertFluxServeur::PreparerMorceau(Cardinal AIdent, TTransfert& ATransfert,
                                                       const std::shared_ptr<TMorceauPrepare>& AMorceau, TBytes AReponse) {
  if (!FTravauxMorceaux) FTravauxMorceaux = std::make_unique<TTravailArrierePlan>(CFilsMorceaux);
  // The chunk is known by its place in its transfer's list: gone from it (the transfer ended,
  // its connection went, another run began), its frame is dropped.
  const auto Retrouver = [this, AIdent, Faible = std::weak_ptr<TMorceauPrepare>(AMorceau)]()
      -> std::pair<TTransfert*, std::shared_ptr<TMorceauPrepare>> {
    const std::shared_ptr<TMorceauPrepare> M = Faible.lock();
    const auto It = FTransferts.find(AIdent);
    if (!M || It == FTransferts.end()) return {nullptr, nullptr};
    return {It->second.get(), M};
  };
  const auto Retirer = [](TTransfert& T, const std::shared_ptr<TMorceauPrepare>& M) {
    std::erase(T.FMorceaux, M);
  };
  FTravauxMorceaux->Lancer<TBytes>(
      [Trame = ATransfert.FEnvoi.Trame, Reponse = std::move(AReponse)](const TAvancementTravail&) {
        return Trame(Reponse);
      },
      [Retrouver, Retirer](TBytes ATrame) {
        const auto [T, M] = Retrouver();
        if (!T) return;
        // Nobody has asked for this chunk yet: its frame stays in the list until
        // DemanderFluxHorsBoucle finds it ready.
        if (!M->Attendu) {
          M->Trame = std::move(ATrame);
          M->Pret = true;
          return;
        }
        // Removed before sending, so the frame is sent once; M still holds the chunk.
        Retirer(*T, M);
        T->FEnvoi.Envoyer(ATrame);
      },
      [Retrouver, Retirer](std::exception_ptr AEchec) {
        const auto [T, M] = Retrouver();
        if (!T) return;
        // A failed chunk leaves the list even when nobody awaits it, and then without a word. A
        // later request for it finds nothing and starts a new run, which reads it again.
        Retirer(*T, M);
        if (M->Attendu) T->FEnvoi.Echec(AEchec);
      });
}

// Opens an upload. The announced size is checked and reserved before any byte arrives, and
// EnvoyerFlux holds the client to it.
Cardinal TGestionnaireTransfertFluxServeur::EnvoyerInfosFlux(Integer AIdentClient, std::unique_ptr<TInfosFlux> AInfosFlux,
                                                             Int64 ATaille) {
  OublierInactifs();
  auto T = std::make_unique<TTransfert>();
  T->FTraitement = TF_Exploitation;
  T->FIdentClient = AIdentClient;
  T->FGestionFlux = GestionFluxDe(AInfosFlux.get(), TF_Exploitation);
  if (ATaille < 0 || ATaille > FLimites.TailleMaxFlux || ATaille > Int64{0xFFFFFFFF})
    throw EExceptionGestionFlux(Texte(STailleFluxRefusee, {Entier64(ATaille)}));
  VerifierMemoire(AIdentClient, ATaille);
  T->FTailleAnnoncee = ATaille;
  // For an upload, the client's information goes into FInfosFluxProduit, where Exploiter looks for
  // it; FInfosProductionFlux serves productions.
  T->FInfosFluxProduit = std::move(AInfosFlux);
  return Ajouter(std::move(T));
}

Integer TGestionnaireTransfertFluxServeur::EnvoyerFlux(Integer AIdentClient, Cardinal AIdent, Cardinal APosition,
                                                      const void* ATampon, Cardinal ANombre) {
  OublierInactifs();
  TTransfert& T = TransfertDe(AIdentClient, AIdent);
  if (T.FTraitement != TF_Exploitation) throw EExceptionGestionFlux(Texte(STransfertFluxInconnu, {static_cast<Int64>(AIdent)}));
  // The sum is made in 64 bits so that it cannot wrap. With 1,000 bytes announced, 100 at position
  // 900 pass and 101 are refused.
  if (ANombre > FLimites.TailleMaxMorceau || Int64{APosition} + ANombre > T.FTailleAnnoncee)
    throw EExceptionGestionFlux(Texte(STailleMorceauFluxRefusee, {Entier64(APosition), Entier64(ANombre)}));
  T.FDerniereActivite = Now();
  T.FFlux.Seek(APosition, TSeekOrigin::soBeginning);
  return static_cast<Integer>(T.FFlux.Write(ATampon, ANombre));
}

// Hands a complete upload to its handler in three steps: check of the sender, exploitation, then
// follow-up. An exception in one step prevents the next ones.
void TGestionnaireTransfertFluxServeur::Exploiter(TTransfert& ATransfert) {
  TInfosFlux* Infos = ATransfert.FInfosFluxProduit.get();
  IGestionFlux& Gestion = *ATransfert.FGestionFlux;
  Gestion.VerifierExpediteur(ATransfert.FIdentClient, Infos);
  ATransfert.FFlux.SetPosition(0);
  // Without information the bytes are passed on as received, as if sent uncompressed.
  if (Infos && Infos->SansCompression == 0) {
    TMemoryStream Clair;
    {
      // The limit applies to the decompressed size, which the checks on the announced size say
      // nothing about: a small stream can expand to a very large one.
      const TBytes Octets = Decompresser(ATransfert.FFlux.Memory(), static_cast<size_t>(ATransfert.FFlux.GetSize()),
                                         static_cast<size_t>(FLimites.TailleMaxDecompressee));
      // The received bytes are released before the clear ones are copied, and the inner block
      // frees Octets before the handler runs, so that one copy remains during exploitation.
      ATransfert.FFlux.Clear();
      Clair.Write(Octets.data(), static_cast<Int64>(Octets.size()));
    }
    Clair.SetPosition(0);
    Gestion.Exploiter(ATransfert.FIdentClient, Infos, &Clair);
  } else {
    Gestion.Exploiter(ATransfert.FIdentClient, Infos, &ATransfert.FFlux);
  }
  Gestion.ApresExploitation(ATransfert.FIdentClient, Infos);
}

void TGestionnaireTransfertFluxServeur::SignalerTransfertFluxTermine(Integer AIdentClient, Cardinal AIdent, bool AComplet) {
  OublierInactifs();
  const auto It = FTransferts.find(AIdent);
  // An unknown transfer, or one of another connection, is passed over without an exception, so a
  // repeated signal has no effect.
  if (It == FTransferts.end() || It->second->FIdentClient != AIdentClient) return;
  // The transfer leaves the list first: whatever its exploitation does, it is ended once.
  std::unique_ptr<TTransfert> T = std::move(It->second);
  FTransferts.erase(It);
  // A production, or an upload reported as incomplete, is simply released when T goes out of
  // scope.
  if (AComplet && T->FTraitement == TF_Exploitation) Exploiter(*T);
}

void TGestionnaireTransfertFluxServeur::AnnulerTransfertsClient(Integer AIdentClient) {
  std::erase_if(FTransferts, [AIdentClient](const auto& P) { return P.second->FIdentClient == AIdentClient; });
  // A running production cannot be erased, since its completion looks it up with at, which raises
  // for a missing key. The connection number -1 marks it instead, and the completion then drops
  // the result without calling back.
  for (auto& [Cle, P] : FEnProduction)
    if (P.FTransfert->FIdentClient == AIdentClient) P.FTransfert->FIdentClient = -1;
}

// Forgets idle transfers first, so they are not counted. Productions still running are not
// included either.
Integer TGestionnaireTransfertFluxServeur::NombreTransferts() {
  OublierInactifs();
  return static_cast<Integer>(FTransferts.size());
}

void TGestionnaireTransfertFluxServeur::AjouterStatistiques(TNoeudXml AParent) {
  const TNoeudXml Element = AjouterNoeud(AParent, u"StatistiquesTransfertsFlux", u"");
  // Handlers without the statistics interface are skipped and get no node; the others write under
  // a node bearing their name.
  for (const TRef<IGestionFlux>& G : FGestionsFlux)
    if (const TRef<IStatistiquesFlux> S = Supports<IStatistiquesFlux>(G.get()))
      S->EcrireStatistiques(AjouterNoeud(Element, G->GetNom(), u""));
}

// Lists the transfers created strictly before ADate, with their size and current position. Nothing
// is forgotten here, so idle transfers still appear.
Integer TGestionnaireTransfertFluxServeur::InfosTransfertsAnterieurs(TypeTableauInfosTransferts& AInfos, TDateTime ADate) {
  AInfos.clear();
  for (const auto& [Ident, T] : FTransferts)
    if (T->FDateCreation < ADate)
      AInfos.push_back({T->FGestionFlux->GetNom(), T->FIdentClient, T->FTraitement, T->FDateCreation, T->FFlux.GetSize(),
                        T->FFlux.GetPosition()});
  return static_cast<Integer>(AInfos.size());
}

// Counts the bytes actually present, unlike MemoireTenue: an upload of 1,000 bytes with 200
// received counts for 200 here.
Int64 TGestionnaireTransfertFluxServeur::TailleTotaleFlux() {
  Int64 Total = 0;
  for (const auto& [Ident, T] : FTransferts) Total += T->FFlux.GetSize();
  return Total;
}

TRef<IGestionnaireTransfertFluxServeur> GetGestionnaireTransfertFluxServeur() {
  return Supports<IGestionnaireTransfertFluxServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionnaireTransfertFluxServeur::IID));
}

}  // namespace qv
