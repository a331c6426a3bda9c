#include "core/objets/Duree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/serial/FormateurDuree.h"

namespace qv {
namespace {

constexpr Double Nan = std::numeric_limits<Double>::quiet_NaN();
constexpr Double Infini = std::numeric_limits<Double>::infinity();

TypeDuree Minutes(Integer AMinutes) { return TypeDuree::CreerDepuisUnites(MinsPerDay, AMinutes); }

// The duration read, or the message of the failure.
struct TLecture {
  TypeDuree FDuree;
  String FMessage;
};
TLecture Lire(const TCustomFormateurDuree& AFormateur, const String& AChaine) {
  TLecture R;
  if (TRef<TErreurChaineEnDuree> Echec = AFormateur.TryChaineEnDuree(AChaine, R.FDuree)) {
    R.FMessage = Echec->GetMessage();
    EXPECT_TRUE(R.FDuree.EstIndefinie()) << "a failed reading gives NaN";
  }
  return R;
}

String Echec(const String& AChaine, const String& ADetail = {}) {
  return u"Impossible de convertir en durée la chaîne \"" + AChaine + u"\"." + (ADetail.empty() ? u"" : u" " + ADetail);
}

TEST(Duree, ValeursComparaisonsEtOperations) {
  const TypeDuree UneHeure = Minutes(60);
  EXPECT_EQ(UneHeure.Valeur(), 1.0 / 24);
  EXPECT_EQ(UneHeure.EnNombreUnites(MinsPerDay), 60);
  EXPECT_DOUBLE_EQ(UneHeure.EnUnites(HoursPerDay), 1.0);
  // Halves rounded up, before any sign is dropped.
  EXPECT_EQ(TypeDuree::CreerDepuisUnites(MinsPerDay, 0.5).EnNombreUnites(MinsPerDay), 1);
  EXPECT_EQ(TypeDuree::CreerDepuisUnites(MinsPerDay, -0.5).EnNombreUnites(MinsPerDay), 0);
  EXPECT_EQ(TypeDuree::Creer(Infini).EnNombreUnites(MinsPerDay), 2147483647);

  EXPECT_TRUE(TypeDuree::Creer(-Infini).EstInfinie());
  EXPECT_TRUE(TypeDuree::Creer(Nan).EstIndefinie());
  EXPECT_FALSE(UneHeure.EstIndefinie());

  EXPECT_TRUE(UneHeure == TypeDuree::Creer(1.0 / 24 + 1E-14));
  EXPECT_TRUE(TypeDuree::Creer(-1E-15) == 0.0);
  EXPECT_TRUE(UneHeure > Minutes(59));
  EXPECT_TRUE(Minutes(59) < UneHeure);
  EXPECT_TRUE(UneHeure >= 1.0 / 24);
  EXPECT_TRUE(UneHeure < 1.0);
  EXPECT_EQ(TypeDuree::Creer(Nan).Comparer(TypeDuree::Creer(Nan)), 0);
  EXPECT_EQ(TypeDuree::Creer(Nan).Comparer(UneHeure), -1);

  TypeDuree Somme = UneHeure;
  Somme.Ajouter(Minutes(30));
  EXPECT_EQ(Somme.EnNombreUnites(MinsPerDay), 90);
  EXPECT_EQ((UneHeure + Minutes(30) - Minutes(15)).EnNombreUnites(MinsPerDay), 75);
  EXPECT_EQ((-UneHeure).EnNombreUnites(MinsPerDay), -60);
  EXPECT_EQ((UneHeure * 2.0).EnNombreUnites(MinsPerDay), 120);
  EXPECT_EQ((3.0 * UneHeure).EnNombreUnites(MinsPerDay), 180);
  EXPECT_EQ((UneHeure / 4.0).EnNombreUnites(MinsPerDay), 15);
  EXPECT_DOUBLE_EQ(Minutes(90) / UneHeure, 1.5);
  EXPECT_EQ(Div(Minutes(90), UneHeure), 1);
  EXPECT_EQ(Div(-Minutes(90), UneHeure), -2);
  EXPECT_EQ(Div(UneHeure, TypeDuree::Creer(0.0)), 2147483647);
  EXPECT_DOUBLE_EQ(TDateTime(45000.0) + Minutes(720), 45000.5);
}

TEST(Duree, ComparateurDeclareDansLeDescripteur) {
  const TInfoType* Info = InfoType<TypeDuree>();
  EXPECT_EQ(Info->FGenre, TGenreType::tkRecord);
  EXPECT_EQ(Info->FNom, u"TypeDuree");
  ASSERT_EQ(Info->FComparateur, &ComparerDurees);
  const TypeDuree A = TypeDuree::Creer(1.0), B = TypeDuree::Creer(1.0 + 1E-13), C = TypeDuree::Creer(2.0);
  const TypeDuree N1 = TypeDuree::Creer(Nan), N2 = N1;
  EXPECT_EQ(Info->FComparateur(&A, &B), 0);
  EXPECT_EQ(Info->FComparateur(&A, &C), -1);
  EXPECT_EQ(Info->FComparateur(&N1, &N2), 0);
}

TEST(Duree, CentiemesDHeure) {
  EXPECT_EQ(EnNombreCentiemes(Minutes(1)), 2);
  EXPECT_EQ(EnNombreCentiemes(Minutes(2)), 3);
  EXPECT_EQ(EnNombreCentiemes(Minutes(3)), 5);
  EXPECT_EQ(EnNombreCentiemes(Minutes(60)), 100);
  EXPECT_EQ(EnNombreCentiemes(Minutes(61)), 102);
  EXPECT_EQ(EnNombreCentiemes(-Minutes(1)), -2);
  // Every whole minute comes back.
  for (Integer M = -200; M <= 200; ++M) {
    SCOPED_TRACE(M);
    EXPECT_EQ(DepuisCentiemesDHeure(EnCentiemesDHeure(Minutes(M))).EnNombreUnites(MinsPerDay), M);
  }
  EXPECT_TRUE(EnCentiemesDHeure(TypeDuree::Creer(Nan)).EstIndefinie());
  EXPECT_EQ(EnCentiemesDHeure(TypeDuree::Creer(1E9)).Valeur(), 1E9);  // too long: unchanged
}

TEST(Duree, DelaiRespecte) {
  EXPECT_TRUE(DelaiRespecte(5, 4294967290u, 20));  // 11 ticks across the wrap
  EXPECT_FALSE(DelaiRespecte(5, 4294967290u, 10));
  EXPECT_TRUE(DelaiRespecte(1000, 0, 0));  // no limit
  EXPECT_TRUE(DelaiRespecte(30, 10, 20));
  EXPECT_FALSE(DelaiRespecte(31, 10, 20));
}

TEST(FormateurDuree, HeuresEtMinutesEcriture) {
  const TFormateurDureeEnHeuresEtMinutes H(u"h", u"", u" "), HMn(u"h", u"mn", u".");
  EXPECT_EQ(H.DureeEnChaine(Minutes(90)), u"1h30");
  EXPECT_EQ(HMn.DureeEnChaine(Minutes(90)), u"1h30mn");
  EXPECT_EQ(H.DureeEnChaine(Minutes(5)), u"0h05");
  EXPECT_EQ(H.DureeEnChaine(Minutes(1234 * 60 + 5)), u"1 234h05");
  EXPECT_EQ(HMn.DureeEnChaine(Minutes(1234567 * 60)), u"1.234.567h00mn");
  EXPECT_EQ(H.DureeEnChaine(-Minutes(90)), u"- 1h30");
  EXPECT_EQ(H.DureeEnChaine(TypeDuree::Creer(-1E-15)), u"0h00");
  EXPECT_EQ(H.DureeEnChaine(TypeDuree::Creer(Nan)), u"");
  EXPECT_EQ(H.DureeEnChaine(TypeDuree::Creer(Infini)), u"");
}

TEST(FormateurDuree, HeuresEtMinutesLecture) {
  const TFormateurDureeEnHeuresEtMinutes H(u"h", u"", u" "), HMn(u"h", u"mn", u" "), Point(u"h", u"mn", u".");
  struct TCas {
    const TCustomFormateurDuree& FFormateur;
    String FTexte;
    Integer FMinutes;  // when read
    String FDetail;    // of the failure; "-" for the generic failure
  };
  const TCas Cas[] = {
      {H, u"1h30", 90, {}},
      {H, u"(-1h30)", -90, {}},
      {H, u" ( + 2h", 120, {}},
      {H, u"--1h", 60, {}},  // the sign is exactly one minus or nothing
      {H, u"1h75", 0, u"Nombre de minutes incorrect \"75\"."},
      {H, u"1h)30", 0, u"Caractère inattendu \")\" après \"1h\"."},
      {H, u"1h30)", 90, {}},
      {H, u"1 234h", 1234 * 60, {}},
      {H, u"3hh", 0, u"Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
      {H, u"", 0, u"-"},
      {H, u"x", 0, u"-"},
      {H, u"1h30x", 0, u"-"},
      {H, u"99999999999h", 0, {}},  // a number that overflows counts as 0
      {HMn, u"30", 30, {}},
      {HMn, u"90", 0, u"Nombre de minutes incorrect \"90\"."},
      {HMn, u"30mn1h", 0, u"-"},
      {HMn, u"1H 05MN", 65, {}},
      {HMn, u"2h3h", 0, u"-"},
      {HMn, u"3hm", 0, u"Unité inconnue \"hm\", les unités connues sont \"h\" et \"mn\"."},
      {Point, u"1.234h", 1234 * 60, {}},
      {Point, u"1.5mn", 0, u"Caractère inattendu \".\" après \"1\"."},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(std::string(C.FTexte.begin(), C.FTexte.end()));
    const TLecture L = Lire(C.FFormateur, C.FTexte);
    if (C.FDetail.empty()) {
      EXPECT_TRUE(L.FMessage.empty()) << std::string(L.FMessage.begin(), L.FMessage.end());
      EXPECT_EQ(L.FDuree.Valeur(), Minutes(C.FMinutes).Valeur());
    } else {
      EXPECT_EQ(L.FMessage, Echec(C.FTexte, C.FDetail == u"-" ? String() : C.FDetail));
    }
  }
}

TEST(FormateurDuree, HeuresMinutesEtSecondes) {
  const TFormateurDureeEnHeuresEtMinutesEtSecondes F(u"h", u"mn", u"s", u" ");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::CreerDepuisUnites(SecsPerDay, 3725)), u"1h 02mn 05s");
  EXPECT_EQ(F.DureeEnChaine(-TypeDuree::CreerDepuisUnites(SecsPerDay, 59)), u"- 0h 00mn 59s");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(Nan)), u"");

  struct TCas {
    String FTexte;
    Integer FSecondes;
    String FDetail;
  };
  const TCas Cas[] = {
      {u"1h 02mn 05s", 3725, {}},
      {u"5", 5, {}},
      {u"2mn", 120, {}},
      {u"-1h 5", -3605, {}},
      {u"61s", 0, u"Nombre de secondes incorrect \"61\"."},
      {u"1h 60mn", 0, u"Nombre de minutes incorrect \"60\"."},
      {u"5s 2mn", 0, u"-"},
      {u"1h 2mn 3s 4", 0, u"-"},
      {u"3m", 0, u"Unité inconnue \"m\", les unités connues sont \"h\", \"mn\" et \"s\"."},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(std::string(C.FTexte.begin(), C.FTexte.end()));
    const TLecture L = Lire(F, C.FTexte);
    if (C.FDetail.empty()) {
      EXPECT_TRUE(L.FMessage.empty());
      EXPECT_EQ(L.FDuree.Valeur(), TypeDuree::CreerDepuisUnites(SecsPerDay, C.FSecondes).Valeur());
    } else {
      EXPECT_EQ(L.FMessage, Echec(C.FTexte, C.FDetail == u"-" ? String() : C.FDetail));
    }
  }
}

TEST(FormateurDuree, HeuresDecimalesEtCentiemes) {
  const TFormateurDureeEnNombreDecimalDHeures Decimal;
  EXPECT_EQ(Decimal.DureeEnChaine(Minutes(90)), u"1,50");
  EXPECT_EQ(Decimal.DureeEnChaine(-Minutes(20)), u"-0,33");
  EXPECT_EQ(Decimal.DureeEnChaine(TypeDuree::Creer(Nan)), u"");
  EXPECT_EQ(Lire(Decimal, u" 1,5 ").FDuree.EnNombreUnites(MinsPerDay), 90);
  EXPECT_EQ(Lire(Decimal, u"-2").FDuree.EnNombreUnites(MinsPerDay), -120);
  EXPECT_EQ(Lire(Decimal, u"1,5h").FMessage, Echec(u"1,5h"));
  EXPECT_EQ(Lire(Decimal, u"1.5").FMessage, Echec(u"1.5"));

  const TFormateurDureeEnHeuresEtCentiemes Centiemes;
  EXPECT_EQ(Centiemes.DureeEnChaine(Minutes(1)), u"0,02");
  EXPECT_EQ(Centiemes.DureeEnChaine(Minutes(90)), u"1,50");
  EXPECT_EQ(Centiemes.DureeEnChaine(Minutes(62)), u"1,03");
  const TLecture Minute = Lire(Centiemes, u"0,02");
  EXPECT_TRUE(Minute.FMessage.empty());
  EXPECT_EQ(Minute.FDuree.EnNombreUnites(SecsPerDay), 60);
  EXPECT_EQ(Minute.FDuree.Valeur(), Minutes(1).Valeur());
  EXPECT_EQ(Lire(Centiemes, u"").FMessage, Echec(u""));
}

TEST(FormateurDuree, FormeDeDebogage) {
  const TFormateurDureePourDebogage F;
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(1.5)), u"1.5 soit 1 jour 12 heures");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(2.0 + 1.0 / 24 + 2.0 / 1440)), u"2.04305555555556 soit 2 jours 1 heure 2 minutes");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(-0.5)), u"-0.5 soit-  12 heures");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(Nan)), u"NAN");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(Infini)), u"+ infini");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(-Infini)), u"- infini");
  EXPECT_EQ(F.DureeEnChaine(TypeDuree::Creer(1E-15)), u"0");

  EXPECT_EQ(Lire(F, u"1.5 soit 1 jour 12 heures").FDuree.Valeur(), 1.5);
  EXPECT_TRUE(Lire(F, u"NAN").FMessage.empty());
  EXPECT_TRUE(Lire(F, u"NAN").FDuree.EstIndefinie());
  EXPECT_EQ(Lire(F, u"- infini").FDuree.Valeur(), -Infini);
  EXPECT_EQ(Lire(F, u"+ infini").FDuree.Valeur(), Infini);
  EXPECT_EQ(Lire(F, u"1,5").FMessage, Echec(u"1,5"));
}

TEST(FormateurDuree, LectureAvecDefautOuException) {
  const TFormateurDureeEnHeuresEtMinutes H(u"h", u"", u" ");
  EXPECT_EQ(H.ChaineEnDureeDef(u"2h", Minutes(5)).EnNombreUnites(MinsPerDay), 120);
  EXPECT_EQ(H.ChaineEnDureeDef(u"2h75", Minutes(5)).EnNombreUnites(MinsPerDay), 5);
  EXPECT_EQ(H.ChaineEnDuree(u"0h45").EnNombreUnites(MinsPerDay), 45);
  try {
    H.ChaineEnDuree(u"2h75");
    ADD_FAILURE() << "EResultat attendue";
  } catch (EResultat& E) {
    EXPECT_EQ(E.Message(), Echec(u"2h75", u"Nombre de minutes incorrect \"75\"."));
    EXPECT_TRUE(Supports<IErreur>(E.GetResultat()));
  }
}

}  // namespace
}  // namespace qv
