// The automatic tasks block of older bases: what each version holds, the timetabling folders
// corrected below 22, and the older records read checking each read.
#include <cstring>

#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/config/Registre.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {
namespace test {
namespace {

class TachesAutoAnciennes : public StoreTest {};

// What a "PTA" block of an older base holds besides its fixed values.
struct TPTAEssai {
  std::vector<Byte> Version;
  std::array<String, 2> DossiersSauvegarde;
  std::array<String, 2> DossiersArchive;
  std::array<Boolean, 2> ArchiveActive{true, true};
};

// The block as a base of that version writes it: entry CS's export at 600 + CS minutes, its
// timetabling backup every 12 + CS hours, its timetabling archive at 780 + CS, its second
// export at 700 + CS, generation dates 44000 + their index.
TBytes OctetsPTA(const TPTAEssai& P) {
  const TypeVersion V = CreerVersion(P.Version);
  const auto Avant = [&](std::initializer_list<Byte> N) { return VersionInferieure(V, CreerVersion(N)); };
  TOctetsBloc O;
  O.Nom(u"PTA");
  for (Cardinal CS : {0u, 1u}) {
    if (Avant({16})) {
      TBytes Brut(24, 0);
      const Cardinal Heure = 600 + CS;
      const Double Periode = 2.5;
      Brut[0] = 1, Brut[1] = 0x05, Brut[2] = 1, Brut[8] = 1;
      std::memcpy(Brut.data() + 4, &Heure, 4);
      std::memcpy(Brut.data() + 16, &Periode, 8);
      O.Brut(Brut);
    } else {
      O.B(true).C(0x05).B(true).B(false).C(600 + CS).B(true).D(2.5);
    }
    O.Canari();
  }
  for (Cardinal CS : {0u, 1u})
    O.B(true).I(12 + static_cast<Integer>(CS)).Chaine(P.DossiersSauvegarde[CS]).I(3).D(45000 + CS).Canari();
  for (Cardinal CS : {0u, 1u}) {
    O.B(P.ArchiveActive[CS]);
    if (Avant({16})) O.Octet(0x02);
    else O.C(0x02);
    O.C(780 + CS).Chaine(P.DossiersArchive[CS]).C(15).Canari();
  }
  if (!Avant({20})) {
    O.B(false).I(24).Chaine(u" /sauvegardes ").I(0).D(0).Canari();
    O.B(false).D(8 / 24.0).C(15).Chaine(u"/archives").D(46000).B(true).B(false).B(true).Canari();
  }
  if (!Avant({16, 0, 2}))
    for (Cardinal CS : {0u, 1u}) O.B(true).C(0x01).B(false).B(true).C(700 + CS).B(false).D(1).C(TSEP_VELTRAC).Canari();
  if (!Avant({20})) {
    O.Canari().C(FA_Jour).D(0.5).C(3).Chaine(u"/import");
    for (Integer D = 0; D < (Avant({21}) ? 7 : 8); ++D) O.D(44000 + D);
    O.C(0).D(0).C(TI_ZQ);
    if (!Avant({21})) O.B(true);
    O.Canari().Canari();
  }
  if (!Avant({21})) O.B(true).Octet(DEIP_Kosmos).Chaine(u"RAPP").Chaine(u"https://export").B(true).Canari();
  return O.Octets();
}

TEST_F(TachesAutoAnciennes, ChaqueVersionLitSaFormeEtGardeCeQuElleNAPas) {
  for (const std::vector<Byte>& Version :
       {std::vector<Byte>{15}, std::vector<Byte>{16, 0, 1}, std::vector<Byte>{16, 0, 2}, std::vector<Byte>{20, 9}}) {
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(CreerVersion(Version), u".")));
    const auto Avant = [&](std::initializer_list<Byte> N) {
      return VersionInferieure(CreerVersion(Version), CreerVersion(N));
    };
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, Version);
    auto& T = Base.P<TParametresTachesAuto>();
    const TypeParametresLectureAutoKrT ImportAvant = T.GetParametresLectureAutoKrT();
    const TypeParametresSauvegarde SauvegardeAvant = T.GetParametresSauvegarde();
    // Read whole: the layout of each version is the one expected.
    Base.Lire(u"PTA", OctetsPTA({Version, {u"", u""}, {u"", u""}}));

    const TypeParametresExportAutoVT& Export = T.GetParametresExportVT(true);
    EXPECT_EQ(Export.HeureExport, 601u);
    EXPECT_EQ(Export.TypeModif, (TEnsemble<TypeModificationExportAutoVT>{MEAVT_KRT, MEAVT_GAEV}));
    EXPECT_TRUE(Export.HeureFixe);
    EXPECT_EQ(Export.PeriodeExport.Valeur(), 2.5);
    EXPECT_EQ(T.GetParametresSauvegardeKRT(true).FrequenceSauvegarde, 13);
    EXPECT_EQ(T.GetParametresSauvegardeKRT(true).DateDerniereSauvegarde, 45001);
    EXPECT_EQ(T.GetParametresArchivageKRT(true).HeureArchivage, 781u);
    EXPECT_EQ(T.GetParametresArchivageKRT(true).OptionsArchivage, TypeOptionsArchivage{oaQuotidien});
    if (Avant({16, 0, 2})) {
      EXPECT_EQ(T.GetParametresExportSocleEnt(true), TypeParametresExportSocleEnt{});
    } else {
      EXPECT_EQ(T.GetParametresExportSocleEnt(true).HeureExport, 701u);
      EXPECT_EQ(T.GetParametresExportSocleEnt(true).SocleEntPartenaire, TSEP_VELTRAC);
    }
    if (Avant({20})) {
      EXPECT_EQ(T.GetParametresSauvegarde(), SauvegardeAvant);
      EXPECT_EQ(T.GetParametresLectureAutoKrT(), ImportAvant);
    } else {
      // Switched off in the file, read active, its folder trimmed.
      EXPECT_TRUE(T.GetParametresSauvegarde().SauvegardeActive);
      EXPECT_EQ(T.GetParametresSauvegarde().RepertoireSauvegarde, u"/sauvegardes");
      EXPECT_TRUE(T.GetParametresArchivage().ArchivageActif);
      // Seven generation dates, no last flag, no identifiers export below 21.
      const TypeParametresLectureAutoKrT& Import = T.GetParametresLectureAutoKrT();
      EXPECT_EQ(Import.DateGenerationKrT[6], 44006);
      EXPECT_EQ(Import.DateGenerationKrT[7], ImportAvant.DateGenerationKrT[7]);
      EXPECT_EQ(Import.IgnorerGAEV, ImportAvant.IgnorerGAEV);
      EXPECT_EQ(Import.ImportAutomatiqueDe, TI_ZQ);
      EXPECT_EQ(T.GetInfoExportCasIdProduit().UrlExport, u"");
    }
  }
}

class TachesAutoAnciennesRegistre : public TachesAutoAnciennes {
 protected:
  void SetUp() override {
    TachesAutoAnciennes::SetUp();
    InitialiserRegistre(TypeVersion{{21}, u"Serveur"}, 20);
    // The installed timetabling product's folders: standalone for entry 0, server for entry 1.
    for (const char16_t* Version : {u"15.0", u"17.0"}) {
      RegistreApplication()->EcrireUserClef(String(u"Software\\Quorvale\\KRT\\") + Version + u"\\Session",
                                            u"Chemin executable", u"/opt/krt/");
      RegistreApplication()->EcrireUserClef(String(u"Software\\Quorvale\\KRT Serveur\\") + Version + u"\\Session",
                                            u"Chemin executable", u"/opt/krtserveur/");
    }
  }
  void TearDown() override { FinaliserRegistre(); }
  VariableTemporaire FConfig{"QV_DOSSIER_CONFIG", FDossier.Chemin().string() + "/config"};
};

TEST_F(TachesAutoAnciennesRegistre, AvantVingtDeuxLesDossiersParDefautDeLaVersionDeviennentCeuxDAujourdhui) {
  const String SauvegardesCourant = TParametresTachesAuto::DossierSauvegardesKRTParDefaut();
  const String ArchivesCourant = TParametresTachesAuto::DossierArchivesKRTParDefaut();
  struct TCas {
    std::vector<Byte> Version;
    Boolean ArchiveActive0;
    std::array<String, 2> Sauvegardes, Archives;  // expected
  };
  const TCas Cas[] = {
      // Below 16 another folder is cleared, but for the archive of an active entry 0.
      {{15}, true, {u"", SauvegardesCourant}, {u"/mes/archives", ArchivesCourant}},
      {{15}, false, {u"", SauvegardesCourant}, {u"", ArchivesCourant}},
      {{17}, true, {u"/mes/sauvegardes", SauvegardesCourant}, {u"/mes/archives", ArchivesCourant}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << StringVersUtf8(VersionEnChaine(CreerVersion(C.Version), u".")) << " "
                                    << C.ArchiveActive0);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    // Entry 1 holds the folders its version gave it, in another case.
    Base.Lire(u"PTA", OctetsPTA({C.Version,
                                 {u"/mes/sauvegardes", u"/OPT/KRTSERVEUR/sauvegardes"},
                                 {u"/mes/archives", u"/opt/krtserveur/ARCHIVES"},
                                 {C.ArchiveActive0, true}}));
    const auto& T = Base.P<TParametresTachesAuto>();
    for (Boolean CS : {false, true}) {
      EXPECT_EQ(T.GetParametresSauvegardeKRT(CS).RepertoireSauvegarde, C.Sauvegardes[CS]) << CS;
      EXPECT_EQ(T.GetParametresArchivageKRT(CS).Repertoire, C.Archives[CS]) << CS;
    }
  }
  // From 22 the folders stay as they are (the current layout, read at 22).
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {22});
  TPTAEssai P{{22}, {u"/opt/krt/SAUVEGARDES", u"/opt/krtserveur/SAUVEGARDES"}, {u"", u""}};
  Base.Lire(u"PTA", OctetsPTA(P));
  EXPECT_EQ(Base.P<TParametresTachesAuto>().GetParametresSauvegardeKRT(true).RepertoireSauvegarde,
            u"/opt/krtserveur/SAUVEGARDES");
}

TEST_F(TachesAutoAnciennes, UnEnregistrementAncienCoupeGardeCeQuiEnAEteLuQuandLesExceptionsSontCoupees) {
  // A base of version 15 whose second timetabling backup ends after its folder.
  const TBytes Complet = OctetsPTA({{15}, {u"", u""}, {u"", u""}});
  TOctetsBloc O;
  O.Brut(TBytes(Complet.begin(), Complet.begin() + 7 + 2 * 28 + (1 + 4 + 4 + 4 + 8 + 4)));
  O.B(true).I(99).Chaine(u"");
  for (const bool Exceptions : {true, false}) {
    SCOPED_TRACE(Exceptions);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {15});
    const TypeParametresSauvegarde Avant = Base.P<TParametresTachesAuto>().GetParametresSauvegardeKRT(true);
    ASSERT_NE(Avant.FrequenceSauvegarde, 99);
    auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), Exceptions);
    Formatter->GetFlux()->Write(O.Octets().data(), static_cast<Int64>(O.Octets().size()));
    Formatter->GetFlux()->SetPosition(0);
    // The reading ends at the Canary that is not there.
    EXPECT_THROW(Base.Bloc(u"PTA").Lire(Formatter.get()), Exception);
    const auto& T = Base.P<TParametresTachesAuto>();
    EXPECT_EQ(T.GetParametresSauvegardeKRT(false).FrequenceSauvegarde, 12);
    const TypeParametresSauvegarde& Lue = T.GetParametresSauvegardeKRT(true);
    if (Exceptions) {
      EXPECT_EQ(Lue, Avant) << "a short read raises before the record is applied";
    } else {
      EXPECT_TRUE(Lue.SauvegardeActive);
      EXPECT_EQ(Lue.FrequenceSauvegarde, 99);
      EXPECT_EQ(Lue.CompteurDerniereSauvegarde, Avant.CompteurDerniereSauvegarde);
      EXPECT_EQ(Lue.DateDerniereSauvegarde, Avant.DateDerniereSauvegarde);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
