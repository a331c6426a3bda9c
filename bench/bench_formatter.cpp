// The binary formatter writing and reading 1,000,000 mixed values (integers, strings, GUIDs,
// objects) on a memory stream, beside a plain copy of the same bytes as the physical bound. The
// values read back are checked once against those written, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ModePetit.h"

#include "core/serial/BinaryFormatter.h"
#include "core/serial/Erreur.h"
#include "core/ordres/Initialisation.h"

namespace qv {
namespace {

int NbValeurs = 1'000'000;  // 10,000 in the small mode (set by main)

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

[[noreturn]] void Echec(const std::string& AMessage) {
  std::fprintf(stderr, "bench_formatter: %s\n", AMessage.c_str());
  std::exit(1);
}

// Every value of the stream read back and compared with the one written: a value lost, shifted
// or altered by the writer or the reader ends the run.
void VerifierRelecture(IFormatter* F) {
  const auto& LChaines = Chaines();
  Integer Entier = 0;
  String Chaine;
  TGUID G;
  for (int I = 0; I < NbValeurs; ++I) {
    switch (I % 4) {
      case 0:
        F->LireInteger(Entier);
        if (Entier != I) Echec("integer " + std::to_string(I) + " read as " + std::to_string(Entier));
        break;
      case 1:
        F->LireChaine(Chaine);
        if (Chaine != LChaines[static_cast<size_t>(I) % LChaines.size()]) Echec("string " + std::to_string(I) + " differs");
        break;
      case 2:
        F->LireGuid(G);
        if (!(G == Guid(I))) Echec("GUID " + std::to_string(I) + " differs");
        break;
      default: {
        const TRef<IResultat> Resultat = Supports<IResultat>(F->LireInterface(nullptr));
        if (!Resultat || !Resultat->EstErreur() || Resultat->GetMessage() != u"Erreur de saisie") Echec("object " + std::to_string(I) + " differs");
        break;
      }
    }
  }
}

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
  Flux->SetPosition(0);
  VerifierRelecture(F.get());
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

// Google Benchmark's own main, and the small mode: "--petit" (or QV_BANC_PETIT) taken out of the
// arguments before the library reads them, each measure then run briefly on fewer values.
int main(int argc, char** argv) {
  std::vector<char*> Arguments(argv, argv + argc);
  int Nombre = argc;
  if (qv::banc::LireModePetit(Nombre, Arguments.data())) {
    qv::NbValeurs = 10'000;
    static char DureeMinimale[] = "--benchmark_min_time=0.01";
    Arguments.resize(static_cast<size_t>(Nombre));
    Arguments.insert(Arguments.begin() + 1, DureeMinimale);
    Nombre = static_cast<int>(Arguments.size());
  }
  Arguments.resize(static_cast<size_t>(Nombre));
  Arguments.push_back(nullptr);
  benchmark::Initialize(&Nombre, Arguments.data());
  if (benchmark::ReportUnrecognizedArguments(Nombre, Arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
