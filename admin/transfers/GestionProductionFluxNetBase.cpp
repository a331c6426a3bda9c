/*
 * Produces the stream of the served base for a client, by one of two routes. PreparerProduction
 * handles a request for the whole base by opening the files and returning a closure that reads
 * them later; for other requests it returns an empty function and Produire builds the stream at
 * once, trying the skeleton manager first when the client sent fingerprints and falling back to
 * the full stream. Both routes fill the description of what was produced and update the same
 * counters, which EcrireStatistiques reports.
 */
#include "admin/transfers/GestionProductionFluxNetBase.h"

#include "admin/FluxBase.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosProductionFluxNetBase.h"
#include "app/GestionSqueletteNetBase.h"
#include "core/config/JournalEvenements.h"
#include "core/config/XMLUtils.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "store/ExceptionsNet.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"

#include <fstream>

namespace qv {

QV_DEFINIR_CLASSE(TGestionProductionFluxNetBase, TGestionFlux)

namespace {
// Throws when base number 0 is not loaded, so callers use the pointer without testing it.
TNetBase* BasePubliee() {
  if (!EstNetBaseChargee(0)) throw EExceptionGestionFlux(Texte(SAucuneBaseServie));
  return GetNetBaseParNumero(0);
}

// A base that is not a TVltNetBaseServeur gives a null reference, which Produire takes as a reason
// to send the full stream.
TRef<IGestionSqueletteNetBase> GestionSquelette(TNetBase* ABase) {
  const auto* Servie = dynamic_cast<TVltNetBaseServeur*>(ABase);
  return Servie ? Supports<IGestionSqueletteNetBase>(Servie->GetGestionSquelette().get())
                : TRef<IGestionSqueletteNetBase>();
}

void AjouterNoeudEntier64(TNoeudXml AElement, const char16_t* ANom, Int64 AValeur) {
  AjouterNoeud(AElement, ANom, IntToStr(AValeur));
}
}  // namespace

TGestionProductionFluxNetBase::TGestionProductionFluxNetBase(bool ALiberationAutomatique, TSqueletteDe ASquelette)
    : TGestionFlux(ALiberationAutomatique), FSquelette(ASquelette ? std::move(ASquelette) : TSqueletteDe(&GestionSquelette)) {}

bool TGestionProductionFluxNetBase::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Production && dynamic_cast<const TInfosProductionFluxNetBase*>(AInfos) != nullptr;
}

void TGestionProductionFluxNetBase::Produire(Integer, const TInfosFlux* AInfos, TStream* AFlux,
                                             std::unique_ptr<TInfosFlux>& AInfosProduit) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxNetBase&>(*AInfos);
  TNetBase* Base = BasePubliee();
  auto Produit = std::make_unique<TInfosFluxNetBaseProduit>();
  Produit->SansCompression = Demande.SansCompression;
  Produit->NomFichier = Base->GetNomFichier();
  ++FNbTransferts;
  // The stream may already hold data before this point; a failed minimal attempt is cut back to
  // here and not to 0.
  const Int64 Debut = AFlux->GetPosition();
  bool Ecrit = false;
  if (!Demande.Empreintes.empty()) {
    ++FNbDemandesTransfertsPartiels;
    if (const TRef<IGestionSqueletteNetBase> Squelette = FSquelette(Base)) {
      try {
        TBytes Octets;
        bool Complet = false;
        Squelette->FabriquerFlux(Demande.Empreintes, Demande.DonneesExclues, Octets, Complet);
        // No bytes at all counts as a failure: the exception is caught just below, so the client
        // still gets the full stream and only the counter and the journal show it.
        if (Octets.empty()) {
          ++FNbEchecsFluxMinimal;
          throw EExceptionGestionFlux(Texte(SErreurFabricationFluxMinimal));
        }
        AFlux->Write(Octets.data(), static_cast<Int64>(Octets.size()));
        Ecrit = true;
        // The skeleton manager may answer with a complete base; that result is marked as not
        // partial and stays out of the partial counters.
        Produit->Partiel = Complet ? 0 : 1;
        if (!Complet) {
          const auto Taille = static_cast<Int64>(Octets.size());
          ++FNbTransfertsPartiels;
          FTailleTotaleTransfertsPartiels += Taille;
          FTailleMaxTransfertsPartiels = std::max(FTailleMaxTransfertsPartiels, Taille);
          // Above 60 % of the base: compared in 64 bits, no overflow for any file size.
          if (Taille * 100 > Base->TailleTotale() * 60) ++FNbTransfertsPartielsPeuEfficaces;
        }
      } catch (const std::exception&) {
        // The full stream goes instead.
        JournaliserExceptionIgnoree(u"TGestionProductionFluxNetBase::Produire");
        // Bytes already written by the failed attempt must go, or the full stream would follow
        // them and the client would read a corrupt base.
        AFlux->SetSize(Debut);
        AFlux->SetPosition(Debut);
        Ecrit = false;
      }
    }
  }
  if (!Ecrit) {
    EcrireFluxBase(Base, Demande.DonneesExclues, AFlux);
    Produit->Partiel = 0;
    const Int64 Taille = Base->TailleTotale();
    FTailleTotaleTransfertsComplets += Taille;
    FTailleMaxTransfertsComplets = std::max(FTailleMaxTransfertsComplets, Taille);
  }
  AInfosProduit = std::move(Produit);
}

std::function<TBytes()> TGestionProductionFluxNetBase::PreparerProduction(Integer, const TInfosFlux* AInfos,
                                                                         std::unique_ptr<TInfosFlux>& AInfosProduit) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxNetBase&>(*AInfos);
  if (!Demande.Empreintes.empty() || !Demande.DonneesExclues.empty()) return {};
  TNetBase* Base = BasePubliee();
  // The files at their present lengths: what is appended meanwhile is not part of this stream.
  struct TFichierOuvert {
    // The stream is held by a shared pointer because std::function needs a copyable closure and
    // std::ifstream can only be moved.
    std::shared_ptr<std::ifstream> Flux;
    Int64 Taille = 0;
  };
  std::vector<TFichierOuvert> Fichiers;
  for (Integer I = 0; I < Base->NombreFichiers(); ++I) {
    const String Nom = Base->GetFichier(I)->GetNomComplet();
    // Opening at the end makes tellg return the file's length; seekg then goes back to the start
    // for the later read.
    auto F = std::make_shared<std::ifstream>(detail::CheminSysteme(Nom), std::ios::binary | std::ios::ate);
    if (!*F) throw EExceptionEcritureFichier(TRef<IErreur>(), Texte(SEchecLectureFichierBase, {Nom}));
    const auto Taille = static_cast<Int64>(F->tellg());
    // Each length is written on 4 bytes, so a file above 2147483647 bytes is refused here, before
    // any counter changes. A negative value means that tellg failed.
    if (Taille < 0 || Taille > 0x7FFFFFFF) throw EExceptionEcritureFichier(TRef<IErreur>(), Texte(SEchecLectureFichierBase, {Nom}));
    F->seekg(0);
    Fichiers.push_back({std::move(F), Taille});
  }
  auto Produit = std::make_unique<TInfosFluxNetBaseProduit>();
  Produit->SansCompression = Demande.SansCompression;
  Produit->NomFichier = Base->GetNomFichier();
  ++FNbTransferts;
  const Int64 Total = Base->TailleTotale();
  FTailleTotaleTransfertsComplets += Total;
  FTailleMaxTransfertsComplets = std::max(FTailleMaxTransfertsComplets, Total);
  // The name as the binary formatter writes it: its UTF-8 byte count, then the bytes.
  const std::string Nom = StringVersUtf8(Base->GetNomFichier());
  AInfosProduit = std::move(Produit);
  // The closure owns the open files and copies of the name and of the wait hook. It uses neither
  // the manager nor the base, which may change or go away while the work runs. The files are read
  // forward from their start and not rewound, so the work is meant to run once.
  return [Fichiers = std::move(Fichiers), Nom, Attente = FAvantLectureHorsBoucle]() {
    if (Attente) Attente();
    TBytes Octets;
    const auto Ajouter32 = [&Octets](Int64 AValeur) {
      // Low byte first: 300 becomes 2C 01 00 00.
      for (int I = 0; I < 4; ++I) Octets.push_back(static_cast<Byte>(static_cast<uint64_t>(AValeur) >> (8 * I)));
    };
    Ajouter32(static_cast<Int64>(Nom.size()));
    Octets.insert(Octets.end(), Nom.begin(), Nom.end());
    for (const TFichierOuvert& F : Fichiers) {
      Ajouter32(F.Taille);
      const size_t Debut = Octets.size();
      Octets.resize(Debut + static_cast<size_t>(F.Taille));
      F.Flux->read(reinterpret_cast<char*>(Octets.data() + Debut), F.Taille);
      // Fewer bytes than announced, as when the file was shortened after it was opened, would
      // shift all that follows in the stream, so the work fails instead.
      if (F.Flux->gcount() != F.Taille) throw EExceptionGestionFlux(Texte(SEchecLectureFichierBase, {Utf8VersString(Nom)}));
    }
    return Octets;
  };
}

void TGestionProductionFluxNetBase::ApresProduction(Integer AIdentClient, const TInfosFlux*) {
  // Without a server nothing is signalled. The client is given the base's file name without its
  // folder.
  if (const TRef<IServeur> Serveur = GetServeur())
    Serveur->SignalerChargementBase(AIdentClient, GBD_BasePubliee, ExtractFileName(BasePubliee()->GetNomFichier()));
}

void TGestionProductionFluxNetBase::EcrireStatistiques(TNoeudXml AElement) {
  AjouterNoeudEntier(AElement, u"NbTransferts", FNbTransferts);
  AjouterNoeudEntier(AElement, u"NbDemandesTransfertsPartiels", FNbDemandesTransfertsPartiels);
  AjouterNoeudEntier(AElement, u"NbTransfertsPartiels", FNbTransfertsPartiels);
  AjouterNoeudEntier(AElement, u"NbTransfertsPartielsPeuEfficaces", FNbTransfertsPartielsPeuEfficaces);
  AjouterNoeudEntier64(AElement, u"TailleMaxTransfertsComplets", FTailleMaxTransfertsComplets);
  // The full transfers are those that were not partial: with 10 transfers of which 4 partial, the
  // total is divided by 6. The test also avoids a division by zero when each transfer was partial
  // or none took place.
  if (FNbTransferts - FNbTransfertsPartiels >= 1)
    AjouterNoeudEntier64(AElement, u"TailleMoyenneTransfertsComplets",
                         FTailleTotaleTransfertsComplets / (FNbTransferts - FNbTransfertsPartiels));
  AjouterNoeudEntier64(AElement, u"TailleMaxTransfertsPartiels", FTailleMaxTransfertsPartiels);
  if (FNbTransfertsPartiels >= 1)
    AjouterNoeudEntier64(AElement, u"TailleMoyenneTransfertsPartiels",
                         FTailleTotaleTransfertsPartiels / FNbTransfertsPartiels);
}

}  // namespace qv
