// The parameters section of an older single base file, laid out by hand in the older forms of
// the blocks (nothing of it is ever written by the store): this product from 11 to below 12 in
// that version's order ("CFG", "KRT", "TPS", "LIBH", "ABS", "BRE", "EXP", "NOT", "IMP", "PROP",
// "IDN", "IET", "MON", the older names that such bases still wrote), and the timetabling product
// from 12 to below 20, whose bases list the blocks in the current order (the older orders are
// this product's), each block in the form its version and product read; the blocks whose form
// did not change are the store's own current bytes.
//
//   TParametresAnciensEssai P;                     // the values a test checks, the rest fixed
//   P.Version = {11, 5, 0, 0};
//   TBytes Section = OctetsParametresAnciens(P);
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/store/OctetsBloc.h"
#include "core/base/Chaines.h"
#include "core/base/Types.h"
#include "school/stored/people/NetParametresAnciensDor.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {

// "KRT" of this product from 11 to below 20: below 12 with its grid group (first day 2, places
// 3 then sequences 9 of the day, half-board end 7, the afternoon flag, 55 minutes a sequence);
// AFlag gives each week's flag (weeks 1 to 52).
inline TBytes OctetsBlocKRT(bool AAvant12, const std::function<bool(Integer)>& AFlag) {
  TOctetsBloc O;
  O.Nom(u"KRT");
  if (AAvant12) {
    O.B(true).C(2).Canari().C(99).C(3).C(9);
    for (Integer I = 0; I < 4; ++I) O.C(77);
    O.C(7).Canari();
  }
  for (Integer S = 1; S <= 52; ++S) O.Canari().B(AFlag(S)).Canari();
  if (AAvant12) O.B(true);
  O.Canari().C(0x0102).D(0.25).C(30).Chaine(u"/imports");
  for (Integer D = 0; D < 7; ++D) O.D(45000 + D);
  O.C(0b101).D(45100.5).C(0x0201).Canari();
  if (AAvant12) O.C(55);
  return O.Octets();
}

// What the fixtures check; every other value of the blocks is fixed here.
struct TParametresAnciensEssai {
  TypeProduitQuorvale Produit = PQV_VELTRAC;
  std::array<Byte, 4> Version = {11, 5, 0, 0};
  String NomBase = u"Collège Victor Hugo";
  Cardinal Identificateur = 4242;
  String AnneeScolaire = u"2009-2010";
  Double PremierJour = 40057, DernierJour = 40359;  // 1 September 2009, 30 June 2010
  std::array<Double, 6> Periodes = {40150, 40240, 40330, 40180, 40350, 40355};
  Double DebutNotation = 40060, FinNotation = 40340;
  // The timetabling group of "KRT" below 12 (OctetsBlocKRT), and the grid of "GRL" from 12.
  Cardinal PlacesParSequence = 3, SequencesParJour = 9;
  std::function<bool(Integer)> SemaineA = [](Integer S) { return S % 2 == 1; };
  // "IET", below 12: CP, EMail, Fax, TelScolarite, TelSecretariat, Academie, Nom, NomInfos,
  // AdresseHTTP, Numero, Departement, Ville, Adresse.
  std::array<String, 13> Etablissement = {u"69003",    u"ce.0690001a@ac-lyon.fr", u"0478000003", u"0478000001",
                                          u"0478000002", u"Lyon",  u"Collège Victor Hugo", u"",
                                          u"http://college.example", u"0690001A", u"69", u"Lyon",
                                          u"3 rue des Lilas"};
  String Contact = u"+32";  // the contact text: the telephone prefix
  Cardinal PlaceLibelle = 2;  // the place whose start time is set in "LIBL"
  Double HeureLibelle = 0.34375;  // 8 h 15
};

// The number of label records of each list: one more than the highest place of the grid the
// blocks before the labels give (Part of the grid object: its places per sequence and sequences).
inline Integer NombreLibellesAnciens(const TParametresAnciensEssai& P) {
  TParametresGrille G;
  G.InitialiserParDefaut();
  DonnerGroupeGrilleKRT(&G, P.PlacesParSequence, P.SequencesParJour, 7);
  return G.DernierePlaceJour() + 1;
}

namespace blocs_anciens {

// "PCF" of this product below 12: three options, the property block's two reserved dates, then
// the suspension, management, meals, services and disconnection groups.
inline void ConfigurationVltAvant12(TOctetsBloc& O) {
  O.Nom(u"CFG").B(true).B(false).B(true);
  O.D(39000).D(39001);
  O.Canari().D(40100).B(true).D(40110).D(40120).B(false).D(0).D(0).Canari();
  O.C(3).B(true).B(false).B(true);
  O.Canari().B(true).B(false).Canari();
  O.Canari();
  for (Integer I = 0; I < 11; ++I) O.B(I % 2 == 0);
  O.Canari();
  O.Canari().B(true).C(20).Canari();
}

// "PCF" of the timetabling product below 20: fields 2 to 7, then the printing alarm and its
// threshold.
inline void ConfigurationKRTAvant20(TOctetsBloc& O) {
  O.Nom(u"PCF").B(true).C(2).I(7).B(false).B(true).Chaine(u"Commentaire de la base");
  O.B(true).I(150);
}

// "ANNEE" below 12 ("TPS"): dates, periods, notation dates, name, worked days and half-days.
inline void AnneeAvant12(TOctetsBloc& O, const TParametresAnciensEssai& P) {
  O.Nom(u"TPS").D(P.PremierJour).D(P.DernierJour).Canari();
  for (Double D : P.Periodes) O.D(D);
  O.Canari().D(P.DebutNotation).D(P.FinNotation).Chaine(P.AnneeScolaire);
  O.Canari();
  for (Integer J = 0; J < 7; ++J) O.B(J < 5);
  O.Canari().Canari();
  for (Integer J = 0; J < 14; ++J) O.B(J < 10);  // each half-day of a worked day stored inverted
  O.Canari();
}

// "ANNEE" from 12, a base below 20 (the survey data of "DEP" between the fortnight flag and
// the periods).
inline void AnneeAvant20(TOctetsBloc& O, const TParametresAnciensEssai& P) {
  O.Nom(u"ANNEE").D(P.PremierJour).D(P.DernierJour).C(43).Canari();
  Int64 SemainesA = 0, SemainesB = 0;
  for (Integer S = 1; S <= 52; ++S) (P.SemaineA(S) ? SemainesA : SemainesB) |= Int64(1) << S;
  O.I64(SemainesA | SemainesB).I64(SemainesA).I64(SemainesB).Canari();
  for (Integer N = 1; N <= 4; ++N) O.I(0x10 * N);
  O.Canari().B(true);
  O.Canari().I(0).I(0).Canari().I(0);  // the survey: no half-day date, count 0
  O.Canari().Canari();
  for (Double D : P.Periodes) O.D(D);
  O.Canari().Canari().D(P.DebutNotation).Canari().D(P.FinNotation).Canari().Chaine(P.AnneeScolaire);
}

// "LIBL" of this product from 11 to below 20 ("LIBH"): two lists of 32-byte records, the time
// at byte 16 and the two flags at 24 and 25.
inline void LibellesVltAvant20(TOctetsBloc& O, const TParametresAnciensEssai& P) {
  O.Nom(u"LIBH");
  const Integer N = NombreLibellesAnciens(P);
  for (Integer Liste = 0; Liste < 2; ++Liste)
    for (Integer Place = 0; Place < N; ++Place) {
      TBytes R(32, 0);
      if (Liste == 0 && Place == static_cast<Integer>(P.PlaceLibelle)) {
        std::memcpy(R.data() + 16, &P.HeureLibelle, sizeof(Double));
        R[24] = 1;
      }
      O.Brut(R);
    }
}

// "LIBL" of the timetabling product below 16.0.2: the current layout with the seven dropped
// strings before the sequences.
inline void LibellesKRT(TOctetsBloc& O, const TParametresAnciensEssai& P, bool AAvant1602) {
  O.Nom(u"LIBL").Chaine(u"Sem. A").Chaine(u"Sem. B").Canari();
  const Integer N = static_cast<Integer>(P.PlacesParSequence * P.SequencesParJour);
  O.I(N);
  for (Integer Liste = 0; Liste < 2; ++Liste)
    for (Integer Place = 0; Place < N; ++Place)
      O.D(Liste == 0 && Place == static_cast<Integer>(P.PlaceLibelle) ? P.HeureLibelle : 0).B(Liste == 0).B(false);
  if (AAvant1602) {
    O.Canari();
    for (Integer I = 0; I < 7; ++I) O.Chaine(u"ancien");
  }
  O.Canari();
  for (Cardinal S = 0; S < P.SequencesParJour; ++S) O.Chaine(u"S" + IntToStr(Integer(S) + 1)).B(true).B(false);
  O.Canari();
}

// "ABS" below 21: fields 2 to 8.
inline void Absences(TOctetsBloc& O) {
  O.Nom(u"ABS").B(true).B(false).C(5).C(10).C(15).C(20).B(true).B(false).C(30).B(true);
}

// "BRE", "EXP": one form each.
inline void BrevetExport(TOctetsBloc& O) {
  O.Nom(u"BRE").C(1).Canari().C(2).C(3).Canari().B(true);
  O.Nom(u"EXP").C(2).B(true);
}

// "NOT": fields 2 to 7 below 12, 2 to 9 below 21.
inline void Notation(TOctetsBloc& O, bool AAvant12) {
  O.Nom(u"NOT").C(1).C(5).C(3).C(1).B(true).B(false);
  if (!AAvant12) {
    O.C(40);
    for (Integer A = 0; A < 7; ++A) O.Canari().C(100 + A).Canari();
  }
}

// "PTA" of the timetabling product below 20: its two timetable exports (below 16 each a raw
// record of 24 bytes: flag, changes, on save, every establishment, the hour, the fixed-hour
// flag, the period at 16), its two timetable backups and two archives (below 16 the archive's
// options one byte), then from 16.0.2 its two workspace exports with their partner.
inline void TachesAutoKRTAvant20(TOctetsBloc& O, bool AAvant16, bool ADepuis1602) {
  O.Nom(u"PTA");
  for (Integer CS = 0; CS < 2; ++CS) {
    if (AAvant16) {
      TBytes R(24, 0);
      R[0] = 1;
      R[4] = 30;
      const Double Periode = 0.5;
      std::memcpy(R.data() + 16, &Periode, sizeof(Double));
      O.Brut(R);
    } else {
      O.B(true).C(0).B(false).B(true).C(30).B(false).D(0.5);
    }
    O.Canari();
  }
  for (Integer CS = 0; CS < 2; ++CS) O.B(false).I(1).Chaine(u"").I(0).D(0).Canari();
  for (Integer CS = 0; CS < 2; ++CS) {
    O.B(false);
    if (AAvant16) O.Octet(0);
    else O.C(0);
    O.C(600).Chaine(u"").C(5).Canari();
  }
  if (ADepuis1602)
    for (Integer CS = 0; CS < 2; ++CS) O.B(false).C(0).B(false).B(false).C(0).B(false).D(1).C(0).Canari();
}

// "SIT" of the timetabling product below 16: no name, 40 raw bytes (the activation kind, the
// three pauses' flags and positions, the most changes for teachers and for students).
inline void SiteKRTAvant16(TOctetsBloc& O) {
  TBytes R(40, 0);
  R[0] = 1;
  R[4] = 1;
  R[8] = 3;
  R[32] = 2;
  R[36] = 4;
  O.Brut(R);
}

// "IMP": one form.
inline void Impression(TOctetsBloc& O) {
  O.Nom(u"IMP").B(true).B(false).C(50).Canari().B(true).C(0b11).C(0b100).Canari();
  O.Canari().B(false).C(0b1).C(0b10).Canari();
}

// "PROP" of this product below 20: ident, the older reserved record, the base's archiving and
// backup records, name, dates, card, drive.
inline void ProprieteVltAvant20(TOctetsBloc& O, const TParametresAnciensEssai& P, bool AAvant12) {
  O.Nom(u"PROP").C(P.Identificateur).C(7);
  O.Canari().B(false).B(false).B(false).C(0).C(0).C(0).C(0).C(0);
  for (Integer I = 0, N = AAvant12 ? 4 : 5; I < N; ++I) O.B(false);
  O.Canari().Canari();
  O.B(true).D(0.875).C(4).Chaine(u"").D(0).B(true).B(false).B(false).Canari();  // archiving, default folder
  O.B(true).I(2).Chaine(u"").I(1).D(0).Canari();                                  // backup, default folder
  O.Chaine(P.NomBase).D(40200.5).D(40201.5).Chaine(u"").I(3).Chaine(u"NTFS").C(0);
}

// "PROP" of the timetabling product below 20, its identity card and origin record from 16.0.2.
inline void ProprieteKRTAvant20(TOctetsBloc& O, bool ADepuis1602) {
  O.Nom(u"PROP").B(false).D(39000).D(39001);
  O.Brut(TBytes(28, 0)).Brut(TBytes(28, 0)).Canari();
  for (Integer Mode = 0; Mode < 2; ++Mode) {
    for (Integer I = 0; I < 9; ++I) O.B(false);
    O.C(0).C(0);
    for (Integer I = 0; I < 5; ++I) O.B(false);
  }
  O.Canari();
  O.B(false).C(0).C(0).C(0).C(0).C(0);
  for (Integer I = 0; I < 8; ++I) O.B(false);
  O.Chaine(u"index.html").Canari().D(0.5).D(40200.5).Canari().B(false).I64(0);
  if (ADepuis1602) {
    O.Chaine(u"").Canari();
    O.B(false).Chaine(u"").B(false).Chaine(u"").I(0).Chaine(u"").I(0).Canari();  // two entries, no count
  }
}

// "PID" below 20: the print-header layout (its dropped string and the contact text in this
// product's bases, the latter below 12), no logo in it; then logo 1, absent (this product only).
inline void Identite(TOctetsBloc& O, const TParametresAnciensEssai& P, bool AVlt, bool AAvant12) {
  O.Nom(AVlt ? u"IDN" : u"PID").B(false);
  if (AVlt) O.Chaine(u"ancien");
  O.C(10).C(20).B(true).B(true).B(false).B(true);
  for (Integer L = 0; L < 5; ++L) O.Chaine(L == 0 ? P.NomBase : String());
  for (Integer L = 0; L < 5; ++L) O.B(true);
  O.Chaine(u"Arial").Chaine(u"Times");
  for (Integer L = 0; L < 5; ++L) O.W(10);
  for (Integer L = 0; L < 5; ++L) O.W(0);
  for (Integer L = 0; L < 5; ++L) O.I(0);
  O.C(1);
  if (AVlt && AAvant12) O.Chaine(P.Contact);
  O.C(0);
  if (AVlt) O.C(0);
}

// "MON" of this product below 20: the flag, then each mode's password and its 24-byte rights.
inline void MonoposteVltAvant20(TOctetsBloc& O) {
  O.Nom(u"MON").B(false);
  for (Integer Mode = 0; Mode < 2; ++Mode) O.Brut(TBytes(28, 0)).Brut(TBytes(24, 0));
}

// "MON" current layout (the timetabling product's bases).
inline void Monoposte(TOctetsBloc& O) {
  O.Nom(u"MON").B(false).Brut(TBytes(28, 0)).Brut(TBytes(28, 0));
  for (Integer Mode = 0; Mode < 2; ++Mode) {
    for (Integer I = 0; I < 9; ++I) O.B(false);
    O.C(0).C(0).B(false).B(false).B(false);
  }
  O.Canari();
  for (Integer Mode = 0; Mode < 2; ++Mode) {
    for (Integer I = 0; I < 9; ++I) O.B(false);
    O.C(0).C(0);
    for (Integer I = 0; I < 5; ++I) O.B(false);
  }
}

// "GRL" below 20.0.0.0 (no absence place): AP's places and sequences, a plain grid.
inline void GrilleAvant20(TOctetsBloc& O, const TParametresAnciensEssai& P) {
  O.Nom(u"GRL").C(P.SequencesParJour).C(P.PlacesParSequence).D(0.5 / 24).C(2).Canari();
  for (Integer J = 0; J < 7; ++J) O.B(J < 5);
  O.Canari().B(false).Canari().B(true).B(false).C(10).C(12);
  for (Integer S = 0; S < 4; ++S) {
    O.C(10).C(12).C(100);
    for (Integer V = 0; V < 52 * 7; ++V) O.C(0);
    O.B(S == 0);
  }
  O.Canari();
  for (Integer J = 0; J < 7; ++J) O.B(J < 5);
  O.Canari().B(true).C(4).B(false).C(0).Canari();
  for (Integer D = 0; D < 14; ++D) O.B(false);
  O.Canari().B(false).Canari().B(true);
}

}  // namespace blocs_anciens

// The whole section for P's product and version.
inline TBytes OctetsParametresAnciens(const TParametresAnciensEssai& P) {
  using namespace blocs_anciens;
  TOctetsBloc O;
  if (P.Produit == PQV_VELTRAC && P.Version[0] == 11) {
    ConfigurationVltAvant12(O);
    O.Brut(OctetsBlocKRT(true, P.SemaineA));
    AnneeAvant12(O, P);
    LibellesVltAvant20(O, P);
    Absences(O);
    BrevetExport(O);
    Notation(O, true);
    Impression(O);
    ProprieteVltAvant20(O, P, true);
    Identite(O, P, true, true);
    O.Nom(u"IET");
    for (const String& T : P.Etablissement) O.Chaine(T);
    MonoposteVltAvant20(O);
  } else if (P.Produit == PQV_KRT && P.Version[0] >= 12 && P.Version[0] < 20) {
    const bool Avant16 = P.Version[0] < 16;
    const bool Depuis1602 = P.Version[0] > 16 || (P.Version[0] == 16 && (P.Version[1] > 0 || P.Version[2] >= 2));
    TBaseParametresDor Courants;
    Courants.Charger(PQV_KRT, std::vector<Byte>(P.Version.begin(), P.Version.end()));
    ProprieteKRTAvant20(O, Depuis1602);
    GrilleAvant20(O, P);
    AnneeAvant20(O, P);
    LibellesKRT(O, P, !Depuis1602);
    ConfigurationKRTAvant20(O);
    Monoposte(O);
    TachesAutoKRTAvant20(O, Avant16, Depuis1602);
    Identite(O, P, false, false);
    O.Nom(u"CTCT").Chaine(P.Contact);
    Impression(O);
    if (Avant16) SiteKRTAvant16(O);
    else O.Brut(Courants.Ecrire(u"SIT"));
    for (const char16_t* Bloc : {u"CALC", u"PGEP", u"PRV", u"RESS", u"STAT"}) O.Brut(Courants.Ecrire(Bloc));
    Absences(O);
    Notation(O, false);
    BrevetExport(O);
  } else {
    throw std::logic_error("no older parameters section for that product and version");
  }
  return O.Octets();
}

}  // namespace test
}  // namespace qv
