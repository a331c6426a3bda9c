#include "net/Trame.h"

#include <openssl/crypto.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "core/base/AuFinal.h"
#include "core/base/OctetsLE.h"
#include "core/base/Unicode.h"
#include "net/ChiffreurClientServeur.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionTrame)

namespace {

// The window of the stored records' stream: the smallest zlib takes.
constexpr int CBitsFenetreStockage = 9;

// A deflate stream kept from one frame to the next with its settings, made on first use and
// reset between frames: zlib's state is then not allocated and freed for every frame, which made
// the allocator map and unmap it each time. A reset stream gives the same bytes as a new one.
class TCompresseurZlib {
 public:
  explicit TCompresseurZlib(const TypeReglageCompression& AReglage) : FReglage(AReglage) {}
  TCompresseurZlib(const TCompresseurZlib&) = delete;
  TCompresseurZlib& operator=(const TCompresseurZlib&) = delete;
  ~TCompresseurZlib() {
    if (FPret) deflateEnd(&FFlux);
  }
  // Nil when zlib cannot make or reset the stream.
  z_stream* Flux() {
    if (!FPret)
      FPret = deflateInit2(&FFlux, FReglage.Niveau, Z_DEFLATED, FReglage.BitsFenetre, FReglage.NiveauMemoire,
                           Z_DEFAULT_STRATEGY) == Z_OK;
    else if (deflateReset(&FFlux) != Z_OK)
      return nullptr;
    return FPret ? &FFlux : nullptr;
  }

 private:
  TypeReglageCompression FReglage;
  z_stream FFlux{};
  bool FPret = false;
};

// The streams of one thread: a deflate stream for small order records, one for the others
// (the stored ones are written without a stream), and an inflate stream.
struct TFluxZlib {
  TCompresseurZlib PetiteCompression{ReglageCompression(CTailleMaxOrdreStocke + 1)};
  TCompresseurZlib Compression{ReglageCompression(CTailleMaxPetitOrdre + 1)};
  z_stream Decompression{};
  bool DecompressionPrete = false;
  TFluxZlib() = default;
  TFluxZlib(const TFluxZlib&) = delete;
  TFluxZlib& operator=(const TFluxZlib&) = delete;
  ~TFluxZlib() {
    if (DecompressionPrete) inflateEnd(&Decompression);
  }
  z_stream* Compresseur(size_t ATailleOrdre) {
    return ATailleOrdre <= CTailleMaxPetitOrdre ? PetiteCompression.Flux() : Compression.Flux();
  }
  z_stream* Decompresseur() {
    if (!DecompressionPrete) DecompressionPrete = inflateInit(&Decompression) == Z_OK;
    else if (inflateReset(&Decompression) != Z_OK) return nullptr;
    return DecompressionPrete ? &Decompression : nullptr;
  }
};

TFluxZlib& FluxZlib() {
  thread_local TFluxZlib Flux;
  return Flux;
}

// The cipher of the last key text used on this thread: the frames of one connection all go
// under its session key.
TChiffreurFlux& ChiffreurDuFil() {
  thread_local TChiffreurFlux LChiffreur;
  return LChiffreur;
}

}  // namespace

TypeReglageCompression ReglageCompression(size_t ATailleOrdre) {
  // 15 and 8 are zlib's default window and memory level. The small stream's window (2 KB) holds
  // a whole small record, and its symbol buffer (1 << (4 + 6) = 1024) half of one at worst: one
  // or two blocks per frame.
  // A stored record uses neither: the smallest window and hash table keep its reset cheap.
  if (ATailleOrdre <= CTailleMaxOrdreStocke) return {0, CBitsFenetreStockage, 1};
  if (ATailleOrdre <= CTailleMaxPetitOrdre) return {1, 11, 4};
  return {Z_DEFAULT_COMPRESSION, 15, 8};
}

namespace {

// The head of an order record whose data are ATaille bytes.
void EcrireEnteteOrdre(Byte* ARecord, const TypeInfosEchange& AInfos, Cardinal ACode, size_t ATaille) {
  ARecord[0] = 1;
  ARecord[1] = 0;
  EcrireCardinalLE(ARecord + 2, ACode);
  AInfos.EcrireOctets(ARecord + 6);
  EcrireCardinalLE(ARecord + 11, static_cast<Cardinal>(ATaille));
}

}  // namespace

TBytes ConstruireOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* ADonnees, size_t ATaille) {
  if (ATaille > CTailleMaxOrdre) throw EExceptionTrame(Texte(STailleErronee));
  TBytes R(CTailleEnteteOrdre + ATaille);
  EcrireEnteteOrdre(R.data(), AInfos, ACode, ATaille);
  if (ATaille > 0) std::memcpy(R.data() + CTailleEnteteOrdre, ADonnees, ATaille);
  return R;
}

namespace {

// The zlib stream that deflate makes of a stored record (level 0, window and memory of
// ReglageCompression(0)), written without a stream: its two-byte header, one last stored block
// (its byte 1, its length and the length's complement, then the record), the record's Adler-32
// big-endian. A stream's reset alone (its trees cleared) cost more than the copy of such a record.
constexpr Byte COctetMethodeStockage = Z_DEFLATED | ((CBitsFenetreStockage - 8) << 4);
// Level 0 leaves the level bits at 0; the check bits make the header a multiple of 31.
constexpr Byte COctetDrapeauxStockage = 31 - (COctetMethodeStockage * 256) % 31;
constexpr size_t CSurcoutStockage = 2 + 5 + 4;

// The Adler-32 that ends a stored record's stream (zlib's, from its start value 1).
uint32_t AdlerStocke(const Byte* ARecord, size_t ATaille) {
  return static_cast<uint32_t>(adler32(1, ARecord, static_cast<uInt>(ATaille)));
}

// AEcrire writes the record's ATaille bytes where it is given.
template <class F>
TBytes TrameClaireStockee(size_t ATaille, F&& AEcrire) {
  TBytes R(CTailleEnteteTrame + CSurcoutStockage + ATaille);
  Byte* P = R.data() + CTailleEnteteTrame;
  P[0] = COctetMethodeStockage;
  P[1] = COctetDrapeauxStockage;
  P[2] = 1;
  P[3] = static_cast<Byte>(ATaille);
  P[4] = static_cast<Byte>(ATaille >> 8);
  P[5] = static_cast<Byte>(~P[3]);
  P[6] = static_cast<Byte>(~P[4]);
  AEcrire(P + 7);
  const uint32_t Adler = AdlerStocke(P + 7, ATaille);
  P[7 + ATaille] = static_cast<Byte>(Adler >> 24);
  P[8 + ATaille] = static_cast<Byte>(Adler >> 16);
  P[9 + ATaille] = static_cast<Byte>(Adler >> 8);
  P[10 + ATaille] = static_cast<Byte>(Adler);
  R[0] = CVersionTrame;
  R[1] = CFormatTrameClair;
  EcrireCardinalLE(R.data() + 2, static_cast<Cardinal>(CSurcoutStockage + ATaille));
  return R;
}

}  // namespace

TBytes ConstruireTrameClaire(const TBytes& AOrdre) {
  static_assert(CTailleMaxOrdreStocke <= 0xFFFF, "one stored block");
  if (AOrdre.size() <= CTailleMaxOrdreStocke)
    return TrameClaireStockee(AOrdre.size(), [&AOrdre](Byte* ARecord) {
      if (!AOrdre.empty()) std::memcpy(ARecord, AOrdre.data(), AOrdre.size());
    });
  uLongf Taille = compressBound(static_cast<uLong>(AOrdre.size()));
  TBytes R(CTailleEnteteTrame + Taille);
  z_stream* Flux = FluxZlib().Compresseur(AOrdre.size());
  if (!Flux) throw EExceptionTrame(Texte(SEchecCompression));
  // compressBound() leaves room for the whole stream: one call finishes it.
  Flux->next_in = const_cast<Byte*>(AOrdre.data());
  Flux->avail_in = static_cast<uInt>(AOrdre.size());
  Flux->next_out = R.data() + CTailleEnteteTrame;
  Flux->avail_out = static_cast<uInt>(Taille);
  if (deflate(Flux, Z_FINISH) != Z_STREAM_END) throw EExceptionTrame(Texte(SEchecCompression));
  Taille = Flux->total_out;
  if (Taille > CTailleMaxTrame) throw EExceptionTrame(Texte(STailleErronee));
  R.resize(CTailleEnteteTrame + Taille);
  R[0] = CVersionTrame;
  R[1] = CFormatTrameClair;
  EcrireCardinalLE(R.data() + 2, static_cast<Cardinal>(Taille));
  return R;
}

TBytes ConstruireTrameClaire(const TypeInfosEchange& AInfos, Cardinal ACode, const void* AEntete, size_t ATailleEntete,
                             const void* ADonnees, size_t ATaille) {
  const size_t TailleDonnees = ATailleEntete + ATaille;
  if (CTailleEnteteOrdre + TailleDonnees > CTailleMaxOrdreStocke) {
    TBytes Donnees(TailleDonnees);
    if (ATailleEntete > 0) std::memcpy(Donnees.data(), AEntete, ATailleEntete);
    if (ATaille > 0) std::memcpy(Donnees.data() + ATailleEntete, ADonnees, ATaille);
    return ConstruireTrameClaire(ConstruireOrdre(AInfos, ACode, Donnees.data(), Donnees.size()));
  }
  return TrameClaireStockee(CTailleEnteteOrdre + TailleDonnees, [&](Byte* ARecord) {
    EcrireEnteteOrdre(ARecord, AInfos, ACode, TailleDonnees);
    if (ATailleEntete > 0) std::memcpy(ARecord + CTailleEnteteOrdre, AEntete, ATailleEntete);
    if (ATaille > 0) std::memcpy(ARecord + CTailleEnteteOrdre + ATailleEntete, ADonnees, ATaille);
  });
}

TChiffreurFlux::~TChiffreurFlux() { Effacer(); }

void TChiffreurFlux::Effacer() {
  FChiffreur.reset();
  if (!FCle.empty()) OPENSSL_cleanse(FCle.data(), FCle.size() * sizeof(char16_t));
  FCle.clear();
  if (!FEntree.empty()) OPENSSL_cleanse(FEntree.data(), FEntree.size());
  FEntree.clear();
}

TChiffreurClientServeur& TChiffreurFlux::PourEntree(const TypeInfosFluxDonnees& AFlux, Integer AEntree) {
  TChiffreurClientServeur* Chiffreur = PourEntreeSiCle(AFlux, AEntree);
  if (!Chiffreur) throw EExceptionChiffrement();  // never sent under the digest of nothing
  return *Chiffreur;
}

TChiffreurClientServeur* TChiffreurFlux::PourEntreeSiCle(const TypeInfosFluxDonnees& AFlux, Integer AEntree) {
  const Byte* Entree = AFlux.Format.data() + TypeInfosFluxDonnees::TailleEntree * static_cast<size_t>(AEntree);
  if (FChiffreur && FEntree.size() == TypeInfosFluxDonnees::TailleEntree &&
      std::memcmp(FEntree.data(), Entree, TypeInfosFluxDonnees::TailleEntree) == 0)
    return FChiffreur.get();
  String Cle = AFlux.Cle(AEntree);
  const TAuFinal Effacement([&Cle] { OPENSSL_cleanse(Cle.data(), Cle.size() * sizeof(char16_t)); });
  if (Cle.empty()) return nullptr;
  TChiffreurClientServeur& Chiffreur = Pour(Cle);
  FEntree.assign(Entree, Entree + TypeInfosFluxDonnees::TailleEntree);
  return &Chiffreur;
}

TChiffreurClientServeur& TChiffreurFlux::Pour(StringView ACle) {
  if (!FChiffreur || FCle != ACle) {
    Effacer();
    FCle.assign(ACle);
    FChiffreur = std::make_unique<TChiffreurClientServeur>(ACle);
  }
  return *FChiffreur;
}

TBytes ConstruireTrameChiffree(const TBytes& ATrameClaire, StringView ACle) {
  return ConstruireTrameChiffree(ATrameClaire, ChiffreurDuFil().Pour(ACle));
}

TBytes ConstruireTrameChiffree(const TBytes& ATrameClaire, TChiffreurClientServeur& Chiffreur) {
  TBytes R;
  ConstruireTrameChiffree(ATrameClaire, Chiffreur, R, nullptr);
  return R;
}

void ConstruireTrameChiffree(const TBytes& ATrameClaire, TChiffreurClientServeur& Chiffreur, TBytes& ATrame,
                             const std::array<Byte, 16>* AEmpreinteClair) {
  const size_t TailleBloc = TChiffreurClientServeur::TailleApresChiffrement(ATrameClaire.size());
  if (TailleBloc > CTailleMaxTrame) throw EExceptionTrame(Texte(STailleErronee));
  ATrame.resize(CTailleEnteteTrame + TailleBloc);
  ATrame[0] = CVersionTrame;
  ATrame[1] = CFormatTrameChiffre;
  EcrireCardinalLE(ATrame.data() + 2, static_cast<Cardinal>(TailleBloc));
  Chiffreur.Chiffrer(ATrameClaire.data(), ATrameClaire.size(), ATrame.data() + CTailleEnteteTrame, TailleBloc,
                     AEmpreinteClair);
}

const TBytes& TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux, TBytes& AChiffree,
                            TChiffreurFlux& AChiffreur, const std::array<Byte, 16>* AEmpreinteClair) {
  if (!AFlux.EstChiffre(CFluxEmission)) return ATrameClaire;
  ConstruireTrameChiffree(ATrameClaire, AChiffreur.PourEntree(AFlux, CFluxEmission), AChiffree, AEmpreinteClair);
  return AChiffree;
}

const TBytes& TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux, TBytes& AChiffree) {
  return TramePourFlux(ATrameClaire, AFlux, AChiffree, ChiffreurDuFil());
}

TBytes TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux) {
  TBytes Chiffree;
  return TramePourFlux(ATrameClaire, AFlux, Chiffree);
}

namespace {

// The order of a record without its data; the size of its data, checked against the record's.
TypeOrdreDecode LireEnteteOrdre(const Byte* AOrdre, size_t ATaille, size_t& ATailleDonnees) {
  if (ATaille < CTailleEnteteOrdre) throw EExceptionTrame(Texte(STailleErronee));
  TypeOrdreDecode R;
  R.CodeOrdre = LireCardinalLE(AOrdre + 2);
  R.Infos.LireOctets(AOrdre + 6);
  ATailleDonnees = LireCardinalLE(AOrdre + 11);
  if (ATailleDonnees > ATaille - CTailleEnteteOrdre) throw EExceptionTrame(Texte(STailleErronee));
  return R;
}

// The order of a record held in a buffer it takes: the data are moved to the buffer's head
// rather than copied into a new one.
TypeOrdreDecode LireOrdre(TBytes&& AOrdre) {
  size_t TailleDonnees = 0;
  TypeOrdreDecode R = LireEnteteOrdre(AOrdre.data(), AOrdre.size(), TailleDonnees);
  if (TailleDonnees > 0) std::memmove(AOrdre.data(), AOrdre.data() + CTailleEnteteOrdre, TailleDonnees);
  AOrdre.resize(TailleDonnees);
  R.Donnees = std::move(AOrdre);
  return R;
}

}  // namespace

TypeOrdreDecode LireOrdre(const Byte* AOrdre, size_t ATaille) {
  size_t TailleDonnees = 0;
  TypeOrdreDecode R = LireEnteteOrdre(AOrdre, ATaille, TailleDonnees);
  R.Donnees.assign(AOrdre + CTailleEnteteOrdre, AOrdre + CTailleEnteteOrdre + TailleDonnees);
  return R;
}

// A zlib stream being inflated into a growing buffer, at most ALimite bytes. It works on the
// thread's shared stream until Detacher gives it one of its own.
class TDecompressionOrdre::TInflation {
 public:
  TInflation(const Byte* ADonnees, size_t ATaille, size_t ALimite) : FLimite(ALimite), FPlafond(ALimite + 1) {
    FFlux = FluxZlib().Decompresseur();
    if (!FFlux) throw EExceptionTrame(Texte(SFluxCompresseInvalide, {u"inflateInit"}));
    FFlux->next_in = const_cast<Byte*>(ADonnees);
    FFlux->avail_in = static_cast<uInt>(ATaille);
    // Grown by doubling: a first size near the stream's keeps the zero-filling small (a stored
    // stream is its record and 11 bytes).
    FResultat.resize(std::min<size_t>(FPlafond, std::max<size_t>(4 * ATaille, 256)));
  }
  ~TInflation() {
    if (FPropre) inflateEnd(FPropre.get());
  }
  TInflation(const TInflation&) = delete;
  TInflation& operator=(const TInflation&) = delete;

  // At most ABudget more bytes; true once the stream has ended.
  bool Avancer(size_t ABudget) {
    // One byte past the limit tells a stream that inflates beyond it.
    const size_t Fin = ABudget >= FPlafond - FProduit ? FPlafond : FProduit + ABudget;
    for (;;) {
      if (FProduit >= Fin) return false;
      if (FProduit == FResultat.size()) FResultat.resize(std::min(FPlafond, FResultat.size() * 2));
      FFlux->next_out = FResultat.data() + FProduit;
      FFlux->avail_out = static_cast<uInt>(std::min<size_t>(std::min(FResultat.size(), Fin) - FProduit, UINT32_MAX));
      const uInt Avant = FFlux->avail_out;
      const int Code = inflate(FFlux, Z_NO_FLUSH);
      FProduit += Avant - FFlux->avail_out;
      if (FProduit > FLimite) throw EExceptionTrame(Texte(STailleErronee));
      if (Code == Z_STREAM_END) {
        FResultat.resize(FProduit);
        return true;
      }
      if (Code == Z_BUF_ERROR && FFlux->avail_in == 0) throw EExceptionTrame(Texte(SFluxCompresseTronque));
      if (Code != Z_OK && Code != Z_BUF_ERROR)
        throw EExceptionTrame(Texte(SFluxCompresseInvalide, {Utf8VersString(FFlux->msg ? FFlux->msg : "")}));
    }
  }

  void Detacher() {
    if (FPropre) return;
    auto Propre = std::make_unique<z_stream>();
    if (inflateCopy(Propre.get(), FFlux) != Z_OK) throw std::bad_alloc();
    FPropre = std::move(Propre);
    FFlux = FPropre.get();
  }

  TBytes FResultat;

 private:
  size_t FLimite, FPlafond;
  size_t FProduit = 0;
  z_stream* FFlux = nullptr;
  std::unique_ptr<z_stream> FPropre;
};

TDecompressionOrdre::TDecompressionOrdre(TBytes ASource, size_t ADebut, size_t ATaille)
    : FSource(std::move(ASource)),
      FInflation(
          std::make_unique<TInflation>(FSource.data() + ADebut, ATaille, CTailleEnteteOrdre + CTailleMaxOrdre)) {}

TDecompressionOrdre::~TDecompressionOrdre() = default;

bool TDecompressionOrdre::Avancer(size_t ABudget) { return FInflation->Avancer(ABudget); }

TypeOrdreDecode TDecompressionOrdre::Ordre() { return LireOrdre(std::move(FInflation->FResultat)); }

void TDecompressionOrdre::Detacher() { FInflation->Detacher(); }

TBytes Decompresser(const Byte* ADonnees, size_t ATaille, size_t ALimite) {
  TDecompressionOrdre::TInflation Inflation(ADonnees, ATaille, ALimite);
  Inflation.Avancer(SIZE_MAX);
  return std::move(Inflation.FResultat);
}

namespace {

String MessageDecodage(const Exception& E) { return Texte(SExceptionDecodageOrdre, {E.Message()}); }

// The record of a body that is a zlib stream of one last stored block ending with the body (as
// TrameClaireStockee writes it), read in place when every check inflate makes of such a stream
// passes: the header (method, window, check bits, no dictionary), the block's type, its length
// against the complement, the record within ALimite and inflated whole under ABudget, and the
// Adler-32 of the record. Nil for any other body, left to inflate, which gives the same record or
// reports its fault.
const Byte* RecordStocke(const Byte* ACorps, size_t ATaille, size_t ALimite, size_t ABudget, size_t& ATailleRecord) {
  if (ATaille < CSurcoutStockage) return nullptr;
  const Cardinal Methode = ACorps[0], Drapeaux = ACorps[1];
  if ((Methode & 0x0F) != Z_DEFLATED || (Methode >> 4) > 7 || ((Methode << 8) | Drapeaux) % 31 != 0 ||
      (Drapeaux & 0x20) != 0 || (ACorps[2] & 0x07) != 1)
    return nullptr;
  const size_t Longueur = ACorps[3] | (static_cast<size_t>(ACorps[4]) << 8);
  const size_t Complement = ACorps[5] | (static_cast<size_t>(ACorps[6]) << 8);
  if ((Longueur ^ Complement) != 0xFFFF || ATaille != CSurcoutStockage + Longueur || Longueur > ALimite ||
      Longueur >= ABudget)
    return nullptr;
  const Byte* Record = ACorps + 7;
  const Byte* Fin = Record + Longueur;
  const uint32_t Adler = (static_cast<uint32_t>(Fin[0]) << 24) | (static_cast<uint32_t>(Fin[1]) << 16) |
                         (static_cast<uint32_t>(Fin[2]) << 8) | Fin[3];
  if (AdlerStocke(Record, Longueur) != Adler) return nullptr;
  ATailleRecord = Longueur;
  return Record;
}

}  // namespace

TypeResultatDecodage PoursuivreDecompression(TDecompressionOrdre& ADecompression, TypeOrdreDecode& AOrdre,
                                             String& AMessageErreur, size_t ABudget) {
  AOrdre = TypeOrdreDecode{};
  try {
    if (!ADecompression.Avancer(ABudget)) return TypeResultatDecodage::rdDecompressionEnCours;
    AOrdre = ADecompression.Ordre();
    return TypeResultatDecodage::rdOrdre;
  } catch (const Exception& E) {
    AOrdre = TypeOrdreDecode{};
    AMessageErreur = MessageDecodage(E);
    return TypeResultatDecodage::rdErreurDecodage;
  }
}

TypeResultatDecodage DecoderTrame(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AFlux, TypeOrdreDecode& AOrdre,
                                  String& AMessageErreur, bool& ATrameRejetee,
                                  std::unique_ptr<TDecompressionOrdre>* AEnCours, size_t ABudget, TChiffreurFlux* AChiffreur) {
  // The record inflated at once, or as far as the budget goes and left in AEnCours.
  const auto Inflater = [&](TBytes ASource, size_t ADebut, size_t ATaille) {
    size_t TailleRecord = 0;
    if (const Byte* Record = RecordStocke(ASource.data() + ADebut, ATaille, CTailleEnteteOrdre + CTailleMaxOrdre,
                                          AEnCours ? ABudget : SIZE_MAX, TailleRecord)) {
      AOrdre = LireOrdre(Record, TailleRecord);
      return TypeResultatDecodage::rdOrdre;
    }
    auto Decompression = std::make_unique<TDecompressionOrdre>(std::move(ASource), ADebut, ATaille);
    if (Decompression->Avancer(AEnCours ? ABudget : SIZE_MAX)) {
      AOrdre = Decompression->Ordre();
      return TypeResultatDecodage::rdOrdre;
    }
    Decompression->Detacher();
    *AEnCours = std::move(Decompression);
    return TypeResultatDecodage::rdDecompressionEnCours;
  };
  ATrameRejetee = false;
  AOrdre = TypeOrdreDecode{};
  try {
    // The header is only looked at: nothing is taken from the buffer before the whole frame is
    // there, so that a frame arriving a byte at a time costs the same work per byte.
    Byte Entete[CTailleEnteteTrame];
    const size_t Recus = std::min(ABuffer.GetSize(), CTailleEnteteTrame);
    if (Recus == 0) return TypeResultatDecodage::rdIncomplet;
    ABuffer.Lire(Entete, Recus);
    if (Entete[0] != CVersionTrame) {
      ABuffer.Clear();
      AMessageErreur = Texte(SVersionNonSupportee, {Entete[0]});
      return TypeResultatDecodage::rdErreurVersion;
    }
    if (Recus < 2) return TypeResultatDecodage::rdIncomplet;
    const Byte FormatTrame = Entete[1];
    if (FormatTrame > CFormatTrameChiffre) {
      ABuffer.Clear();
      AMessageErreur = Texte(SFormatInconnu, {FormatTrame});
      return TypeResultatDecodage::rdErreurFormat;
    }
    if (Recus < CTailleEnteteTrame) return TypeResultatDecodage::rdIncomplet;
    const Integer Taille = LireIntegerLE(Entete + 2);
    if (Taille < 0 || static_cast<Cardinal>(Taille) > CTailleMaxTrame) throw EExceptionTrame(Texte(STailleErronee));
    if (ABuffer.GetSize() - CTailleEnteteTrame < static_cast<size_t>(Taille)) return TypeResultatDecodage::rdIncomplet;
    ABuffer.Sauter(CTailleEnteteTrame);
    TBytes Corps(static_cast<size_t>(Taille));
    ABuffer.Get(Corps.data(), Corps.size());

    if (FormatTrame != CFormatTrameChiffre) {
      // Once the reception is ciphered, the peer's frames are ciphered: a clear one was not
      // written by it and is dropped, as an undecipherable one is.
      if (AFlux.EstChiffre(CFluxReception)) {
        ATrameRejetee = true;
        return TypeResultatDecodage::rdOrdre;
      }
      const size_t TailleCorps = Corps.size();
      return Inflater(std::move(Corps), 0, TailleCorps);
    }
    // No key: the reception is clear, or marked ciphered without a key text (whose key, the
    // digest of nothing, anyone could use). The cipher is made again only when the entry
    // changes.
    TChiffreurClientServeur* const Chiffreur =
        AFlux.EstChiffre(CFluxReception)
            ? (AChiffreur ? *AChiffreur : ChiffreurDuFil()).PourEntreeSiCle(AFlux, CFluxReception)
            : nullptr;
    if (!Chiffreur) {
      ATrameRejetee = true;
      return TypeResultatDecodage::rdOrdre;
    }
    const size_t TailleClaire = TChiffreurClientServeur::TailleApresDechiffrement(Corps.data(), Corps.size());
    TBytes TrameClaire(Corps.size() - CTailleEnteteBlocChiffre);  // deciphered in place, padding included
    if (!Chiffreur->TryDechiffrer(Corps.data(), Corps.size(), TrameClaire.data(), TrameClaire.size())) {
      ATrameRejetee = true;
      return TypeResultatDecodage::rdOrdre;
    }
    if (TailleClaire < CTailleEnteteTrame) throw EExceptionTrame(Texte(STailleErronee));
    const Integer TailleCorps = LireIntegerLE(TrameClaire.data() + 2);
    if (TailleCorps < 0 || static_cast<size_t>(TailleCorps) > TailleClaire - CTailleEnteteTrame)
      throw EExceptionTrame(Texte(STailleErronee));
    return Inflater(std::move(TrameClaire), CTailleEnteteTrame, static_cast<size_t>(TailleCorps));
  } catch (const std::bad_alloc&) {
    ABuffer.Clear();
    throw;
  } catch (const Exception& E) {
    ABuffer.Clear();
    AOrdre = TypeOrdreDecode{};
    AMessageErreur = MessageDecodage(E);
    return TypeResultatDecodage::rdErreurDecodage;
  }
}

TypeResultatDecodage TDecodeurTrames::Suivant(TypeOrdreDecode& AOrdre) {
  bool Rejetee = false;
  const TypeResultatDecodage R = DecoderTrame(*FBuffer, FFlux, AOrdre, FMessageErreur, Rejetee);
  if (Rejetee) ++FNombreTramesRejetees;
  if (R != TypeResultatDecodage::rdOrdre && R != TypeResultatDecodage::rdIncomplet) {
    ++FNombreTramesRejetees;
    ++FNombreErreurs;
  }
  return R;
}

}  // namespace qv
