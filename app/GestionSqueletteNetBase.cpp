#include "app/GestionSqueletteNetBase.h"

#include "core/base/AuFinal.h"
#include "core/base/Flux.h"
#include "store/FichierReseau.h"
#include "store/NetBase.h"
#include "store/NetFichierParametres.h"

namespace qv {

namespace {

// The largest main file whose skeleton is built from a copy in memory.
constexpr Int64 CTailleMaxCopieSquelette = Int64{1} << 30;

// The open stream of the base's main file; nil while it is closed.
TStream* FluxPrincipal(TNetBase* ANetBase) {
  TNetFichierParametres* Fichier = ANetBase->GetFichierParametres();
  TFichierReseau* Handle = Fichier ? Fichier->GetHandle() : nullptr;
  return Handle ? Handle->Flux() : nullptr;
}

}  // namespace

TGestionSqueletteNetBase::TGestionSqueletteNetBase(TNetBase* ANetBase, TRef<IDecoupeurDonneesBrutes> ADecoupeur)
    : TObjetInterfacable(true), FNetBase(ANetBase), FDecoupeur(std::move(ADecoupeur)) {}

std::unique_ptr<TSqueletteNetFichier> TGestionSqueletteNetBase::Construire() const {
  TNetFichierParametres* Fichier = FNetBase->GetFichierParametres();
  TStream* Flux = FluxPrincipal(FNetBase);
  const TRef<IListeNetFormatterClass>& Liste = FNetBase->GetListeFormatters();
  if (!Flux || !Liste) return {};
  const TNetFormatterClass Classe = Liste->ClassePourFichier(Fichier);
  if (!Classe) return {};
  const Int64 Position = Flux->GetPosition();
  TAuFinal Retour([&] { Flux->SetPosition(Position); });
  Flux->SetPosition(0);
  // The walk reads a few bytes at a time (each command's head, each section's marker and size):
  // from a copy of the file in memory rather than one system call or more for each read. Above
  // the bound the file is walked where it is.
  TMemoryStream Copie;
  TStream* Parcouru = Flux;
  if (Flux->GetSize() <= CTailleMaxCopieSquelette) {
    Copie.LoadFromStream(*Flux);
    Parcouru = &Copie;
  }
  std::unique_ptr<TNetFormatter> Formatter = Classe->Creer(Fichier, Parcouru, false);
  const auto MonoFichier = Supports<INetFormatterMonoFichier>(static_cast<INetFormatter*>(Formatter.get()));
  if (!MonoFichier) return {};
  return MonoFichier->ConstruireSquelette(FDecoupeur.get());
}

void TGestionSqueletteNetBase::CalculerSquelette() {
  FSquelette.reset();
  FSquelette = Construire();
}

bool TGestionSqueletteNetBase::FabriquerFluxMinimal(const TBytes& AEmpreintesClient,
                                                   const std::vector<String>& AExclus, TMemoryStream& ASortie) const {
  TMemoryStream FluxEmpreintes;
  FluxEmpreintes.Write(AEmpreintesClient.data(), static_cast<Int64>(AEmpreintesClient.size()));
  FluxEmpreintes.SetPosition(0);
  TBinaryFormatter Lecteur(nullptr, true, &FluxEmpreintes);
  Integer TailleEmpreinte = 0;
  TypeEmpreintesElementsSquelette Empreintes;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&Lecteur, TailleEmpreinte, Empreintes);
  if (Empreintes.empty() || TailleEmpreinte != FSquelette->TailleEmpreinte()) return false;
  TStream* Flux = FluxPrincipal(FNetBase);
  if (!Flux) return false;
  try {
    TMemoryStream Entetes;
    EcrireDepuisSquelette(*FSquelette, Flux, &Entetes, {GES_EnteteNetFichier, GES_EnteteNetBase}, AExclus);
    TBinaryFormatter Ecrivain(nullptr, true, &ASortie);
    return TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&Ecrivain, Flux, Entetes.Octets(), AExclus,
                                                                 TailleEmpreinte, Empreintes, *FSquelette);
  } catch (Exception&) {
    return false;
  }
}

void TGestionSqueletteNetBase::EcrireBaseComplete(IBinaryFormatter* AFormatter,
                                                 const std::vector<String>& AExclus) const {
  AFormatter->EcrireChaine(FNetBase->GetNomFichier());
  for (Integer I = 0; I < FNetBase->NombreFichiers(); ++I) {
    TNetFichier* Fichier = FNetBase->GetFichier(I);
    std::unique_ptr<TSqueletteNetFichier> Squelette;
    if (!AExclus.empty() && Fichier == FNetBase->GetFichierParametres()) Squelette = Construire();
    if (!Squelette) {
      Fichier->EcrireDansFormatter(AFormatter);
      continue;
    }
    // Described as it is now: commands appended since the last skeleton are kept.
    TMemoryStream Filtre;
    EcrireDepuisSquelette(*Squelette, FluxPrincipal(FNetBase), &Filtre, {}, AExclus);
    AFormatter->EcrireFluxAvecTaille(&Filtre);
  }
}

void TGestionSqueletteNetBase::FabriquerFlux(const TBytes& AEmpreintesClient, const std::vector<String>& AExclus,
                                             TBytes& AFlux, bool& AComplet) {
  TMemoryStream Sortie;
  AComplet = !FSquelette || AEmpreintesClient.empty() || !FabriquerFluxMinimal(AEmpreintesClient, AExclus, Sortie);
  if (AComplet) {
    Sortie.SetSize(0);
    Sortie.SetPosition(0);
    TBinaryFormatter Ecrivain(nullptr, true, &Sortie);
    EcrireBaseComplete(&Ecrivain, AExclus);
  }
  AFlux = Sortie.Octets();
}

}  // namespace qv
