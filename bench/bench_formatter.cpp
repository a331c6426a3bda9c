// The binary formatter writing and reading 1,000,000 mixed values (integers, strings, GUIDs,
// objects) on a memory stream, beside a plain copy of the same bytes as the physical bound.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/serial/BinaryFormatter.h"
#include "core/serial/Erreur.h"
#include "core/ordres/Initialisation.h"

namespace qv {
namespace {

constexpr int NbValeurs = 1'000'000;

const std::vector<String>& Chaines() {
  static const std::vector<String> LChaines = {u"Dupont",        u"élève de 3e B", u"Mathématiques", u"",
                                               u"salle 104",     u"Lefèvre-Martin", u"absence justifiée", u"EPS",
                                               u"Conseil de classe du 2e trimestre"};
  return LChaines;
}

TGUID Guid(int AIndice) {
  TGUID G = GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  G.D1 = static_cast<uint32_t>(AIndice);
  return G;
}

// Value I: an integer, a string, a GUID or an object, in turn.
void EcrireValeurs(IFormatter* F, IInterface* AObjet) {
  const auto& LChaines = Chaines();
  for (int I = 0; I < NbValeurs; ++I) {
    switch (I % 4) {
      case 0: F->EcrireInteger(I); break;
      case 1: F->EcrireChaine(LChaines[static_cast<size_t>(I) % LChaines.size()]); break;
      case 2: F->EcrireGuid(Guid(I)); break;
      default: F->EcrireInterface(AObjet, nullptr); break;
    }
  }
}

TBytes OctetsEcrits(IInterface* AObjet) {
  auto F = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  EcrireValeurs(F.get(), AObjet);
  return static_cast<TMemoryStream*>(F->GetFlux())->Octets();
}

TRef<IResultat> ObjetEssai() { return TRef<IResultat>(Construire<TErreur>(true, u"Erreur de saisie")); }

void Ecriture(benchmark::State& AEtat) {
  InitialiserCore();
  TRef<IResultat> Objet = ObjetEssai();
  auto F = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  EcrireValeurs(F.get(), Objet.get());  // the stream has its full size before timing
  Int64 Taille = 0;
  for (auto _ : AEtat) {
    F->GetFlux()->SetPosition(0);
    EcrireValeurs(F.get(), Objet.get());
    Taille = F->GetFlux()->GetPosition();
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NbValeurs);
  AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}

void Lecture(benchmark::State& AEtat) {
  InitialiserCore();
  const TBytes Octets = OctetsEcrits(ObjetEssai().get());
  auto Flux = new TMemoryStream;
  Flux->Write(Octets.data(), static_cast<Int64>(Octets.size()));
  auto F = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Flux, true);
  Integer Entier = 0;
  String Chaine;
  TGUID G;
  for (auto _ : AEtat) {
    Flux->SetPosition(0);
    for (int I = 0; I < NbValeurs; ++I) {
      switch (I % 4) {
        case 0: F->LireInteger(Entier); break;
        case 1: F->LireChaine(Chaine); break;
        case 2: F->LireGuid(G); break;
        default: {
          TRef<IInterface> Objet = F->LireInterface(nullptr);
          benchmark::DoNotOptimize(Objet.get());
          break;
        }
      }
    }
    benchmark::DoNotOptimize(Entier);
    benchmark::DoNotOptimize(Chaine.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NbValeurs);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<Int64>(Octets.size()));
}

void CopieMemoire(benchmark::State& AEtat) {
  InitialiserCore();
  const TBytes Octets = OctetsEcrits(ObjetEssai().get());
  TBytes Copie(Octets.size());
  for (auto _ : AEtat) {
    std::memcpy(Copie.data(), Octets.data(), Octets.size());
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NbValeurs);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<Int64>(Octets.size()));
}

BENCHMARK(Ecriture)->Unit(benchmark::kMillisecond);
BENCHMARK(Lecture)->Unit(benchmark::kMillisecond);
BENCHMARK(CopieMemoire)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
