// A full archive of a base built and extracted through the archives' machinery (the builder with
// the Base, Photos and Courriers locations and its table of contents; the hosting extractor,
// every name checked, every file staged then placed), beside a bare libzip loop on the same files
// (each file added from the disk, the zip written; each entry read and written to its file).
// The files: a base file of 8 MB with two companion files standing for a 2,000-student base,
// 2,000 photos of 30 KB and 500 letters of 4 KB. One run; prints both times and the ratios.
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "admin/ConstructeurArchive.h"
#include "admin/ExtracteurArchive.h"
#include "admin/VltZipAbrevia.h"
#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/base/Unicode.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

void Ecrire(const fs::path& AChemin, size_t ATaille, std::mt19937& AAlea) {
  fs::create_directories(AChemin.parent_path());
  std::string Octets(ATaille, '\0');
  // Half random, half repeated: photos and letters compress a little, as real ones do.
  for (size_t I = 0; I < ATaille; ++I) Octets[I] = I % 2 ? char(AAlea()) : char(I / 64);
  std::ofstream(AChemin, std::ios::binary) << Octets;
}

String S(const fs::path& A) { return Utf8VersString(A.string()); }

}  // namespace

int main(int argc, char** argv) {
  LireModePetit(argc, argv);
  const fs::path D = fs::temp_directory_path() / "bench_archives_zip";
  fs::remove_all(D);
  std::mt19937 Alea(146);
  // The small mode: a base file of 1 MB, a tenth of the photos and letters.
  const size_t TailleBase = Taille<size_t>(8, 1) * 1024 * 1024;
  const int Photos = Taille(2000, 200), Lettres = Taille(500, 50), Fichiers = 3 + Photos + Lettres;
  Ecrire(D / "src/base/Ecole.vlt", TailleBase, Alea);
  Ecrire(D / "src/base/Ecole.cmp", 64 * 1024, Alea);
  Ecrire(D / "src/base/Ecole/UTILISATEURS/u.cfg", 4 * 1024, Alea);
  for (int I = 1; I <= Photos; ++I) Ecrire(D / "src/photos/PHOTO/12/ELEVES" / (std::to_string(I) + ".jpg"), 30 * 1024, Alea);
  for (int I = 1; I <= Lettres; ++I) Ecrire(D / "src/lettres/Courrier" / ("lettre" + std::to_string(I) + ".doc"), 4 * 1024, Alea);

  // The archives' machinery.
  auto Debut = TChrono::now();
  TConstructeurArchive C;
  C.Racine().DefinirAttribut(u"NumeroHebergement", u"H");
  C.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(S(D / "src/base/Ecole.vlt"), 12,
                                                                    TUtilitaireZipAb::ExtensionsIgnorees(), true));
  C.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(S(D / "src/photos"),
                                                                      std::vector<String>{S(D / "src/photos/PHOTO/12/ELEVES")}));
  C.AjouterEmplacement(EmplacementCourriers(S(D / "src/lettres")));
  const String Zip = C.LancerConstruction(S(D / "archive.zip"));
  const double Construction = Secondes(Debut);
  Debut = TChrono::now();
  TExtracteurArchiveHebergement E(false, 0, u"H",
                                  {S(D / "x/archives"), S(D / "x/base"), S(D / "x/lettres"), S(D / "x/docs"), S(D / "x/etab"),
                                   S(D / "x/photos"), S(D / "x/web")});
  E.SetDestinationBase(S(D / "x/base"));
  E.Extraire(Zip, false);
  const double Extraction = Secondes(Debut);
  if (E.NombreExtraits() != Fichiers) Echec("extracted " + std::to_string(E.NombreExtraits()));

  // The bare libzip loop on the same files.
  std::vector<fs::path> Sources;
  for (const auto& F : fs::recursive_directory_iterator(D / "src"))
    if (F.is_regular_file()) Sources.push_back(F.path());
  Debut = TChrono::now();
  int Code = 0;
  zip_t* Z = zip_open((D / "nu.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Code);
  for (const fs::path& F : Sources)
    zip_file_add(Z, fs::relative(F, D / "src").c_str(), zip_source_file(Z, F.c_str(), 0, -1), 0);
  if (zip_close(Z) != 0) Echec("bare zip");
  const double ConstructionNue = Secondes(Debut);
  Debut = TChrono::now();
  Z = zip_open((D / "nu.zip").c_str(), ZIP_RDONLY, &Code);
  if (!Z || zip_get_num_entries(Z, 0) != zip_int64_t(Sources.size())) Echec("bare zip: entries");
  std::vector<char> Tampon(64 * 1024);
  for (zip_int64_t I = 0; I < zip_get_num_entries(Z, 0); ++I) {
    const fs::path Cible = D / "y" / zip_get_name(Z, zip_uint64_t(I), 0);
    fs::create_directories(Cible.parent_path());
    std::ofstream Sortie(Cible, std::ios::binary);
    zip_file_t* F = zip_fopen_index(Z, zip_uint64_t(I), 0);
    for (zip_int64_t N; (N = zip_fread(F, Tampon.data(), Tampon.size())) > 0;) Sortie.write(Tampon.data(), N);
    zip_fclose(F);
  }
  zip_discard(Z);
  const double ExtractionNue = Secondes(Debut);

  const std::string Nombre = ModePetit() ? std::to_string(Fichiers) : "2,503";
  std::printf("archive (%s files, %.1f MB): built %.3f s, extracted %.3f s\n", Nombre.c_str(),
              double(fs::file_size(D / "archive.zip")) / 1e6, Construction, Extraction);
  std::printf("bare libzip loop:                built %.3f s, extracted %.3f s\n", ConstructionNue, ExtractionNue);
  std::printf("ratios: building %.2f, extracting %.2f\n", Construction / ConstructionNue, Extraction / ExtractionNue);
  fs::remove_all(D);
  return 0;
}
