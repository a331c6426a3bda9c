/*
 * Serves external files piece by piece from a cache keyed by file ident, with one entry per file
 * however many connections read it. FournirFichier finds the table, drops an entry whose record
 * has changed, loads a new one when needed, then copies the requested piece. An entry holds the
 * set of connections still reading it and leaves the cache once that set is empty. The install
 * function plugs in the lookup that gives slot 0 its provider, and the remove function unplugs it.
 */
#include "admin/transfers/FournisseurFichiersExternes.h"

#include "core/config/JournalEvenements.h"
#include "core/serial/FluxSerialisable.h"
#include "admin/OrdreCreerBaseVide.h"
#include "admin/OrdreGetStreamBase.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"

namespace qv {

// The entry ends up with one source: an open file above the cap, the bytes in memory at or below
// it. The checksum and size kept here are what EstAJour compares later, and the connection is
// registered only once loading has succeeded.
Byte TInfosStream::Init(TXiFichierExterne& ATable, Cardinal AIdentFichierExterne, Cardinal AIdentConnexion,
                        Int64 ATailleMaxEnMemoire) {
  const Cardinal Numero = ATable.NumeroDeIdent(AIdentFichierExterne);
  if (Numero == 0) return CTelechargementFichierExterneInexistant;
  try {
    TypeFichierExterne Article;
    ATable.LireArticle(Numero, Article);
    FStream.Clear();
    FFichier.reset();
    if (Article.Taille > ATailleMaxEnMemoire) {
      ATable.OuvrirFichier(Numero, FFichier);
    } else {
      std::unique_ptr<TFluxSerialisable> Flux;
      ATable.ChargerFichier(Numero, Flux);
      if (Flux) FStream.Write(Flux->Memory(), Flux->GetSize());
    }
    FChecksum = Article.Checksum;
    FTaille = Article.Taille;
  } catch (EResultat& E) {
    // A failure that carries its own report code passes that code on, which is how FournirFichier
    // can tell an absent physical file from a plain loading failure.
    const TRef<IResultatFichierExterne> R = Supports<IResultatFichierExterne>(E.GetResultat().get());
    return R ? static_cast<Byte>(R->GetCompteRendu()) : CTelechargementFichierExterneEchecChargement;
  } catch (const std::exception&) {
    return CTelechargementFichierExterneEchecChargement;
  }
  FEnsIdentsConnexion = {AIdentConnexion};
  return CTelechargementFichierExterneOK;
}

bool TInfosStream::EstAJour(TXiFichierExterne& ATable, Cardinal AIdentFichierExterne) const {
  const Cardinal Numero = ATable.NumeroDeIdent(AIdentFichierExterne);
  if (Numero == 0) return false;
  TypeFichierExterne Article;
  ATable.LireArticle(Numero, Article);
  return Article.Taille == FTaille && Article.Checksum == FChecksum;
}

Byte TInfosStream::GetStream(Int64 APosition, Int64 ATailleATelecharger, TStream* AFlux, bool& ATermine) {
  ATermine = false;
  // For a file held in memory the end is that of the bytes really loaded, not the size in the
  // record.
  const Int64 Taille = FFichier ? FTaille : FStream.GetSize();
  // A negative position or size, or a position past the end, is no piece of the file.
  if (APosition < 0 || ATailleATelecharger < 0 || APosition > Taille) return CTelechargementFichierExterneEchecLecture;
  try {
    // The last piece is cut to what remains: with 100 bytes, position 80 and 50 asked, 20 are
    // copied and 80 + 20 == 100 ends the file. Position 100 copies nothing and also ends it.
    const Int64 Nombre = std::min(Taille - APosition, ATailleATelecharger);
    if (Nombre > 0 && FFichier) {
      // The open file is shared by the connections, so its position is set for each piece.
      FFichier->SetPosition(APosition);
      if (AFlux->CopyFrom(*FFichier, Nombre) != Nombre) return CTelechargementFichierExterneEchecLecture;
    } else if (Nombre > 0) {
      AFlux->Write(FStream.Memory() + APosition, Nombre);
    }
    ATermine = APosition + Nombre == Taille;
  } catch (const std::exception&) {
    return CTelechargementFichierExterneEchecLecture;
  }
  return CTelechargementFichierExterneOK;
}

size_t TInfosStream::SupprimerConnexion(Cardinal AIdentConnexion) {
  FEnsIdentsConnexion.erase(AIdentConnexion);
  return FEnsIdentsConnexion.size();
}

void TFournisseurFichiersExternes::FournirFichier(Cardinal AIdentConnexion, Cardinal AIdentFichierExterne, Byte& ACode,
                                                  TStream* AFlux, Int64 ATailleATelecharger, Int64 APosition) {
  ACode = CTelechargementFichierExterneOK;
  TXiFichierExterne* Table = FTable ? FTable : FBaseXi ? FBaseXi->ChercherTable<TXiFichierExterne>() : nullptr;
  if (!Table) {
    ACode = CTelechargementFichierExterneInexistant;
    return;
  }
  auto It = FCache.find(AIdentFichierExterne);
  if (It != FCache.end() && !It->second->EstAJour(*Table, AIdentFichierExterne)) {
    // The set of connections goes with the stale entry. The others still downloading join the new
    // entry when they ask for their next piece.
    FCache.erase(It);
    It = FCache.end();
  }
  if (It != FCache.end()) {
    It->second->AjouterConnexionSiNecessaire(AIdentConnexion);
  } else {
    auto Infos = std::make_unique<TInfosStream>();
    ACode = Infos->Init(*Table, AIdentFichierExterne, AIdentConnexion, FTailleMaxEnMemoire);
    if (ACode != CTelechargementFichierExterneOK) {
      // The service takes the record's number, not the ident. Its own failure is only logged, and
      // the client still receives the absent code.
      const Cardinal Numero = Table->NumeroDeIdent(AIdentFichierExterne);
      if (ACode == CTelechargementFichierExterneAbsent && Numero != 0 && FBaseXi)
        if (const TRef<IServiceFichierExterne> Service = ServiceDeListe<IServiceFichierExterne>(FBaseXi->Services())) {
          try {
            Service->GestionFichierPhysiqueAbsent(Numero);
          } catch (const std::exception&) {
            JournaliserExceptionIgnoree(u"TFournisseurFichiersExternes::FournirFichier");
          }
        }
      return;
    }
    It = FCache.emplace(AIdentFichierExterne, std::move(Infos)).first;
  }
  bool Termine = false;
  ACode = It->second->GetStream(APosition, ATailleATelecharger, AFlux, Termine);
  // The connection is removed only after its last piece, as the && stops earlier. A failed piece
  // drops the entry for everyone, so the next request loads the file afresh.
  if (ACode != CTelechargementFichierExterneOK || (Termine && It->second->SupprimerConnexion(AIdentConnexion) == 0))
    FCache.erase(It);
}

bool TFournisseurFichiersExternes::FinConnexion(Cardinal AIdentConnexion) {
  // Removing a connection that was not reading an entry changes nothing there, so entries used by
  // others stay.
  std::erase_if(FCache, [AIdentConnexion](const auto& P) { return P.second->SupprimerConnexion(AIdentConnexion) == 0; });
  return true;
}

namespace {
// The provider of a served base made without one (by another instantiator).
TRef<TFournisseurFichiersExternes>& FournisseurServi() {
  static TRef<TFournisseurFichiersExternes> GFournisseur;
  return GFournisseur;
}

// The served base's own provider, when it has one.
TRef<IFournisseurFichiersExternes> FournisseurDeLaBaseServie() {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(GetNetBaseParNumero(0));
  return Servie ? Supports<IFournisseurFichiersExternes>(Servie->GetFournisseurFichiersExternes().get())
                : TRef<IFournisseurFichiersExternes>();
}

TRef<IFournisseurFichiersExternes> FournisseurDe(Cardinal ABase) {
  if (ABase != 0 || !EstNetBaseChargee(0)) return {};
  if (TRef<IFournisseurFichiersExternes> Propre = FournisseurDeLaBaseServie()) return Propre;
  TBaseXi* Xi = GetBaseXiParNumero(0);
  TRef<TFournisseurFichiersExternes>& F = FournisseurServi();
  if (!Xi) return {};
  // A provider made for another base is replaced along with its cache, since idents cached from
  // one base mean nothing in the next.
  if (!F || F->Base() != Xi) F = Creer<TFournisseurFichiersExternes>(Xi);
  return TRef<IFournisseurFichiersExternes>(F.get());
}
}  // namespace

void InstallerOrdresFluxBase() {
  DefinirFournisseursFichiersExternes(&FournisseurDe);
  DefinirControleAdministrateurOrdresBase([](Integer AIdentConnexion, bool AModification) {
    const TRef<IServeur> Serveur = GetServeur();
    TypeClientIP Client;
    return Serveur && Serveur->ChercherClient(AIdentConnexion, Client) != 0 &&
           (AModification ? EstAdministrateurModifiant(Client) : EstAdministrateurConnecte(Client));
  });
}

void RetirerOrdresFluxBase() {
  // The lookup is unplugged before the provider is released; left in place, FournisseurDe would
  // create a new one at the next request.
  DefinirFournisseursFichiersExternes({});
  DefinirControleAdministrateurOrdresBase({});
  TOrdreCreerBaseVide::SupprimerDossiers();
  FournisseurServi() = nullptr;
}

void FinConnexionFichiersExternes(Cardinal AIdentConnexion) {
  if (const TRef<IFournisseurFichiersExternes> Propre = FournisseurDeLaBaseServie()) Propre->FinConnexion(AIdentConnexion);
  if (const TRef<TFournisseurFichiersExternes>& F = FournisseurServi()) F->FinConnexion(AIdentConnexion);
}

}  // namespace qv
