// Frames of the client/server protocol, encoded and decoded, clear and ciphered, for orders of
// 1 KB, 64 KB and 1 MB, beside the raw work a frame is made of, on the same bytes in the same
// run: zlib with the frame's settings (ReglageCompression) on one stream reset between calls, as
// frames keep theirs, and OpenSSL AES-128-CBC over the bytes a ciphered frame really ciphers
// (the clear frame: its header and the compressed body). Decoding inflates the very body of the
// frame and deciphers its very block. Prints MB/s of order bytes for each, then the ratio of
// each frame operation to the raw work it is made of (1.00: no cost beyond zlib and AES). The
// digest a ciphered block carries (MD5 of the clear frame) is timed beside, as what the frame
// does beyond zlib and AES.
//
// Blocks up to 32 MB stay in the heap (mallopt): otherwise glibc maps and unmaps large buffers
// at every call in some runs and not in others, and the page faults, not the work, decide the
// figures.
// A run that finds a wrong frame or a wrong raw result ends the program with 1. In the small
// mode ("--petit"), each benchmark runs for 0.01 s.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/AideBancPetit.h"
#include "core/systeme/CryptographieMS.h"
#include "core/ordres/Initialisation.h"
#include "net/ChiffreurClientServeur.h"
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

// What a frame of that size holds: its order record, the clear frame, the ciphered frame.
struct TTramesBanc {
  TBytes Ordre, Claire, Chiffree;
};
const TTramesBanc& Trames(size_t ATaille) {
  static std::map<size_t, TTramesBanc> LCache;
  TTramesBanc& R = LCache[ATaille];
  if (R.Ordre.empty()) {
    R.Ordre = Ordre(ATaille);
    R.Claire = ConstruireTrameClaire(R.Ordre);
    R.Chiffree = ConstruireTrameChiffree(R.Claire, CCle);
  }
  return R;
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
  const TBytes& Trame = AChiffre ? Trames(Taille).Chiffree : Trames(Taille).Claire;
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

// One zlib stream per direction with the frame's settings, reset between calls.
class TZlibBrut {
 public:
  explicit TZlibBrut(size_t ATailleOrdre) {
    const TypeReglageCompression R = ReglageCompression(ATailleOrdre);
    deflateInit2(&FCompression, R.Niveau, Z_DEFLATED, R.BitsFenetre, R.NiveauMemoire, Z_DEFAULT_STRATEGY);
    inflateInit(&FDecompression);
  }
  ~TZlibBrut() {
    deflateEnd(&FCompression);
    inflateEnd(&FDecompression);
  }
  size_t Compresser(const TBytes& AEntree, TBytes& ASortie) {
    deflateReset(&FCompression);
    return Passer(FCompression, deflate, Z_FINISH, AEntree.data(), AEntree.size(), ASortie);
  }
  size_t Decompresser(const Byte* AEntree, size_t ATaille, TBytes& ASortie) {
    inflateReset(&FDecompression);
    return Passer(FDecompression, inflate, Z_FINISH, AEntree, ATaille, ASortie);
  }

 private:
  // 0 when the stream does not end within ASortie.
  static size_t Passer(z_stream& AFlux, int (*AOperation)(z_streamp, int), int AFin, const Byte* AEntree, size_t ATaille,
                       TBytes& ASortie) {
    AFlux.next_in = const_cast<Byte*>(AEntree);
    AFlux.avail_in = static_cast<uInt>(ATaille);
    AFlux.next_out = ASortie.data();
    AFlux.avail_out = static_cast<uInt>(ASortie.size());
    return AOperation(&AFlux, AFin) == Z_STREAM_END ? AFlux.total_out : 0;
  }
  z_stream FCompression{};
  z_stream FDecompression{};
};

void ZlibCompresser(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TTramesBanc& T = Trames(Taille);
  TZlibBrut Zlib(T.Ordre.size());
  TBytes Sortie(compressBound(T.Ordre.size()));
  for (auto _ : AEtat) {
    const size_t N = Zlib.Compresser(T.Ordre, Sortie);
    if (N != T.Claire.size() - CTailleEnteteTrame) AEtat.SkipWithError("deflate");
    benchmark::DoNotOptimize(Sortie.data());
  }
  Finir(AEtat, Taille);
}

void ZlibDecompresser(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TTramesBanc& T = Trames(Taille);
  TZlibBrut Zlib(T.Ordre.size());
  TBytes Sortie(T.Ordre.size());
  for (auto _ : AEtat) {
    const size_t N = Zlib.Decompresser(T.Claire.data() + CTailleEnteteTrame, T.Claire.size() - CTailleEnteteTrame, Sortie);
    if (N != T.Ordre.size()) AEtat.SkipWithError("inflate");
    benchmark::DoNotOptimize(Sortie.data());
  }
  Finir(AEtat, Taille);
}

// Raw AES-128-CBC with PKCS#7 padding over what a ciphered frame ciphers: the clear frame to
// cipher, the ciphertext of the frame's block to decipher.
void Aes(benchmark::State& AEtat, bool AChiffrer) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TTramesBanc& T = Trames(Taille);
  const unsigned char Cle[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const Byte* Bloc = T.Chiffree.data() + CTailleEnteteTrame;
  TBytes Entree = AChiffrer ? T.Claire
                            : TBytes(Bloc + CTailleEnteteBlocChiffre, T.Chiffree.data() + T.Chiffree.size());
  const size_t Attendu = AChiffrer ? Entree.size() / 16 * 16 + 16 : T.Claire.size();
  // Deciphering the block's ciphertext needs its key: the frame's, made from the key text.
  TypeEmpreinteMD5 CleFrame;
  CalculerMD5(StringVersUtf8(CCle).data(), StringVersUtf8(CCle).size(), CleFrame);
  TBytes Sortie(Entree.size() + 32);
  EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
  for (auto _ : AEtat) {
    int A = 0, B = 0;
    EVP_CipherInit_ex(C, EVP_aes_128_cbc(), nullptr, AChiffrer ? Cle : CleFrame.data(), Bloc, AChiffrer ? 1 : 0);
    EVP_CipherUpdate(C, Sortie.data(), &A, Entree.data(), static_cast<int>(Entree.size()));
    const int Fin = EVP_CipherFinal_ex(C, Sortie.data() + A, &B);
    if (Fin != 1 || static_cast<size_t>(A + B) != Attendu) AEtat.SkipWithError("aes");
    benchmark::DoNotOptimize(Sortie.data());
  }
  EVP_CIPHER_CTX_free(C);
  Finir(AEtat, Taille);
}
void AesChiffrer(benchmark::State& AEtat) { Aes(AEtat, true); }
void AesDechiffrer(benchmark::State& AEtat) { Aes(AEtat, false); }

// The digest a ciphered block carries, over the clear frame.
void Md5(benchmark::State& AEtat) {
  const size_t Taille = static_cast<size_t>(AEtat.range(0));
  const TTramesBanc& T = Trames(Taille);
  TypeEmpreinteMD5 Empreinte;
  for (auto _ : AEtat) {
    CalculerMD5(T.Claire.data(), T.Claire.size(), Empreinte);
    benchmark::DoNotOptimize(Empreinte.data());
  }
  Finir(AEtat, Taille);
}

#define QV_TAILLES ->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)
BENCHMARK(EncoderClair) QV_TAILLES;
BENCHMARK(EncoderChiffre) QV_TAILLES;
BENCHMARK(DecoderClair) QV_TAILLES;
BENCHMARK(DecoderChiffre) QV_TAILLES;
BENCHMARK(ZlibCompresser) QV_TAILLES;
BENCHMARK(ZlibDecompresser) QV_TAILLES;
BENCHMARK(AesChiffrer) QV_TAILLES;
BENCHMARK(AesDechiffrer) QV_TAILLES;
BENCHMARK(Md5) QV_TAILLES;

// Keeps the throughput of every run beside the console output.
class TCollecteur : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& ARuns) override {
    ConsoleReporter::ReportRuns(ARuns);
    for (const Run& R : ARuns) {
      const auto It = R.counters.find("bytes_per_second");
      if (It != R.counters.end()) FDebits[R.benchmark_name()] = It->second.value / 1e6;
      FErreurs += R.error_occurred;
    }
  }
  std::map<std::string, double> FDebits;  // MB/s by run name
  int FErreurs = 0;                        // runs that found a wrong result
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
  qv::banc::LireModePetit(argc, argv);
  qv::banc::TArgumentsBenchmark Arguments;
  qv::banc::ArgumentsBenchmarkPetits(argc, argv, Arguments);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  qv::InitialiserCore();
  benchmark::Initialize(&argc, argv);
  qv::TCollecteur Collecteur;
  benchmark::RunSpecifiedBenchmarks(&Collecteur);
  if (Collecteur.FErreurs > 0) {
    std::fprintf(stderr, "bench_trames: %d runs found a wrong result\n", Collecteur.FErreurs);
    return 1;
  }
  auto& D = Collecteur.FDebits;
  std::printf("\nMB/s of order bytes     frames: enc clear  enc ciph  dec clear  dec ciph"
              "   raw: zlib-c  zlib-d  aes-c  aes-d    md5\n");
  for (const char* Taille : {"1024", "65536", "1048576"}) {
    auto V = [&](const char* ANom) { return D[std::string(ANom) + "/" + Taille]; };
    std::printf("%-30s %9.1f %9.1f %10.1f %9.1f %14.1f %7.1f %6.1f %6.1f %6.1f\n", Taille, V("EncoderClair"),
                V("EncoderChiffre"), V("DecoderClair"), V("DecoderChiffre"), V("ZlibCompresser"),
                V("ZlibDecompresser"), V("AesChiffrer"), V("AesDechiffrer"), V("Md5"));
  }
  std::printf("\nratio frame / raw          enc clear / zlib-c  enc ciph / (zlib-c then aes-c)"
              "  dec clear / zlib-d  dec ciph / (zlib-d then aes-d)  dec ciph / (zlib-d, aes-d, md5)\n");
  for (const char* Taille : {"1024", "65536", "1048576"}) {
    auto V = [&](const char* ANom) { return D[std::string(ANom) + "/" + Taille]; };
    std::printf("%-30s %15.2f %32.2f %19.2f %32.2f %32.2f\n", Taille, V("EncoderClair") / V("ZlibCompresser"),
                V("EncoderChiffre") / qv::EnSerie({V("ZlibCompresser"), V("AesChiffrer")}),
                V("DecoderClair") / V("ZlibDecompresser"),
                V("DecoderChiffre") / qv::EnSerie({V("ZlibDecompresser"), V("AesDechiffrer")}),
                V("DecoderChiffre") / qv::EnSerie({V("ZlibDecompresser"), V("AesDechiffrer"), V("Md5")}));
  }
  benchmark::Shutdown();
  return 0;
}
