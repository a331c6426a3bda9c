// The frames of the client/server protocol and their decoder. Frames follow one another on a
// socket with nothing between them. Integers are little-endian.
//
// Frame:
//
//   offset  size
//        0     1  Version   always 1
//        1     1  Format    0 or 1: clear body (1 written); 2: ciphered body
//        2     4  Taille    signed byte count n of the body, 0 to 209,715,200
//        6     n  body      clear: the order record compressed as one zlib stream (RFC 1950);
//                           ciphered: a ciphered block (ChiffreurClientServeur.h) whose clear
//                           text is a whole clear frame, header included
//
// Order record (the inflated body of a clear frame), at most 15 + 209,715,200 bytes:
//
//   offset  size
//        0     1  Mode            1; ignored when read
//        1     1  Reserve         0
//        2     4  CodeOrdre       order code (unsigned)
//        6     4  IdentConnexion  } TypeInfosEchange: the addressing of the order
//       10     1  Genre           }
//       11     4  TailleDonnees   byte count d of the data (unsigned)
//       15     d  data
//
// The decoder reads a frame only when it is whole: until the bytes announced by its header are
// all there, the header is only looked at and nothing is taken from the buffer. A size out of
// bounds is refused before anything is allocated, and inflation stops at the largest order
// record (no inflation bomb); a record may be inflated in steps (TDecompressionOrdre). A
// ciphered frame on a connection that has no reception key (clear, or marked ciphered with an
// empty key text), or whose block fails its checks, and a clear frame on a connection whose
// reception is ciphered, are dropped and counted, and decoding goes on with the next frame.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/base/ResourceString.h"
#include "services/BufferDynamique.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(STailleErronee, u"Taille erronée !")
QV_RESOURCESTRING(SVersionNonSupportee, u"Version %d non supportée")
QV_RESOURCESTRING(SFormatInconnu, u"Format %d inconnu")
QV_RESOURCESTRING(SExceptionDecodageOrdre, u"Exception (%s) pendant le décodége de l'ordre")
QV_RESOURCESTRING(SEchecCompression, u"Échec de la compression de l'ordre")
QV_RESOURCESTRING(SFluxCompresseTronque, u"Flux compressé tronqué")
QV_RESOURCESTRING(SFluxCompresseInvalide, u"Flux compressé invalide : %s")

constexpr Byte CVersionTrame = 1;
constexpr Byte CFormatTrameClair = 1;
constexpr Byte CFormatTrameChiffre = 2;
constexpr size_t CTailleEnteteTrame = 6;
constexpr size_t CTailleEnteteOrdre = 15;
// The largest body of a frame.
constexpr Cardinal CTailleMaxTrame = CTailleMaxOrdre;

// Raised by the decoding of a frame whose content is wrong (its message is reported).
class EExceptionTrame : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionTrame, Exception)
};

// One decoded order.
struct TypeOrdreDecode {
  Cardinal CodeOrdre = 0;
  TypeInfosEchange Infos;
  TBytes Donnees;
};

// How the body of a frame is deflated, by the size of its order record (deflateInit2's level,
// window bits and memory level). Records up to CTailleMaxOrdreStocke bytes, most orders, their
// answers and the notifications of one article's change, are stored (level 0): deflating them
// would save a few hundred bytes of a frame that fits one TCP segment either way, at about 150
// instructions a byte (level 1 included), more than the rest of a small order's round trip.
// Records up to CTailleMaxPetitOrdre bytes go through a small stream at level 1, whose reset
// between frames clears a 4 KB hash table instead of the default stream's 128 KB; larger ones
// at zlib's default level. All are plain zlib streams: an inflater reads them alike.
struct TypeReglageCompression {
  int Niveau;
  int BitsFenetre;
  int NiveauMemoire;
};
constexpr size_t CTailleMaxOrdreStocke = 1024;
constexpr size_t CTailleMaxPetitOrdre = 2048;
TypeReglageCompression ReglageCompression(size_t ATailleOrdre);

// The order record of an order.
TBytes ConstruireOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* ADonnees, size_t ATaille);
// The clear frame of an order record (compressed); raises EExceptionTrame when the compressor
// fails or the body would pass the largest size.
TBytes ConstruireTrameClaire(const TBytes& AOrdre);
// The same of the order record of AInfos and ACode whose data are AEntete's ATailleEntete bytes
// then ADonnees' ATaille: the bytes of ConstruireTrameClaire(ConstruireOrdre(...)) of the joined
// data, a stored record written straight into its frame.
TBytes ConstruireTrameClaire(const TypeInfosEchange& AInfos, Cardinal ACode, const void* AEntete, size_t ATailleEntete,
                             const void* ADonnees, size_t ATaille);
class TChiffreurClientServeur;

// The cipher of one key text, kept while the text stays the same: the frames sent under one
// session key make its key (a digest of the text) once rather than for every frame. The text
// held is wiped when another replaces it and when the holder goes.
class TChiffreurFlux {
 public:
  TChiffreurFlux() = default;
  TChiffreurFlux(const TChiffreurFlux&) = delete;
  TChiffreurFlux& operator=(const TChiffreurFlux&) = delete;
  ~TChiffreurFlux();
  TChiffreurClientServeur& Pour(StringView ACle);
  // The cipher of an entry of a cipher context, known by the entry's stored bytes: while they
  // stay the same, neither the key text is read nor the cipher made again.
  // EExceptionChiffrement when the entry has no key text.
  TChiffreurClientServeur& PourEntree(const TypeInfosFluxDonnees& AFlux, Integer AEntree);
  // The same, nil when the entry has no key text.
  TChiffreurClientServeur* PourEntreeSiCle(const TypeInfosFluxDonnees& AFlux, Integer AEntree);

 private:
  void Effacer();
  String FCle;
  // The stored bytes of the entry the cipher was made for (empty: made from a text).
  TBytes FEntree;
  std::unique_ptr<TChiffreurClientServeur> FChiffreur;
};

// The frame of format 2 carrying a clear frame ciphered with the key text.
TBytes ConstruireTrameChiffree(const TBytes& ATrameClaire, StringView ACle);
TBytes ConstruireTrameChiffree(const TBytes& ATrameClaire, TChiffreurClientServeur& AChiffreur);
// The same built into ATrame (its room reused); AEmpreinteClair: the clear frame's MD5 digest
// when the caller has it already.
void ConstruireTrameChiffree(const TBytes& ATrameClaire, TChiffreurClientServeur& AChiffreur, TBytes& ATrame,
                             const std::array<Byte, 16>* AEmpreinteClair);
// The frame to send to a peer from the clear frame, ciphered when the emission entry of its
// cipher context is (EExceptionChiffrement when that entry has no key text).
TBytes TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux);
// The same without copying a clear frame: the clear frame itself when the emission entry is
// clear, else the ciphered frame, built into AChiffree.
const TBytes& TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux, TBytes& AChiffree);
// The same with the cipher kept for the peer (a connection's own, for the frames sent to many
// connections, each under its own key), and the clear frame's MD5 digest when the caller has it.
const TBytes& TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux, TBytes& AChiffree,
                            TChiffreurFlux& AChiffreur, const std::array<Byte, 16>* AEmpreinteClair = nullptr);
// An order record read back (exposed for the tests and the benchmark); raises EExceptionTrame.
TypeOrdreDecode LireOrdre(const Byte* AOrdre, size_t ATaille);
// The inflated bytes of a zlib stream, at most ALimite of them; EExceptionTrame "Taille
// erronée !" past the limit, EExceptionTrame with zlib's text for a corrupt stream.
TBytes Decompresser(const Byte* ADonnees, size_t ATaille, size_t ALimite);

enum class TypeResultatDecodage {
  rdIncomplet,       // wait for more bytes
  rdOrdre,           // an order (code 0 without data: a ciphered frame dropped)
  rdErreurVersion,   // the buffer was emptied; FMessageErreur says why
  rdErreurFormat,    // idem
  rdErreurDecodage,  // idem
  rdDecompressionEnCours,  // the frame was taken; its record is still being inflated
};

// The inflation of one order record in steps, each producing a bounded count of bytes, so that a
// small frame inflating to a large record never holds the thread for long. It keeps the frame's
// bytes, and a zlib stream of its own once it is left for later (Detacher).
class TDecompressionOrdre {
 public:
  // The zlib stream is the ATaille bytes of ASource from ADebut.
  TDecompressionOrdre(TBytes ASource, size_t ADebut, size_t ATaille);
  ~TDecompressionOrdre();
  TDecompressionOrdre(const TDecompressionOrdre&) = delete;
  TDecompressionOrdre& operator=(const TDecompressionOrdre&) = delete;

  // Inflates at most ABudget more bytes; true once the record is whole. EExceptionTrame as
  // Decompresser (past the largest order record, corrupt or truncated stream).
  bool Avancer(size_t ABudget);
  // The order of the whole record, which it takes (called once, at the end); EExceptionTrame
  // when the record does not hold one.
  TypeOrdreDecode Ordre();
  // Lets go of the thread's shared zlib stream, the state copied into a stream of its own,
  // before the inflation is left for a later step.
  void Detacher();

  // The stream and its output (also serves Decompresser).
  class TInflation;

 private:
  TBytes FSource;
  std::unique_ptr<TInflation> FInflation;
};

// Decodes the next frame of a receive buffer with the reception entry of a cipher context.
// Errors empty the buffer and give the message to report; an out-of-memory failure empties it
// and is raised again. With AEnCours, a record that is not whole after ABudget inflated bytes is
// left there, detached, and rdDecompressionEnCours given: PoursuivreDecompression goes on.
// AChiffreur: the cipher kept for the peer's reception (nil: the thread's, which keeps only the
// last key used).
TypeResultatDecodage DecoderTrame(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AFlux, TypeOrdreDecode& AOrdre,
                                  String& AMessageErreur, bool& ATrameRejetee,
                                  std::unique_ptr<TDecompressionOrdre>* AEnCours = nullptr, size_t ABudget = 0,
                                  TChiffreurFlux* AChiffreur = nullptr);
// One more step of an inflation left by DecoderTrame: rdDecompressionEnCours while it goes on,
// rdOrdre and the order once whole, rdErreurDecodage and the message to report when it fails
// (the caller empties the connection's buffer); an out-of-memory failure is raised.
TypeResultatDecodage PoursuivreDecompression(TDecompressionOrdre& ADecompression, TypeOrdreDecode& AOrdre,
                                             String& AMessageErreur, size_t ABudget);

// Bytes in, orders out: what a socket loop feeds with the bytes it receives on one connection.
class TDecodeurTrames {
 public:
  TDecodeurTrames() : FBuffer(TRefBufferDynamique::Creer()) { FFlux.InitialiserClair(); }
  explicit TDecodeurTrames(TRefBufferDynamique ABuffer) : FBuffer(std::move(ABuffer)) { FFlux.InitialiserClair(); }

  void Ajouter(const void* AOctets, size_t ATaille) { FBuffer->Put(AOctets, ATaille); }
  // The next order, or rdIncomplet; an error empties the buffer (MessageErreur says why).
  TypeResultatDecodage Suivant(TypeOrdreDecode& AOrdre);

  TypeInfosFluxDonnees& Flux() { return FFlux; }
  TBufferDynamique& Buffer() { return *FBuffer; }
  const String& MessageErreur() const { return FMessageErreur; }
  // Ciphered frames dropped (no key, or a block that failed its checks), and frames refused.
  Cardinal NombreTramesRejetees() const { return FNombreTramesRejetees; }
  Cardinal NombreErreurs() const { return FNombreErreurs; }

 private:
  TRefBufferDynamique FBuffer;
  TypeInfosFluxDonnees FFlux;
  String FMessageErreur;
  Cardinal FNombreTramesRejetees = 0;
  Cardinal FNombreErreurs = 0;
};

}  // namespace qv
