// Loading external files as they are sent to clients (TXiFichierExterne::ChargerFichier: the
// path placed under its genre's root, the size compared, the file read whole into a memory
// stream, its MD5 computed and compared) against the least the same work needs: a plain read of
// each file into memory, and OpenSSL's MD5 of the same bytes, in one run, on two sets of files
// in a temporary folder: 1,000 files of 100 KB, and one file of 100 MB (100 files of 10 KB and
// one of 1 MB in the small mode). Each measure is the best of three passes; the report prints the
// times and the ratios ChargerFichier / (read + MD5) and ChargerFichier / read. Outside the
// timing, every file loaded is compared with its plain read.
#include <openssl/evp.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>
#include <string>
#include <vector>

#include "bench/ModePetit.h"
#include "core/ordres/Initialisation.h"
#include "core/systeme/CryptographieMS.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;
using TChrono = std::chrono::steady_clock;

class TInstanciateurBanc : public TInstanciateurConfigurationFichierExterne {
 public:
  explicit TInstanciateurBanc(TRef<IConfigurationFichierExterne> AConfiguration)
      : TInstanciateurConfigurationFichierExterne(nullptr), FConfiguration(std::move(AConfiguration)) {}

 protected:
  TRef<IConfigurationFichierExterne> InstancierConfiguration() override { return FConfiguration; }

 private:
  TRef<IConfigurationFichierExterne> FConfiguration;
};

template <class F>
double Meilleur(F&& AMesure) {
  double Meilleur = 1e300;
  for (int I = 0; I < 3; ++I) {
    const auto Debut = TChrono::now();
    AMesure();
    Meilleur = std::min(Meilleur, std::chrono::duration<double>(TChrono::now() - Debut).count());
  }
  return Meilleur;
}

std::vector<unsigned char> LireSimple(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  F.seekg(0, std::ios::end);
  std::vector<unsigned char> Octets(static_cast<size_t>(F.tellg()));
  F.seekg(0);
  F.read(reinterpret_cast<char*>(Octets.data()), static_cast<std::streamsize>(Octets.size()));
  return Octets;
}

void Mesurer(const char* ATitre, const fs::path& ARacine, size_t ANombre, size_t ATaille) {
  std::mt19937 Alea(7);
  TXiFichierExterne Table;
  TRef<TConfigurationFichierExterne> Configuration = Creer<TConfigurationFichierExterne>();
  Configuration->AjouterGenre(1, detail::DepuisCheminSysteme(ARacine));
  Table.SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(
      Creer<TInstanciateurBanc>(TRef<IConfigurationFichierExterne>(Configuration.get())).get()));
  std::vector<Cardinal> Numeros;
  std::vector<fs::path> Chemins;
  std::vector<unsigned char> Octets(ATaille);
  for (size_t I = 0; I < ANombre; ++I) {
    for (auto& O : Octets) O = static_cast<unsigned char>(Alea());
    const std::string Nom = "f" + std::to_string(I) + ".bin";
    Chemins.push_back(ARacine / Nom);
    std::ofstream(Chemins.back(), std::ios::binary).write(reinterpret_cast<const char*>(Octets.data()),
                                                          static_cast<std::streamsize>(Octets.size()));
    TypeEmpreinteMD5 E{};
    CalculerMD5(Octets.data(), Octets.size(), E);
    TypeFichierExterne F{};
    F.Ident = static_cast<Cardinal>(I + 1);  // the ident index refuses a second article of ident 0
    F.Genre = 1;
    F.CheminRelatif = Utf8VersString(Nom);
    F.Taille = static_cast<Int64>(ATaille);
    F.Checksum = EmpreinteMD5VersHexa(E);
    Numeros.push_back(Table.CreerArticleSansControle(F));
  }
  size_t Total = 0;
  const double Charger = Meilleur([&] {
    for (Cardinal N : Numeros) {
      std::unique_ptr<TFluxSerialisable> Flux;
      Table.ChargerFichier(N, Flux);
      Total += static_cast<size_t>(Flux->GetSize());
    }
  });
  const double Lecture = Meilleur([&] {
    for (const fs::path& P : Chemins) Total += LireSimple(P).size();
  });
  const double LectureMd5 = Meilleur([&] {
    for (const fs::path& P : Chemins) {
      const std::vector<unsigned char> L = LireSimple(P);
      unsigned char Empreinte[EVP_MAX_MD_SIZE];
      unsigned int Taille = 0;
      EVP_Digest(L.data(), L.size(), Empreinte, &Taille, EVP_md5(), nullptr);
      Total += Empreinte[0];
    }
  });
  for (size_t I = 0; I < Numeros.size(); ++I) {
    std::unique_ptr<TFluxSerialisable> Flux;
    Table.ChargerFichier(Numeros[I], Flux);
    const std::vector<unsigned char> Attendu = LireSimple(Chemins[I]);
    if (!Flux || Attendu.size() != ATaille || static_cast<size_t>(Flux->GetSize()) != Attendu.size() ||
        std::memcmp(Flux->Octets().data(), Attendu.data(), Attendu.size()) != 0) {
      std::fprintf(stderr, "%s : le fichier %zu chargé diffère du fichier lu\n", ATitre, I);
      std::exit(1);
    }
  }
  std::printf("%-22s ChargerFichier %8.3f s   lecture %8.3f s   lecture+MD5 %8.3f s   "
              "ratio / (lecture+MD5) %5.2f   ratio / lecture %5.2f   (%zu)\n",
              ATitre, Charger, Lecture, LectureMd5, Charger / LectureMd5, Charger / Lecture, Total % 10);
  for (const fs::path& P : Chemins) fs::remove(P);
}

}  // namespace

int main(int argc, char** argv) {
  const bool Petit = qv::banc::LireModePetit(argc, argv);
  InitialiserCore();
  const fs::path Racine = fs::temp_directory_path() / ("bench_fichiers_externes_" + std::to_string(::getpid()));
  fs::create_directories(Racine);
  if (Petit) {
    Mesurer("100 fichiers de 10 Ko", Racine, 100, 10 * 1024);
    Mesurer("1 fichier de 1 Mo", Racine, 1, 1024 * 1024);
  } else {
    Mesurer("1 000 fichiers de 100 Ko", Racine, 1000, 100 * 1024);
    Mesurer("1 fichier de 100 Mo", Racine, 1, 100 * 1024 * 1024);
  }
  fs::remove_all(Racine);
  return 0;
}
