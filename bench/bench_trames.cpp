// Frames of the client/server protocol, encoded and decoded, clear and ciphered, for orders of
// 1 KB, 64 KB and 1 MB, beside raw zlib (compress2 / uncompress at the default level) and raw
// OpenSSL AES-128-CBC on the same bytes in the same run. Prints MB/s of each, then the ratio of
// each frame operation to the raw work it is made of (1.00: no cost beyond zlib and AES).
//
// Blocks up to 32 MB stay in the heap (mallopt): otherwise glibc maps and unmaps zlib's
// 256 KB state at every call in some runs and not in others, and the page faults, not the
// work, decide the figures.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/Initialisation.h"
#include "net/Trame.h"

namespace qv {
namespace {

const String CCle = u"Xy7kLm2NpQ4rSt6UvW8xYz3AbC5dEf7GhJ9kMn2PqR4sTu6VwX8yZa3BcD5e";

// Text-like data, as serialised orders are: words of a small vocabulary and numbers.
const TBytes& Donnees(size_t ATaille) {
  static std::map<size_t, TBytes> LCache;
  TBytes& R = LCache[ATaille];
  if (R.empty()) {
    static const char* const Mots[] = {"Dupont ", "Martin ", "élève ", "3eB ", "Mathématiques ", "absence ",
                                       "justifiée ", "salle-104 ", "trimestre ", "note=", "coefficient "};
    std::mt19937 Alea(42);
    while (R.size() < ATaille) {
      const std::string Mot = Mots[Alea() % std::size(Mots)];
      R.insert(R.end(), Mot.begin(), Mot.end());
      const std::string Nombre = std::to_string(Alea() % 20000);
      R.insert(R.end(), Nombre.begin(), Nombre.end());
    }
    R.resize(ATaille);
  }
  return R;
}

TBytes Ordre(size_t ATaille) {
  const TBytes& D = Donnees(ATaille);
  return ConstruireOrdre({1, GE_Unique}, 0x70003, D.data(), D.size());
}

void Finir(benchmark::State& AEtat, size_t ATaille) {
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(ATaille));
}

void EncoderClair(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TBytes& D = Donnees(Taille);
  for (auto _ : AEtat) benchmark::DoNotOptimize(ConstruireTrameClaire(ConstruireOrdre({1, GE_Unique}, 0x70003, D.data(), D.size())));
  Finir(AEtat, Taille);
}

void EncoderChiffre(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TBytes& D = Donnees(Taille);
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
        ConstruireTrameChiffree(ConstruireTrameClaire(ConstruireOrdre({1, GE_Unique}, 0x70003, D.data(), D.size())), CCle));
  Finir(AEtat, Taille);
}

void Decoder(benchmark::State& AEtat, bool AChiffre) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  TBytes Trame = ConstruireTrameClaire(Ordre(Taille));
  if (AChiffre) Trame = ConstruireTrameChiffree(Trame, CCle);
  TDecodeurTrames Decodeur;
  if (AChiffre) Decodeur.Flux().DefinirChiffre(CCle);
  TypeOrdreDecode Lu;
  for (auto _ : AEtat) {
    Decodeur.Ajouter(Trame.data(), Trame.size());
    if (Decodeur.Suivant(Lu) != TypeResultatDecodage::rdOrdre || Lu.Donnees.size() != Taille) AEtat.SkipWithError("decoding");
  }
  Finir(AEtat, Taille);
}
void DecoderClair(benchmark::State& AEtat) { Decoder(AEtat, false); }
void DecoderChiffre(benchmark::State& AEtat) { Decoder(AEtat, true); }

void ZlibCompresser(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TBytes O = Ordre(Taille);
  TBytes Sortie(compressBound(O.size()));
  for (auto _ : AEtat) {
    uLongf N = Sortie.size();
    compress2(Sortie.data(), &N, O.data(), O.size(), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(N);
  }
  Finir(AEtat, Taille);
}

void ZlibDecompresser(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TBytes O = Ordre(Taille);
  TBytes Compresse(compressBound(O.size()));
  uLongf N = Compresse.size();
  compress2(Compresse.data(), &N, O.data(), O.size(), Z_DEFAULT_COMPRESSION);
  TBytes Sortie(O.size());
  for (auto _ : AEtat) {
    uLongf M = Sortie.size();
    uncompress(Sortie.data(), &M, Compresse.data(), N);
    benchmark::DoNotOptimize(M);
  }
  Finir(AEtat, Taille);
}

// Raw AES-128-CBC with PKCS#7 padding over ATaille bytes (the compressed frame is what the
// frame cipher works on; the raw cipher is timed on the same count of bytes as given).
void Aes(benchmark::State& AEtat, bool AChiffrer) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const unsigned char Cle[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const unsigned char Vecteur[16] = {};
  TBytes Entree = Donnees(Taille);
  TBytes Sortie(Taille + 32);
  if (!AChiffrer) {  // decipher a real ciphertext
    EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
    int A = 0, B = 0;
    EVP_EncryptInit_ex(C, EVP_aes_128_cbc(), nullptr, Cle, Vecteur);
    EVP_EncryptUpdate(C, Sortie.data(), &A, Entree.data(), static_cast<int>(Entree.size()));
    EVP_EncryptFinal_ex(C, Sortie.data() + A, &B);
    EVP_CIPHER_CTX_free(C);
    Entree.assign(Sortie.begin(), Sortie.begin() + A + B);
  }
  for (auto _ : AEtat) {
    EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
    int A = 0, B = 0;
    EVP_CipherInit_ex(C, EVP_aes_128_cbc(), nullptr, Cle, Vecteur, AChiffrer ? 1 : 0);
    EVP_CipherUpdate(C, Sortie.data(), &A, Entree.data(), static_cast<int>(Entree.size()));
    EVP_CipherFinal_ex(C, Sortie.data() + A, &B);
    EVP_CIPHER_CTX_free(C);
    benchmark::DoNotOptimize(A + B);
  }
  Finir(AEtat, Taille);
}
void AesChiffrer(benchmark::State& AEtat) { Aes(AEtat, true); }
void AesDechiffrer(benchmark::State& AEtat) { Aes(AEtat, false); }

#define QV_TAILLES ->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)
BENCHMARK(EncoderClair) QV_TAILLES;
BENCHMARK(EncoderChiffre) QV_TAILLES;
BENCHMARK(DecoderClair) QV_TAILLES;
BENCHMARK(DecoderChiffre) QV_TAILLES;
BENCHMARK(ZlibCompresser) QV_TAILLES;
BENCHMARK(ZlibDecompresser) QV_TAILLES;
BENCHMARK(AesChiffrer) QV_TAILLES;
BENCHMARK(AesDechiffrer) QV_TAILLES;

// Keeps the throughput of every run beside the console output.
class TCollecteur : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& ARuns) override {
    ConsoleReporter::ReportRuns(ARuns);
    for (const Run& R : ARuns) {
      const auto It = R.counters.find("bytes_per_second");
      if (It != R.counters.end()) FDebits[R.benchmark_name()] = It->second.value / 1e6;
    }
  }
  std::map<std::string, double> FDebits;  // MB/s by run name
};

// The throughput of a chain of operations done one after the other.
double EnSerie(std::initializer_list<double> ADebits) {
  double Temps = 0;
  for (double D : ADebits) Temps += 1 / D;
  return 1 / Temps;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  qv::InitialiserCore();
  benchmark::Initialize(&argc, argv);
  qv::TCollecteur Collecteur;
  benchmark::RunSpecifiedBenchmarks(&Collecteur);
  auto& D = Collecteur.FDebits;
  std::printf("\nMB/s of order bytes     frames: enc clear  enc ciph  dec clear  dec ciph"
              "   raw: zlib-c  zlib-d  aes-c  aes-d\n");
  for (const char* Taille : {"1024", "65536", "1048576"}) {
    auto V = [&](const char* ANom) { return D[std::string(ANom) + "/" + Taille]; };
    std::printf("%-30s %9.1f %9.1f %10.1f %9.1f %14.1f %7.1f %6.1f %6.1f\n", Taille, V("EncoderClair"),
                V("EncoderChiffre"), V("DecoderClair"), V("DecoderChiffre"), V("ZlibCompresser"),
                V("ZlibDecompresser"), V("AesChiffrer"), V("AesDechiffrer"));
  }
  std::printf("\nratio frame / raw          enc clear / zlib-c  enc ciph / (zlib-c then aes-c)"
              "  dec clear / zlib-d  dec ciph / (zlib-d then aes-d)\n");
  for (const char* Taille : {"1024", "65536", "1048576"}) {
    auto V = [&](const char* ANom) { return D[std::string(ANom) + "/" + Taille]; };
    std::printf("%-30s %15.2f %32.2f %19.2f %32.2f\n", Taille, V("EncoderClair") / V("ZlibCompresser"),
                V("EncoderChiffre") / qv::EnSerie({V("ZlibCompresser"), V("AesChiffrer")}),
                V("DecoderClair") / V("ZlibDecompresser"),
                V("DecoderChiffre") / qv::EnSerie({V("ZlibDecompresser"), V("AesDechiffrer")}));
  }
  benchmark::Shutdown();
  return 0;
}
