#include "net/Trame.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/systeme/ChiffrementChaine.h"
#include "core/base/OctetsLE.h"
#include "core/systeme/CryptographieMS.h"
#include "net/ChiffreurClientServeur.h"

namespace qv {
namespace {

TBytes Octets(const std::string& ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }

TBytes Trame(Cardinal ACode, const std::string& ADonnees, Integer AIdent = 7, TypeGenreEchange AGenre = GE_Unique) {
  return ConstruireTrameClaire(ConstruireOrdre({AIdent, AGenre}, ACode, ADonnees.data(), ADonnees.size()));
}

// A frame header followed by a body.
TBytes TrameBrute(Byte AVersion, Byte AFormat, Integer ATaille, const TBytes& ACorps = {}) {
  TBytes R(6);
  R[0] = AVersion;
  R[1] = AFormat;
  EcrireIntegerLE(R.data() + 2, ATaille);
  R.insert(R.end(), ACorps.begin(), ACorps.end());
  return R;
}

TEST(Trame, OctetsDeLaTrameEtDeLOrdre) {
  const TBytes T = Trame(0x70003, "abc", -2, GE_TousLoguesSauf);
  ASSERT_GE(T.size(), 6u);
  EXPECT_EQ(T[0], 1);
  EXPECT_EQ(T[1], 1);
  EXPECT_EQ(static_cast<size_t>(LireIntegerLE(T.data() + 2)), T.size() - 6);
  const TBytes Ordre = Decompresser(T.data() + 6, T.size() - 6, 1000);
  EXPECT_EQ(Ordre, (TBytes{1, 0, 0x03, 0x00, 0x07, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, GE_TousLoguesSauf, 3, 0, 0, 0, 'a', 'b', 'c'}));
}

// A fresh zlib stream of the record with the settings a frame uses for its size.
TBytes FluxNeuf(const TBytes& AOrdre) {
  const TypeReglageCompression R = ReglageCompression(AOrdre.size());
  z_stream Flux{};
  EXPECT_EQ(deflateInit2(&Flux, R.Niveau, Z_DEFLATED, R.BitsFenetre, R.NiveauMemoire, Z_DEFAULT_STRATEGY), Z_OK);
  TBytes Sortie(deflateBound(&Flux, AOrdre.size()));
  Flux.next_in = const_cast<Byte*>(AOrdre.data());
  Flux.avail_in = static_cast<uInt>(AOrdre.size());
  Flux.next_out = Sortie.data();
  Flux.avail_out = static_cast<uInt>(Sortie.size());
  EXPECT_EQ(deflate(&Flux, Z_FINISH), Z_STREAM_END);
  Sortie.resize(Flux.total_out);
  deflateEnd(&Flux);
  return Sortie;
}

// The streams kept from one frame to the next give the bytes of a new stream each time (a
// tiny record stored, a small record's through the small stream, a large one's at the default
// level, that of compress2), whatever came before, and a broken body does not spoil the next inflation.
TEST(Trame, CorpsIdentiqueAUnFluxNeuf) {
  std::string Gros(300000, 'x');
  for (size_t I = 0; I < Gros.size(); I += 7) Gros[I] = static_cast<char>(I * 31);
  const std::string Limite(CTailleMaxPetitOrdre - CTailleEnteteOrdre, 'l');
  const std::string LimiteStockee(CTailleMaxOrdreStocke - CTailleEnteteOrdre, 's');
  for (const std::string& Donnees : {std::string("abc"), Gros, std::string(), Limite, Limite + "m", LimiteStockee,
                                     LimiteStockee + "t", Gros.substr(0, 5000), std::string("abc")}) {
    const TBytes Ordre = ConstruireOrdre({7, GE_Unique}, 0x70003, Donnees.data(), Donnees.size());
    const TBytes Attendu = FluxNeuf(Ordre);
    const TBytes T = ConstruireTrameClaire(Ordre);
    EXPECT_EQ(TBytes(T.begin() + 6, T.end()), Attendu) << Donnees.size();
    // Stored: zlib's header, one stored block's head, the record, its Adler-32.
    if (Ordre.size() <= CTailleMaxOrdreStocke) {
      EXPECT_EQ(Attendu.size(), 2 + 5 + Ordre.size() + 4);
    }
    EXPECT_THROW(Decompresser(Attendu.data(), Attendu.size() / 2, Ordre.size()), EExceptionTrame);
    EXPECT_EQ(Decompresser(Attendu.data(), Attendu.size(), Ordre.size()), Ordre);
    // Every stream is read by any inflater: zlib's one-shot uncompress here.
    uLongf Taille = Ordre.size();
    TBytes Inflate(Ordre.size() + 1);
    ASSERT_EQ(uncompress(Inflate.data(), &Taille, Attendu.data(), Attendu.size()), Z_OK);
    Inflate.resize(Taille);
    EXPECT_EQ(Inflate, Ordre);
  }
  // A stored record of any length, the stream's shortest to its longest, and the first one
  // past them, which deflates.
  for (size_t Longueur = 0; Longueur <= CTailleMaxOrdreStocke + 1; ++Longueur) {
    TBytes Ordre(Longueur);
    for (size_t I = 0; I < Longueur; ++I) Ordre[I] = static_cast<Byte>(I * 131 + Longueur);
    const TBytes T = ConstruireTrameClaire(Ordre);
    ASSERT_EQ(TBytes(T.begin() + 6, T.end()), FluxNeuf(Ordre)) << Longueur;
    ASSERT_EQ(static_cast<size_t>(LireCardinalLE(T.data() + 2)), T.size() - 6);
  }
  // The large records keep zlib's default stream, that of compress2.
  const TBytes Ordre = ConstruireOrdre({7, GE_Unique}, 0x70003, Gros.data(), Gros.size());
  uLongf Taille = compressBound(Ordre.size());
  TBytes Compress2(Taille);
  ASSERT_EQ(compress2(Compress2.data(), &Taille, Ordre.data(), Ordre.size(), Z_DEFAULT_COMPRESSION), Z_OK);
  Compress2.resize(Taille);
  EXPECT_EQ(FluxNeuf(Ordre), Compress2);
}

TEST(Trame, DecoupeeEnPlusieursLecturesOuGroupeesDansUneSeule) {
  TBytes Flot = Trame(0x12, std::string(424, 'm'));
  const TBytes Deuxieme = Trame(0x3, "");
  const TBytes Troisieme = Trame(0x6, "hote", 9);
  Flot.insert(Flot.end(), Deuxieme.begin(), Deuxieme.end());
  Flot.insert(Flot.end(), Troisieme.begin(), Troisieme.end());

  // Byte by byte: each order comes out once its last byte has arrived, not before.
  TDecodeurTrames Decodeur;
  std::vector<TypeOrdreDecode> Lus;
  std::vector<size_t> Positions;
  for (size_t I = 0; I < Flot.size(); ++I) {
    Decodeur.Ajouter(&Flot[I], 1);
    TypeOrdreDecode Ordre;
    while (Decodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) {
      Lus.push_back(Ordre);
      Positions.push_back(I + 1);
    }
  }
  ASSERT_EQ(Lus.size(), 3u);
  EXPECT_EQ(Positions, (std::vector<size_t>{Flot.size() - Troisieme.size() - Deuxieme.size(), Flot.size() - Troisieme.size(),
                                            Flot.size()}));
  EXPECT_EQ(Lus[0].CodeOrdre, 0x12u);
  EXPECT_EQ(Lus[0].Donnees, Octets(std::string(424, 'm')));
  EXPECT_EQ(Lus[1].CodeOrdre, 0x3u);
  EXPECT_TRUE(Lus[1].Donnees.empty());
  EXPECT_EQ(Lus[2].Infos, (TypeInfosEchange{9, GE_Unique}));
  EXPECT_TRUE(Decodeur.Buffer().EstVide());

  // All in one read.
  TDecodeurTrames EnUneFois;
  EnUneFois.Ajouter(Flot.data(), Flot.size());
  TypeOrdreDecode Ordre;
  std::vector<Cardinal> Codes;
  while (EnUneFois.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) Codes.push_back(Ordre.CodeOrdre);
  EXPECT_EQ(Codes, (std::vector<Cardinal>{0x12, 0x3, 0x6}));
  EXPECT_EQ(EnUneFois.NombreTramesRejetees(), 0u);
}

TEST(Trame, EnTetesRefusesVidentLeBuffer) {
  struct TCas {
    TBytes Trame;
    TypeResultatDecodage Resultat;
    const char16_t* Message;
  };
  const TCas Cas[] = {
      {TrameBrute(2, 1, 0), TypeResultatDecodage::rdErreurVersion, u"Version 2 non supportée"},
      {TrameBrute(1, 3, 0), TypeResultatDecodage::rdErreurFormat, u"Format 3 inconnu"},
      {TrameBrute(1, 1, -1), TypeResultatDecodage::rdErreurDecodage,
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {TrameBrute(1, 1, 209715201), TypeResultatDecodage::rdErreurDecodage,
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {TrameBrute(1, 2, 209715201), TypeResultatDecodage::rdErreurDecodage,
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {TrameBrute(1, 0, 4, {1, 2, 3, 4}), TypeResultatDecodage::rdErreurDecodage, nullptr},  // not zlib
  };
  for (const TCas& C : Cas) {
    TDecodeurTrames Decodeur;
    TBytes Flot = C.Trame;
    const TBytes Suivante = Trame(0x3, "");
    Flot.insert(Flot.end(), Suivante.begin(), Suivante.end());
    Decodeur.Ajouter(Flot.data(), Flot.size());
    TypeOrdreDecode Ordre;
    EXPECT_EQ(Decodeur.Suivant(Ordre), C.Resultat);
    if (C.Message) {
      EXPECT_EQ(Decodeur.MessageErreur(), C.Message);
    }
    EXPECT_TRUE(Decodeur.Buffer().EstVide());
    EXPECT_EQ(Decodeur.NombreErreurs(), 1u);
    // The stream resumes with the next frame the peer sends.
    Decodeur.Ajouter(Suivante.data(), Suivante.size());
    EXPECT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
    EXPECT_EQ(Ordre.CodeOrdre, 0x3u);
  }

  // A size at the limit is a frame still to come, nothing allocated for it.
  TDecodeurTrames Decodeur;
  const TBytes Grande = TrameBrute(1, 1, 209715200);
  Decodeur.Ajouter(Grande.data(), Grande.size());
  TypeOrdreDecode Ordre;
  EXPECT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdIncomplet);
  EXPECT_EQ(Decodeur.Buffer().GetSize(), 6u);
}

// A frame made of a header and data gives the bytes of the frame of their joined record, stored
// or deflated, with either part empty.
TEST(Trame, TrameDEnTeteEtDeDonneesCommeDeLeurRecord) {
  TBytes Octets(3000);
  for (size_t I = 0; I < Octets.size(); ++I) Octets[I] = static_cast<Byte>(I * 7 + I / 5);
  const size_t Bord = CTailleMaxOrdreStocke - CTailleEnteteOrdre;
  for (const auto& [Entete, Donnees] : {std::pair<size_t, size_t>{0, 0}, {277, 0}, {0, 40}, {277, 600},
                                        {262, Bord - 262}, {262, Bord - 261}, {277, 2500}}) {
    const TBytes Attendu =
        ConstruireTrameClaire(ConstruireOrdre({-2, GE_TousLoguesSauf}, 0x70003, Octets.data(), Entete + Donnees));
    EXPECT_EQ(ConstruireTrameClaire({-2, GE_TousLoguesSauf}, 0x70003, Octets.data(), Entete, Octets.data() + Entete,
                                    Donnees),
              Attendu)
        << Entete << " " << Donnees;
  }
}

// One frame decoded from a clear reception; with a budget, a record not whole after it is left
// in EnCours.
struct TDecodage {
  TDecodage(const TBytes& ATrame, size_t ABudget) {
    TRefBufferDynamique Buffer = TRefBufferDynamique::Creer();
    Buffer->Put(ATrame.data(), ATrame.size());
    TypeInfosFluxDonnees Flux;
    Flux.InitialiserClair();
    Resultat = DecoderTrame(*Buffer, Flux, Lu, Message, Rejetee, ABudget ? &EnCours : nullptr, ABudget);
  }
  TypeResultatDecodage Resultat;
  TypeOrdreDecode Lu;
  String Message;
  bool Rejetee = false;
  std::unique_ptr<TDecompressionOrdre> EnCours;
};

// A body that is one stored block is read in place only when inflate would read the same record
// from it: every other body (a check that fails, bytes past the stream, another block type, a
// budget too short) gives what inflate gives, the record or the same error.
TEST(Trame, FluxStockeLuCommeParInflate) {
  const TBytes Ordre = ConstruireOrdre({7, GE_Unique}, 0x70003, "eleve", 5);
  const TBytes T = ConstruireTrameClaire(Ordre);
  const TBytes Stocke(T.begin() + 6, T.end());
  // The zlib header with its check bits made good for the two bytes' other bits.
  const auto EnTete = [](TBytes& ACorps, Byte AMethode, Byte ADrapeaux) {
    ACorps[0] = AMethode;
    ACorps[1] = static_cast<Byte>(ADrapeaux | (31 - ((AMethode << 8) | ADrapeaux) % 31));
  };
  const std::function<void(TBytes&)> Alterations[] = {
      [](TBytes&) {},
      [](TBytes& C) { C.back() ^= 1; },                           // Adler-32
      [](TBytes& C) { C[5] ^= 1; },                               // length's complement
      [](TBytes& C) { C.push_back(0); },                          // a byte past the stream
      [](TBytes& C) { C.pop_back(); },                            // truncated
      [](TBytes& C) { C[1] ^= 1; },                               // header's check bits
      [&](TBytes& C) { EnTete(C, 0x78, 0); },                     // another window
      [&](TBytes& C) { EnTete(C, 0x88, 0); },                     // a window too large
      [&](TBytes& C) { EnTete(C, 0x17, 0); },                     // not deflate
      [&](TBytes& C) { EnTete(C, 0x18, 0x20); },                  // a dictionary
      [](TBytes& C) { C[2] = 0x00; },                             // not the last block
      [](TBytes& C) { C[2] = 0x03; },                             // another block type
      [](TBytes& C) { C[2] = 0xF9; },                             // the byte's unused bits
      [](TBytes& C) { C[7 + 11] = 6; },                           // the record's data size
  };
  for (size_t I = 0; I < std::size(Alterations); ++I) {
    SCOPED_TRACE(I);
    TBytes Corps = Stocke;
    Alterations[I](Corps);
    TypeOrdreDecode Attendu;
    String MessageAttendu;
    try {
      const TBytes Record = Decompresser(Corps.data(), Corps.size(), CTailleEnteteOrdre + CTailleMaxOrdre);
      Attendu = LireOrdre(Record.data(), Record.size());
    } catch (const EExceptionTrame& E) {
      MessageAttendu = Texte(SExceptionDecodageOrdre, {E.Message()});
    }
    for (const size_t Budget : {size_t{0}, SIZE_MAX}) {
      TDecodage D(TrameBrute(1, 1, static_cast<Integer>(Corps.size()), Corps), Budget);
      EXPECT_FALSE(D.Rejetee);
      EXPECT_EQ(D.Resultat,
                MessageAttendu.empty() ? TypeResultatDecodage::rdOrdre : TypeResultatDecodage::rdErreurDecodage);
      EXPECT_EQ(D.Message, MessageAttendu);
      EXPECT_EQ(D.Lu.CodeOrdre, Attendu.CodeOrdre);
      EXPECT_EQ(D.Lu.Infos, Attendu.Infos);
      EXPECT_EQ(D.Lu.Donnees, Attendu.Donnees);
    }
  }
  // A budget shorter than the record leaves it inflating; one past it gives it at once.
  const size_t Longueur = Ordre.size();
  for (const size_t Budget : {Longueur - 1, Longueur + 1}) {
    TDecodage D(T, Budget);
    if (Budget < Longueur) {
      EXPECT_EQ(D.Resultat, TypeResultatDecodage::rdDecompressionEnCours);
      ASSERT_TRUE(D.EnCours);
      EXPECT_EQ(PoursuivreDecompression(*D.EnCours, D.Lu, D.Message, SIZE_MAX), TypeResultatDecodage::rdOrdre);
    } else {
      EXPECT_EQ(D.Resultat, TypeResultatDecodage::rdOrdre);
      EXPECT_FALSE(D.EnCours);
    }
    EXPECT_EQ(D.Lu.Donnees, TBytes(Ordre.begin() + CTailleEnteteOrdre, Ordre.end()));
  }
}

TEST(Trame, LInflationSArreteALaLimite) {
  // 1 MB of zeros compresses to about 1 KB; a limit below it stops the inflation.
  const TBytes Zeros(1 << 20);
  uLongf Taille = compressBound(Zeros.size());
  TBytes Compresse(Taille);
  ASSERT_EQ(compress2(Compresse.data(), &Taille, Zeros.data(), Zeros.size(), 9), Z_OK);
  Compresse.resize(Taille);
  EXPECT_EQ(Decompresser(Compresse.data(), Compresse.size(), Zeros.size()).size(), Zeros.size());
  try {
    Decompresser(Compresse.data(), Compresse.size(), Zeros.size() - 1);
    ADD_FAILURE() << "inflated past the limit";
  } catch (const EExceptionTrame& E) {
    EXPECT_EQ(E.Message(), u"Taille erronée !");
  }
  // A stream cut short, and an order record whose data size passes its bytes, are refused.
  EXPECT_THROW(Decompresser(Compresse.data(), Compresse.size() / 2, Zeros.size()), EExceptionTrame);
  TBytes Ordre = ConstruireOrdre({}, 1, "abc", 3);
  Ordre[11] = 4;
  EXPECT_THROW(LireOrdre(Ordre.data(), Ordre.size()), EExceptionTrame);
}

TEST(Trame, TramesChiffrees) {
  const String Cle = u"Xy7kLm2NpQ4rSt6UvW8xYz3AbC5dEf7GhJ9kMn2PqR4sTu6VwX8yZa3BcD5e";
  const TBytes Claire = Trame(0x70004, "réponse");
  // A clear frame of c bytes gives a block of ((c OR 15) + 1) + 40 bytes.
  const TBytes Chiffree = ConstruireTrameChiffree(Claire, Cle);
  EXPECT_EQ(Chiffree[1], 2);
  EXPECT_EQ(Chiffree.size(), 6 + ((Claire.size() | 15) + 1) + 40);

  TDecodeurTrames Decodeur;
  Decodeur.Flux().DefinirChiffre(Cle);
  EXPECT_EQ(TramePourFlux(Claire, Decodeur.Flux())[1], 2);
  Decodeur.Ajouter(Chiffree.data(), Chiffree.size());
  TypeOrdreDecode Ordre;
  ASSERT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
  EXPECT_EQ(Ordre.CodeOrdre, 0x70004u);
  EXPECT_EQ(Ordre.Donnees, Octets("réponse"));

  // Dropped and counted, the next frame decoded: a ciphered frame on a clear connection, a
  // block whose clear text does not match its digest, and a clear frame on a ciphered
  // connection (which its peer, ciphering everything, did not write).
  TBytes Alteree = ConstruireTrameChiffree(Claire, Cle);
  Alteree[6 + 16] ^= 1;  // the recorded digest
  TDecodeurTrames SansCle, AvecCle;
  AvecCle.Flux().DefinirChiffre(Cle);
  const struct {
    TDecodeurTrames* D;
    TBytes Rejetee, Suivante;
  } Cas[] = {{&SansCle, Chiffree, Trame(0x3, "")},
             {&Decodeur, Alteree, ConstruireTrameChiffree(Trame(0x3, ""), Cle)},
             {&AvecCle, Trame(0x3, "clair"), ConstruireTrameChiffree(Trame(0x3, ""), Cle)}};
  for (const auto& C : Cas) {
    C.D->Ajouter(C.Rejetee.data(), C.Rejetee.size());
    C.D->Ajouter(C.Suivante.data(), C.Suivante.size());
    ASSERT_EQ(C.D->Suivant(Ordre), TypeResultatDecodage::rdOrdre);
    EXPECT_EQ(Ordre.CodeOrdre, 0u);
    EXPECT_TRUE(Ordre.Donnees.empty());
    ASSERT_EQ(C.D->Suivant(Ordre), TypeResultatDecodage::rdOrdre);
    EXPECT_EQ(Ordre.CodeOrdre, 0x3u);
    EXPECT_EQ(C.D->NombreTramesRejetees(), 1u);
  }

  // A context marked ciphered without a key text has no key: its frames are dropped, and
  // nothing is sent under the digest of an empty text.
  TDecodeurTrames CleVide;
  CleVide.Flux().DefinirChiffre(u"");
  const TBytes SousCleVide = ConstruireTrameChiffree(Claire, u"");
  CleVide.Ajouter(SousCleVide.data(), SousCleVide.size());
  ASSERT_EQ(CleVide.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
  EXPECT_EQ(Ordre.CodeOrdre, 0u);
  EXPECT_EQ(CleVide.NombreTramesRejetees(), 1u);
  EXPECT_THROW(TramePourFlux(Claire, CleVide.Flux()), EExceptionChiffrement);

  // Recorded sizes that disagree with the bytes received are an error of the frame.
  TBytes Incoherente = ConstruireTrameChiffree(Claire, Cle);
  EcrireCardinalLE(Incoherente.data() + 6 + 36, 3);
  Decodeur.Ajouter(Incoherente.data(), Incoherente.size());
  EXPECT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdErreurDecodage);
  EXPECT_EQ(Decodeur.MessageErreur(), u"Exception (Échec de l'opération de chiffrement) pendant le décodége de l'ordre");
}

TEST(Trame, ChiffreurGardeParDestinataire) {
  // A connection's cipher is made once for its key and made again when the key changes (a new
  // session): each frame decodes under the key of the context it was built for.
  TChiffreurFlux Chiffreur;
  const TBytes Claire = Trame(0x70010, "");
  TChiffreurClientServeur* Premier = &Chiffreur.Pour(u"cle de la session 1");
  EXPECT_EQ(&Chiffreur.Pour(u"cle de la session 1"), Premier);
  // A frame sent to many connections comes with its clear frame's digest, taken once; one
  // buffer receives each ciphered copy in turn.
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5(Claire.data(), Claire.size(), Empreinte);
  TBytes Chiffree;
  for (const String& Cle : {String(u"cle de la session 1"), String(u"cle de la session 2"), String(u"cle de la session 1"),
                            String(u"cle de la session 1")}) {
    TDecodeurTrames Decodeur;
    Decodeur.Flux().DefinirChiffre(Cle);
    const TBytes& Envoyee = TramePourFlux(Claire, Decodeur.Flux(), Chiffree, Chiffreur, &Empreinte);
    EXPECT_EQ(&Envoyee, &Chiffree);
    Decodeur.Ajouter(Envoyee.data(), Envoyee.size());
    TypeOrdreDecode Ordre;
    ASSERT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
    EXPECT_EQ(Ordre.CodeOrdre, 0x70010u);
    EXPECT_EQ(Decodeur.NombreTramesRejetees(), 0u);
  }
  // A clear context gets the clear frame itself.
  TDecodeurTrames Clair;
  Clair.Flux().InitialiserClair();
  TBytes Inutile;
  EXPECT_EQ(&TramePourFlux(Claire, Clair.Flux(), Inutile, Chiffreur), &Claire);
  // A context marked ciphered without a key text is refused, whatever cipher is kept.
  TypeInfosFluxDonnees SansCle;
  SansCle.DefinirChiffre(u"");
  EXPECT_THROW(TramePourFlux(Claire, SansCle, Inutile, Chiffreur), EExceptionChiffrement);
}

TEST(Trame, ChiffreurDeReceptionGardeParConnexion) {
  // A connection's reception keeps its own cipher; a new session key on that connection makes
  // it again, and an entry without a key text gives none (the frame is rejected).
  const TBytes Claire = Trame(0x70011, "");
  TChiffreurFlux Reception;
  for (const char16_t* Cle : {u"cle de la session 1", u"cle de la session 2", u"cle de la session 1", u""}) {
    TypeInfosFluxDonnees Flux;
    Flux.DefinirChiffre(Cle);
    TRefBufferDynamique Buffer = TRefBufferDynamique::Creer();
    const TBytes Envoyee = ConstruireTrameChiffree(Claire, String(Cle).empty() ? u"autre" : Cle);
    Buffer->Put(Envoyee.data(), Envoyee.size());
    TypeOrdreDecode Ordre;
    String Message;
    bool Rejetee = false;
    ASSERT_EQ(DecoderTrame(*Buffer, Flux, Ordre, Message, Rejetee, nullptr, 0, &Reception), TypeResultatDecodage::rdOrdre);
    EXPECT_EQ(Rejetee, String(Cle).empty());
    EXPECT_EQ(Ordre.CodeOrdre, String(Cle).empty() ? 0u : 0x70011u);
  }
}

TEST(ChiffreurAES128, ChaqueVecteurDInitialisationNeSertQuUneFois) {
  // Drawn in bulk: past several refills of the reserve, no vector comes back.
  std::set<TypeVecteurAES128> Vus;
  for (int I = 0; I < 1000; ++I) EXPECT_TRUE(Vus.insert(TChiffreurAES128::GenererVecteurInitialisation()).second) << I;
}

TEST(ChiffreurClientServeur, BlocEtClesDIdentification) {
  TChiffreurClientServeur Chiffreur(u"clé");
  const std::string Seize = "0123456789ABCDEF";
  const TBytes Bloc = Chiffreur.Chiffrer(Seize.data(), Seize.size());
  ASSERT_EQ(Bloc.size(), 72u);
  EXPECT_EQ(LireCardinalLE(Bloc.data() + 32), 72u);
  EXPECT_EQ(LireCardinalLE(Bloc.data() + 36), 16u);
  EXPECT_EQ(TChiffreurClientServeur::TailleApresDechiffrement(Bloc.data(), Bloc.size()), 16u);
  std::string Clair(16, '\0');
  Chiffreur.Dechiffrer(Bloc.data(), Bloc.size(), Clair.data(), Clair.size());
  EXPECT_EQ(Clair, Seize);
  // A new vector for every block.
  EXPECT_NE(Chiffreur.Chiffrer(Seize.data(), Seize.size()), Bloc);
  EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(Bloc.data(), 39), EExceptionChiffrement);
  EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(Bloc.data(), 71), EExceptionChiffrement);
  TBytes Faux = Bloc;
  Faux[20] ^= 0x80;
  EXPECT_FALSE(Chiffreur.TryDechiffrer(Faux.data(), Faux.size(), Clair.data(), Clair.size()));
  EXPECT_THROW(Chiffreur.Dechiffrer(Faux.data(), Faux.size(), Clair.data(), Clair.size()), EExceptionChiffrement);
  // A smaller destination is left as it was by a refused block; one as large as the ciphertext
  // (32 bytes here, padding included) is deciphered into directly, and checked alike.
  Clair.assign(16, '-');
  EXPECT_FALSE(Chiffreur.TryDechiffrer(Faux.data(), Faux.size(), Clair.data(), Clair.size()));
  EXPECT_EQ(Clair, std::string(16, '-'));
  std::string Large(32, '\0');
  EXPECT_TRUE(Chiffreur.TryDechiffrer(Bloc.data(), Bloc.size(), Large.data(), Large.size()));
  EXPECT_EQ(Large.substr(0, 16), Seize);
  EXPECT_FALSE(Chiffreur.TryDechiffrer(Faux.data(), Faux.size(), Large.data(), Large.size()));
  TBytes Tronque = Bloc;
  Tronque[71] ^= 0x01;  // the padding no longer checks
  EXPECT_FALSE(Chiffreur.TryDechiffrer(Tronque.data(), Tronque.size(), Large.data(), Large.size()));

  // The credential forms key the cipher with the deciphered logins and passwords.
  TypeLoginCrypte Login, Etendu;
  TypeMotDePasseCrypte Mdp, MdpEtendu;
  ChiffrerChaine(u"DURAND", Login.FValeurCryptee.data(), 68);
  ChiffrerChaine(u"ENT-4521", Etendu.FValeurCryptee.data(), 68);
  ChiffrerChaine(u"Secret", Mdp.FValeurCryptee.data(), 28);
  ChiffrerChaine(u"", MdpEtendu.FValeurCryptee.data(), 28);
  EXPECT_EQ(TChiffreurClientServeur::CleIdentification(u"DURAND", u"ENT-4521"), u"\x02" u"DURAND\x1F" u"ENT-4521\x02");
  EXPECT_EQ(TChiffreurClientServeur::CleAuthentification(u"DURAND", u"Secret", u"ENT-4521", u""),
            u"\x02" u"DURAND\x1E" u"Secret\x1F" u"ENT-4521\x1E\x02");
  TChiffreurClientServeur ParIdentifiants(Login, Etendu);
  TChiffreurClientServeur ParTexte(TChiffreurClientServeur::CleIdentification(u"DURAND", u"ENT-4521"));
  const TBytes BlocIdent = ParIdentifiants.Chiffrer(Seize.data(), Seize.size());
  EXPECT_TRUE(ParTexte.TryDechiffrer(BlocIdent.data(), BlocIdent.size(), Clair.data(), Clair.size()));
  TChiffreurClientServeur ParMotsDePasse(Login, Mdp, Etendu, MdpEtendu);
  TChiffreurClientServeur ParTexteComplet(TChiffreurClientServeur::CleAuthentification(u"DURAND", u"Secret", u"ENT-4521", u""));
  const TBytes BlocAuth = ParMotsDePasse.Chiffrer(Seize.data(), Seize.size());
  EXPECT_TRUE(ParTexteComplet.TryDechiffrer(BlocAuth.data(), BlocAuth.size(), Clair.data(), Clair.size()));
  EXPECT_FALSE(ParTexte.TryDechiffrer(BlocAuth.data(), BlocAuth.size(), Clair.data(), Clair.size()));

  // The separators are a setting.
  DefinirSeparateursCleIdentification({u'[', u'/', u':'});
  EXPECT_EQ(TChiffreurClientServeur::CleIdentification(u"A", u"B"), u"[A/B[");
  DefinirSeparateursCleIdentification(CSeparateursCleIdentificationParDefaut);
}

}  // namespace
}  // namespace qv
