// The calendars on a stored school base: the layout and appearance by writer kind and version,
// the current layout written to a real single-file base and read back, the 61-byte older record
// read as a raw block and field by field, and the placeholder persistence of a base too old for
// the table.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "core/base/Chaines.h"
#include "core/objets/Version.h"
#include "school/stored/timetable/NetTableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

struct TNetXiLectureCalendriers : TNetXi {
  using TNetXi::LireArticle;
};

class CalendriersStockes : public StoreTest {
 protected:
  // Reads one article from AOctets, which it must consume whole.
  static void Lire(TNetXi& ATable, const TBytes& AOctets, TRef<IErreur>& AErreur) {
    const auto Formatter = essai::Lecteur(AOctets);
    TypeCalendrier Article{};
    (ATable.*&TNetXiLectureCalendriers::LireArticle)(Formatter.get(), AErreur, &Article);
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  }
};

TEST_F(CalendriersStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetCalendrier>()->FTailleStockee, 13);
  EXPECT_EQ(InfoType<TypeNetCalendrierDorAvant2000>()->FTailleStockee, 61);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;  // nullptr: no stored table
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {11, 9}, nullptr},
      {PQV_VELTRAC, {12, 0}, nullptr},  // two numbers: below 12.0.0.0
      {PQV_VELTRAC, {12, 0, 0, 0}, u"TNetCalendrierDorAvant2000"},
      {PQV_VELTRAC, {19, 9}, u"TNetCalendrierDorAvant2000"},
      {PQV_VELTRAC, {20}, u"TNetCalendrier"},
      {PQV_DORVAN, {19, 5}, nullptr},
      {PQV_DORVAN, {20, 0, 0}, nullptr},  // three numbers: below 20.0.0.0
      {PQV_DORVAN, {20, 0, 0, 0}, u"TNetCalendrier"},
      {PQV_KRT, {9}, u"TNetCalendrierDorAvant2000"},
      {PQV_KRT, {19, 9}, u"TNetCalendrierDorAvant2000"},
      {PQV_KRT, {20}, u"TNetCalendrier"},
      {PQV_ZQ, {8}, u"TNetCalendrierDorAvant2000"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Calendriers = Base.Net().TrouverNetXi(u"CALENDRIER");
    if (!C.Layout) {
      EXPECT_EQ(Calendriers, nullptr);
      continue;
    }
    ASSERT_TRUE(Calendriers);
    EXPECT_EQ(Calendriers->ClasseObjet().NomClasse(), C.Layout);
    EXPECT_EQ(Calendriers->GetTable(), Base.Xi().Table<TXiCalendrier>());
    // Never a file of its own.
    EXPECT_EQ(Base.Net().FichierParExtension(u".vlt"), Base.Net().GetFichier(0));
  }
}

// A shared-format base before the table: the calendars work in memory, each creation taking the
// table's next ident, and nothing is stored.
TEST_F(CalendriersStockes, UneBaseTropAncienneGardeLesCalendriersEnMemoire) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {19, 9});
  ASSERT_EQ(Base.Net().TrouverNetXi(u"CALENDRIER"), nullptr);
  TXiCalendrier& Calendriers = *Base.Xi().Table<TXiCalendrier>();
  TypeCalendrier A{0, u"Trimestres", Trimestriel, 1}, B{0, u"Semestres", Semestriel, 2};
  const Cardinal NA = Calendriers.Creer(A), NB = Calendriers.Creer(B);
  ASSERT_NE(NA, 0u);
  ASSERT_NE(NB, 0u);
  EXPECT_NE(A.Ident, 0u);
  EXPECT_EQ(B.Ident, A.Ident + 1);
  EXPECT_EQ(Calendriers.NumeroDeIdent(B.Ident), NB);
}

// The 61-byte record: the timetabling product's bases before 15 move it as one raw block, from
// 15 field by field; the label is the text of its stored length, never beyond its 25 characters.
TEST_F(CalendriersStockes, LAncienEnregistrementSeLitEnBlocOuChampParChamp) {
  // One record, after the marker when the format has markers.
  const auto Ancien = [](bool ACanari, Cardinal AIdent, Word ALongueur, std::u16string_view ATexte, Byte AModele,
                         Cardinal ARang) {
    TOctets O;
    if (ACanari) O.Entier(CanariArticle);
    O.Entier(AIdent).Mot(ALongueur);
    for (char16_t C : ATexte) O.Mot(C);
    O.Zeros(2 * (25 - ATexte.size())).Octet(AModele).Entier(ARang);
    return O.FOctets;
  };
  struct TCas {
    std::initializer_list<Byte> Version;
    bool Canari;
  };
  // Below 15 a raw block, from 15 field by field; the marker from 16.0.0.
  for (const TCas& C : {TCas{{14, 9}, false}, TCas{{15, 0, 0}, false}, TCas{{16, 0, 0}, true}}) {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, C.Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Net = Base.Net().TrouverNetXi(u"CALENDRIER");
    ASSERT_TRUE(Net);
    ASSERT_EQ(Net->TailleEnregistrementNet(), 61);
    EXPECT_EQ(Net->Format().ChampParChamp, !VersionInferieure(Base.Net().GetVersion(), CreerVersion({15})));
    TRef<IErreur> Erreur;
    Lire(*Net, Ancien(C.Canari, 7, 9, u"Semestres", static_cast<Byte>(Semestriel), 2), Erreur);
    EXPECT_FALSE(Erreur);
    // A damaged length reads no further than the 25 characters.
    Lire(*Net, Ancien(C.Canari, 8, 300, u"ABCDEFGHIJKLMNOPQRSTUVWXY", static_cast<Byte>(Personnalise), 3), Erreur);
    EXPECT_FALSE(Erreur);
    TXiCalendrier& Lus = *Base.Xi().Table<TXiCalendrier>();
    ASSERT_EQ(Lus.NombreArticles(), 2u);
    EXPECT_EQ(Lus.Lire(Lus.NumeroDeIdent(7)), (TypeCalendrier{7, u"Semestres", Semestriel, 2}));
    EXPECT_EQ(Lus.Lire(Lus.NumeroDeIdent(8)), (TypeCalendrier{8, u"ABCDEFGHIJKLMNOPQRSTUVWXY", Personnalise, 3}));
  }
}

// The current layout written to a base file and read back by a fresh base.
TEST_F(CalendriersStockes, LesCalendriersSeRelisentDUneBaseFichier) {
  const String Nom = FDossier.Fichier("calendriers.vlt");
  const TypeCalendrier A{0, u"Année découpée en trimestres", Trimestriel, 1};
  const TypeCalendrier B{0, u"", Personnalise, 2};
  Cardinal IdentA = 0, IdentB = 0;
  {
    TBaseDorEssai Base;
    Base.Creer(Nom);
    TXiCalendrier& Calendriers = *Base.Xi().Table<TXiCalendrier>();
    TypeCalendrier CA = A, CB = B;
    Calendriers.Creer(CA);
    Calendriers.Creer(CB);
    IdentA = CA.Ident;
    IdentB = CB.Ident;
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  Relue.Ouvrir(Nom);
  TXiCalendrier& Lus = *Relue.Xi().Table<TXiCalendrier>();
  ASSERT_EQ(Lus.NombreArticles(), 2u);
  TypeCalendrier LA = A, LB = B;
  LA.Ident = IdentA;
  LB.Ident = IdentB;
  EXPECT_EQ(Lus.Lire(Lus.NumeroDeIdent(IdentA)), LA);
  EXPECT_EQ(Lus.Lire(Lus.NumeroDeIdent(IdentB)), LB);
  EXPECT_EQ(Lus.CalendrierDeRang(1), Lus.NumeroDeIdent(IdentA));
}

}  // namespace
}  // namespace test
}  // namespace qv
