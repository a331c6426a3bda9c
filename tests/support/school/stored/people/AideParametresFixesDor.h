// Bytes of the older parameter layouts written by hand from their byte tables
// (NetParametresFixesDor.h): the fixed layout of this product's bases below 11 and the
// parameters of an older teacher-edition file after its header. Each value has its field; the
// writer puts it at its offset.
//
//   TParametresFixesEssai P;                 // version 10.5, sample values
//   P.Ville = "Lyon";
//   TBytes Octets = OctetsParametresFixes(P);
#pragma once

#include <array>
#include <cstring>
#include <string>

#include "tests/support/store/OctetsBloc.h"

namespace qv {
namespace test {

struct TParametresFixesEssai {
  std::array<Byte, 4> Version = {10, 5, 0, 0};
  Word Proprietaire = 12;
  Word Identificateur = 4321;
  Word EcartHaut = 3;
  Word EcartBas = 2;
  Word DemiJourneeBrute = 1;
  Word Etat9 = 7;
  Word CompteurMonoposte = 5;
  Word Monoposte = 0x0100;  // the whole word counts
  Word DrapeauDastrel = 1;
  Word PremierJourSemaine = 2;
  std::string NomBase = "Coll\xE8ge Jean Moulin";  // Windows-1252
  Double DateReservee1 = 11.5, DateReservee2 = 12.5;
  Double PremierJour = 39326, DernierJour = 39630, DebutNotation = 39330, FinNotation = 39620;
  std::array<Double, 6> FinsPeriodes = {39400, 39500, 39600, 39450, 39610, 39620};
  std::array<Byte, 14> DemiJours{};  // two a day
  std::array<Byte, 7> JoursOuvres = {1, 1, 1, 0, 1, 1, 0};
  std::string Nom = "College Jean Moulin", Adresse = "3 rue des Lilas", CP = "69003", Ville = "Lyon",
              Academie = "Lyon", Departement = "69", TelSecretariat = "0401", TelScolarite = "0402", Fax = "0403",
              Numero = "0690001A", EMail = "ce@college.fr", AdresseHTTP = "http://college.fr";
  Byte LongueurCP = 0;  // not 0: the CP's length byte as stored (a damaged one)
  Cardinal PlacesParSequence = 2, SequencesParJour = 4, DemiPension = 3;
  std::array<Byte, 52> Semaines{};  // the week flags
  std::array<std::string, 5> LignesEntete = {"Ligne 0", "Ligne 1", "Ligne 2", "T\xE9l. :", "Ligne 4"};
  std::string MotDePasse1Ancien;  // 16 bytes of the older cipher; empty: zeros
  std::string AnneeScolaire = "2007-2008";
  Byte LongueurAnnee = 0;  // not 0: the year name's length byte as stored
  Cardinal ModeleLettreAbsence = 31, DureeRetard = 10;
  std::string RepertoireImport = "/imports";
  Cardinal SeuilMaitrise = 9, SeuilAvis = 11;
  std::string RepertoireSauvegarde = " /sauvegardes ";
  std::string Logo = "LOGO";
  bool AvecFinal = true;
  Word NumeroCourrier = 44, DureeSequenceMinutes = 55;
  // Teacher edition: the quantities (154 Cardinals) and the content of "DASTREL" below 11.
  std::array<Cardinal, 154> Quantites{};
  Double DateDastrel = 39700;
};

inline void PlacerTexte(TBytes& AOctets, size_t ADecalage, size_t ACapacite, const std::string& ATexte, Byte ALongueur = 0) {
  const size_t N = std::min(ATexte.size(), ACapacite);
  AOctets[ADecalage] = ALongueur ? ALongueur : static_cast<Byte>(N);
  std::memcpy(AOctets.data() + ADecalage + 1, ATexte.data(), N);
}
template <class T>
void PlacerValeur(TBytes& AOctets, size_t ADecalage, T AValeur) {
  std::memcpy(AOctets.data() + ADecalage, &AValeur, sizeof(T));
}

// The 64-byte header of the older layouts.
inline TBytes EnteteParametresFixes(const TParametresFixesEssai& P) {
  TBytes H(64, 0);
  for (size_t I = 0; I < 4; ++I) H[2 * I] = P.Version[I];
  PlacerValeur<Word>(H, 8, P.Proprietaire);
  PlacerValeur<Word>(H, 10, P.Identificateur);
  PlacerValeur<Word>(H, 12, 1);
  PlacerValeur<Word>(H, 14, P.EcartHaut);
  PlacerValeur<Word>(H, 16, P.EcartBas);
  PlacerValeur<Word>(H, 20, 1);
  PlacerValeur<Word>(H, 22, P.Etat9);
  PlacerValeur<Word>(H, 28, 1);
  PlacerValeur<Word>(H, 30, 1);
  PlacerValeur<Word>(H, 32, 1);
  PlacerValeur<Word>(H, 34, P.DemiJourneeBrute);
  PlacerValeur<Word>(H, 36, P.CompteurMonoposte);
  PlacerValeur<Word>(H, 38, 1);
  PlacerValeur<Word>(H, 40, P.PremierJourSemaine);
  PlacerValeur<Word>(H, 42, P.DrapeauDastrel);
  PlacerValeur<Word>(H, 44, 1);
  PlacerValeur<Word>(H, 46, 1);
  PlacerValeur<Word>(H, 54, 1);
  PlacerValeur<Word>(H, 60, P.Monoposte);
  return H;
}

// The blocks after the header. ADastrel: an older teacher-edition file's (from its dates on;
// the header is the formatter's).
inline TBytes OctetsParametresFixes(const TParametresFixesEssai& P, bool ADastrel = false) {
  const bool Avant11 = P.Version[0] < 11;
  TOctetsBloc O;
  auto Brut = [&](size_t ATaille, auto ARemplir) {
    TBytes B(ATaille, 0);
    ARemplir(B);
    O.Brut(B);
  };
  auto Zeros = [&](size_t ATaille) { O.Brut(TBytes(ATaille, 0)); };
  if (!ADastrel) O.Brut(EnteteParametresFixes(P));
  if (P.Version[0] >= 9) Zeros(4);
  if (!ADastrel || Avant11) Brut(41, [&](TBytes& B) { PlacerTexte(B, 0, 40, P.NomBase); });
  O.D(P.DateReservee1).D(P.DateReservee2);
  O.D(P.PremierJour).D(P.DernierJour).D(P.DebutNotation).D(P.FinNotation);
  if (Avant11) {
    for (Double Fin : P.FinsPeriodes) O.D(Fin);
    for (Byte D : P.DemiJours) O.Octet(D);
  } else {
    O.Canari();
    for (Double Fin : P.FinsPeriodes) O.D(Fin);
    O.Canari().Canari();
    for (Byte D : P.DemiJours) O.B(D != 0);
    O.Canari();
  }
  Zeros(Avant11 ? 256 : 512);
  Brut(950, [&](TBytes& B) {
    PlacerTexte(B, 0, 255, P.Nom);
    PlacerTexte(B, 256, 255, P.Adresse);
    PlacerTexte(B, 512, 10, P.CP, P.LongueurCP);
    PlacerTexte(B, 523, 30, P.Ville);
    PlacerTexte(B, 554, 30, P.Academie);
    PlacerTexte(B, 585, 40, P.Departement);
    PlacerTexte(B, 626, 20, P.TelSecretariat);
    PlacerTexte(B, 647, 20, P.TelScolarite);
    PlacerTexte(B, 668, 20, P.Fax);
    PlacerTexte(B, 689, 8, P.Numero);
    PlacerTexte(B, 698, 50, P.EMail);
    PlacerTexte(B, 749, 200, P.AdresseHTTP);
  });
  Brut(20, [](TBytes& B) { B[0] = 0xA1; B[19] = 0xA2; });
  for (Byte J : P.JoursOuvres) O.Octet(J);
  Brut(88, [&](TBytes& B) {
    PlacerValeur(B, 4, P.PlacesParSequence);
    PlacerValeur(B, 8, P.SequencesParJour);
    PlacerValeur(B, 28, P.DemiPension);
    B[32] = 1;
    std::memcpy(B.data() + 33, P.Semaines.data(), 52);
  });
  // "LIBL": below 11 no name, N records of 24 bytes per list; from 11 up to 20 its name and
  // records of 32 bytes. N is one more than the grid's last place of the day.
  const size_t N = P.PlacesParSequence * P.SequencesParJour;
  if (P.Version[0] >= 20) {
    // The current "LIBL": the week labels, N places per list, a label per sequence.
    O.Nom(u"LIBL").Chaine(u"A").Chaine(u"B").Canari().I(static_cast<Integer>(N));
    for (Integer Liste = 0; Liste < 2; ++Liste)
      for (size_t Place = 0; Place < N; ++Place) O.D(0.3 + 0.01 * static_cast<Double>(Place)).B(true).B(false);
    O.Canari();
    for (Cardinal S = 0; S < P.SequencesParJour; ++S) O.Chaine(u"S").B(true).B(true);
    O.Canari();
  } else {
    if (!Avant11) O.Nom(u"LIBL");
    for (Integer Liste = 0; Liste < 2; ++Liste)
    for (size_t Place = 0; Place < N; ++Place)
      Brut(Avant11 ? 24 : 32, [&](TBytes& B) {
        PlacerValeur<Double>(B, Avant11 ? 8 : 16, 0.3 + 0.01 * static_cast<Double>(Place));
        B[Avant11 ? 16 : 24] = 1;
      });
  }
  Brut(624, [&](TBytes& B) {
    B[0] = 1;
    PlacerValeur<Cardinal>(B, 204, 90);
    PlacerValeur<Cardinal>(B, 208, 70);
    B[212] = 1;
    for (size_t L = 0; L < 5; ++L) PlacerTexte(B, 216 + 51 * L, 50, P.LignesEntete[L]);
    for (size_t L = 0; L < 5; ++L) B[471 + L] = 1;
    PlacerTexte(B, 476, 50, "Arial");
    PlacerTexte(B, 527, 50, "Times");
    for (size_t L = 0; L < 5; ++L) {
      PlacerValeur<Word>(B, 578 + 2 * L, static_cast<Word>(10 + L));
      PlacerValeur<Word>(B, 588 + 2 * L, 1);
      PlacerValeur<Integer>(B, 600 + 4 * L, 0x112233);
    }
    B[620] = 1;
  });
  for (Integer Mode = 0; Mode < 2; ++Mode) {
    Brut(16, [&](TBytes& B) {
      if (Mode == 0 && !P.MotDePasse1Ancien.empty())
        std::memcpy(B.data(), P.MotDePasse1Ancien.data(), std::min<size_t>(16, P.MotDePasse1Ancien.size()));
    });
    Brut(24, [&](TBytes& B) {
      B[0] = 1;
      PlacerValeur<Cardinal>(B, 12, 100 + static_cast<Cardinal>(Mode));
      B[21] = 1;
    });
  }
  if (Avant11) Brut(13, [&](TBytes& B) { PlacerTexte(B, 0, 12, P.AnneeScolaire, P.LongueurAnnee); });
  else O.Chaine(Utf8VersString(P.AnneeScolaire));
  Zeros(24);
  if (Avant11) Zeros(2);
  Brut(16, [](TBytes& B) { B[15] = 0xB7; });
  // The option groups: the services' defaults, the printing options, the import suspension.
  if (Avant11) {
    Brut(11, [](TBytes& B) { B[0] = 1; B[10] = 1; });
    if (!ADastrel) Brut(17, [](TBytes& B) { B[0] = 1; B[3] = 1; B[16] = 1; });
    Brut(19, [](TBytes& B) { B[2] = 1; B[14] = 1; B[17] = 1; });
    Brut(56, [](TBytes& B) {
      PlacerValeur<Double>(B, 0, 39999);
      B[32] = 1;
      PlacerValeur<Double>(B, 40, 0.25);
    });
  } else {
    O.Canari();
    for (Integer I = 0; I < 11; ++I) O.B(I == 0 || I == 10);
    O.Canari();
    O.Canari().B(true).C(0b1001).C(0).Canari();
    O.Canari().B(true).C(0b100).C(0b10).Canari();
    O.Canari().D(39999).B(false).D(0).D(0).B(true).D(0.25).D(0.5).Canari();
  }
  if (!ADastrel || Avant11) O.D(39601).D(39602);
  if (!ADastrel) O.D(1);
  else O.D(P.DateDastrel);
  Brut(16, [&](TBytes& B) { PlacerValeur(B, 0, P.ModeleLettreAbsence); });
  if (!ADastrel || Avant11) Zeros(7);
  O.C(P.DureeRetard);
  if (!ADastrel) {
    Brut(360, [&](TBytes& B) {
      B[0] = 2;
      PlacerValeur<Double>(B, 8, 0.5);
      PlacerValeur<Cardinal>(B, 16, 30);
      PlacerTexte(B, 20, 255, P.RepertoireImport);
      PlacerValeur<Double>(B, 280, 40000);
      PlacerValeur<Word>(B, 336, 0b101);
      PlacerValeur<Double>(B, 344, 40001.5);
      B[352] = 1;
    });
  }
  O.C(P.SeuilMaitrise).C(P.SeuilAvis);
  if (!ADastrel) {
    O.B(false).I(12).Chaine(Utf8VersString(P.RepertoireSauvegarde)).I(3).D(40002);
    O.Canari();
    O.B(false).D(0.5).C(8).Chaine(u"/archives").D(40003).B(true).B(false).B(true);
    O.Canari();
    Zeros(2 * 616);
  } else {
    for (Cardinal Q : P.Quantites) O.C(Q);
    if (Avant11) {
      Zeros(616);
      Brut(616, [](TBytes& B) { PlacerValeur<Cardinal>(B, 64, 77); });
    } else {
      if (P.Version[0] >= 12) O.Nom(u"DASTREL");
      O.Canari().I(0).I(0).B(true).D(39800).Canari();
    }
  }
  O.C(static_cast<Cardinal>(P.Logo.size())).Brut(TBytes(P.Logo.begin(), P.Logo.end()));
  if (P.AvecFinal)
    Brut(64, [&](TBytes& B) {
      B[0] = 1;
      PlacerValeur<Word>(B, 6, P.NumeroCourrier);
      B[8] = 1;
      PlacerValeur<Word>(B, 10, 250);
      PlacerValeur<Word>(B, 12, P.DureeSequenceMinutes);
      B[16] = 1;
      B[20] = 1;
      B[24] = 1;
    });
  return O.Octets();
}

}  // namespace test
}  // namespace qv
