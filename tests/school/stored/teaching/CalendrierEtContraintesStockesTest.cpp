// The holidays, the teachers' working constraints and the subject constraints per class on a
// stored school base: the layouts by writer kind and version (no stored table below a table's
// first version, the in-memory table then working unstored), the older holidays and subject
// constraints read from their bytes, and the closed weeks computed again once the holidays are read.
#include <optional>

#include "AideLectureStockee.h"
#include "core/base/Chaines.h"
#include "core/objets/Version.h"
#include "school/stored/timetable/NetTableDor_ContrainteMatiereClasse.h"
#include "school/stored/timetable/NetTableDor_Disponibilite.h"
#include "school/stored/timetable/NetTableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"

namespace qv {
namespace test {
namespace calendrier_contraintes_stockes {

class CalendrierEtContraintesStockes : public StoreTest {
 protected:
  // GoogleTest runs this after each test even when an ASSERT has cut it short, so the stored-table
  // instantiators are restored before another test loads a base of a different product or version.
  void TearDown() override { RetablirInstanciateursNetDor(); }

};

TEST_F(CalendrierEtContraintesStockes, LesLayoutsSuiventLeProduitEtLaVersion) {
  // The sizes are those of the bytes on disk, so a field added to or removed from one of these
  // records shows up here. The 20-byte holiday is a 4-byte ident and two 8-byte dates with no
  // padding: 4 + 8 + 8.
  EXPECT_EQ(InfoType<TypeNetJourFerie>()->FTailleStockee, 24);
  EXPECT_EQ(InfoType<TypeNetJourFerieKRTAvantDorvan>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetJourFerieVLTAvantDorvan>()->FTailleStockee, 182);
  EXPECT_EQ(InfoType<TypeNetJourFerieVLTAvant11_0_0>()->FTailleStockee, 112);
  EXPECT_EQ(InfoType<TypeNetContrainteMatiereClasse>()->FTailleStockee, 22);
  EXPECT_EQ(InfoType<TypeNetContrainteMatiereClasseKRTAvant1600>()->FTailleStockee, 21);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    // Class name of the stored table expected for the holidays; nullptr means the base must have
    // no stored table of that name.
    const char16_t* JoursFeries;
    const char16_t* ContraintesProfesseur;
    const char16_t* ContraintesMatieres;
  };
  // Rows sit on both sides of a layout change: the subject constraints of PQV_KRT go from the
  // older class at 15 to the current one at 16, and PQV_DORVAN has no holiday table at 19 but has
  // one at 20.0.0.0.
  const TCas Cas[] = {
      {PQV_KRT, {15}, u"TNetJourFerieKRTAvantDorvan", nullptr, u"TNetContrainteMatiereClasseKRTAvant1600"},
      {PQV_KRT, {16}, u"TNetJourFerieKRTAvantDorvan", u"TNetContraintesProfesseur", u"TNetContrainteMatiereClasse"},
      {PQV_VELTRAC, {10, 5}, u"TNetJourFerieVLTAvant11_0_0", nullptr, nullptr},
      {PQV_VELTRAC, {12}, u"TNetJourFerieVLTAvantDorvan", u"TNetContraintesProfesseur", nullptr},
      {PQV_VELTRAC, {20, 0, 0, 0}, u"TNetJourFerie", u"TNetContraintesProfesseur", u"TNetContrainteMatiereClasse"},
      {PQV_DORVAN, {19}, nullptr, nullptr, nullptr},
      {PQV_DORVAN, {20, 0, 0, 0}, u"TNetJourFerie", u"TNetContraintesProfesseur", u"TNetContrainteMatiereClasse"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // One base object serves all the rows, so it takes a new stored base before each load;
    // otherwise a table found could be left from the row before.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    for (const auto& [Nom, Layout] : {std::pair{u"JOURFERIE", C.JoursFeries},
                                      std::pair{u"CONTRAINTEMATIERECLASSE", C.ContraintesMatieres}}) {
      TNetXi* Table = Base.Net().TrouverNetXi(Nom);
      // Both sides turn a null pointer into an empty string. A missing table thus equals only a
      // nullptr layout, and when a table was expected the test reports the mismatch instead of
      // dereferencing null.
      EXPECT_EQ(Table ? String(Table->ClasseObjet().NomClasse()) : String(), Layout ? String(Layout) : String())
          << StringVersUtf8(Nom);
    }
    // Only the first version number counts here, so each row needs at least one. Of these rows,
    // only PQV_VELTRAC 10.5 must have the separate .JFE file.
    EXPECT_EQ(Base.Net().FichierParExtension(u".JFE") != nullptr, C.Produit == PQV_VELTRAC && C.Version.begin()[0] < 11);
  }
  // A timetabling-product base of 15 stores no class constraints: the table still works, a
  // creation getting the table's next ident.
  TBaseDorEssai Base15;
  Base15.Charger(PQV_KRT, {15});
  EXPECT_EQ(Base15.Net().TrouverNetXi(u"CONTRAINTESCLASSE"), nullptr);
  auto& Contraintes = *Base15.Xi().Table<TXiContraintesClasse>();
  TypeContraintesClasse C{};
  Contraintes.InitialiserContenu(C);
  C.MaxHeuresParJour = 6;
  // The ident is left to the table. The number returned is a different value, 0 meaning that
  // nothing was created, and the ident is then read from the table's own record rather than from
  // C.
  const Cardinal N = Contraintes.Creer(C);
  ASSERT_NE(N, 0u);
  EXPECT_NE(Contraintes.Lire(N).Ident, 0u);
}

TEST_F(CalendrierEtContraintesStockes, LesJoursFeriesAnciensSeLisentDeLeursOctets) {
  // Whole numbers are exact in floating point, so the dates read back can be compared for strict
  // equality.
  const TDateTime Debut = 45200.0, Fin = 45204.0;
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {19});
    TypeNetJourFerieKRTAvantDorvan N{};
    N.Ident = 1;
    N.DateDebut = Debut;
    N.DateFin = Fin;
    TRef<IErreur> Erreur;
    const auto Lu = LireNet<TXiJourFerie>(Base, u"JOURFERIE", N, Erreur);
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->DateDebut, Debut);
    EXPECT_EQ(Lu->DateFin, Fin);
    // The 20 bytes of this layout are used up by the ident and the dates, so there is no label to
    // read and the field must come out empty.
    EXPECT_EQ(Lu->Libelle, u"");
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19});
    TypeNetJourFerieVLTAvantDorvan N{};
    N.Ident = 2;
    N.DateDebut = Debut;
    N.DateFin = Fin;
    // The accented letter checks that the label's characters survive the conversion, not just its
    // ASCII part.
    N.Libelle.Affecter(u"Toussaint é");
    TRef<IErreur> Erreur;
    const auto Lu = LireNet<TXiJourFerie>(Base, u"JOURFERIE", N, Erreur);
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->Libelle, u"Toussaint é");
    EXPECT_EQ(Lu->DateFin, Fin);
    // A deletion's record converts nothing.
    TypeJourFerie Vide{};
    // The last argument, 2, marks the deletion, where the ordinary conversion passes 0. N still
    // holds ident 2, so an ident of 0 in Vide shows that nothing was copied. The static_cast is
    // unchecked: it holds because version 19 of this product gives this very class, and must
    // change along with the version loaded above.
    static_cast<TNetJourFerieVLTAvantDorvan*>(Base.Net().TrouverNetXi(u"JOURFERIE"))->ConvertirNetEnXi(N, Vide, Erreur, 2);
    EXPECT_EQ(Vide.Ident, 0u);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    // Aligned: the dates at 8 and 16, the label's length byte at 24, padded to 112.
    TOctets O;
    // Ident 3 fills bytes 0 to 3 and four zeros pad to 8, where the first date starts. No marker
    // comes before the ident in this layout.
    O.Entier(3).Zeros(4);
    for (const TDateTime D : {Debut, Fin}) {
      const auto* P = reinterpret_cast<const Byte*>(&D);
      // The dates go in as their raw memory bytes, in the byte order of the machine running the
      // test.
      O.FOctets.insert(O.FOctets.end(), P, P + sizeof D);
    }
    // The header takes 24 bytes, the length byte 1 and the label 4, which makes 29; 112 - 29 = 83
    // zeros complete the record. A label of another length changes both the 4 and the 29.
    O.Octet(4).Ascii("Noel").Zeros(112 - 29);
    TRef<IErreur> Erreur;
    const auto Lu = LireArticleStocke<TXiJourFerie>(Base, u"JOURFERIE", O.FOctets, Erreur);
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->DateDebut, Debut);
    EXPECT_EQ(Lu->Libelle, u"Noel");
  }
}

// Whatever the layout, the closed weeks computed before the holidays were read are forgotten.
TEST_F(CalendrierEtContraintesStockes, LaLectureDesJoursFeriesOublieLesSemainesFermees) {
  // These three bases give three different holiday classes, each of which has to do the forgetting
  // after its own read.
  for (const auto& [Produit, Version] : {std::pair{PQV_KRT, std::vector<Byte>{19}}, std::pair{PQV_VELTRAC, std::vector<Byte>{10, 5}},
                                         std::pair{PQV_VELTRAC, std::vector<Byte>{21}}}) {
    TBaseDorEssai Base;
    Base.Charger(Produit, Version);
    auto* Domaines = Base.Xi().Requetes<TRequetesDomaines>();
    ASSERT_TRUE(Domaines);
    (void)Domaines->DomaineSemainesFermees();
    TRef<IErreur> Erreur;
    // Calls the end-of-read step directly, with no holiday record read, so the forgetting cannot
    // depend on there being one.
    Base.Net().TrouverNetXi(u"JOURFERIE")->ApresDeserialisation(Erreur);
    // A false result means there was nothing left to invalidate, so the step above had already
    // done it. The call itself invalidates, so it can be used for this check only once per base.
    EXPECT_FALSE(Domaines->InvaliderSemainesFermees()) << static_cast<int>(Produit);
  }
}

TEST_F(CalendrierEtContraintesStockes, LesContraintesMatieresAnciennesEtCourantes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  TypeMatiere M{};
  M.Ident = 10;
  M.Code = u"MATHS";
  // Both subjects must exist before the constraint is read, because the conversion looks up their
  // idents, 10 and 11, to get record numbers.
  Base.Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  M.Ident = 11;
  M.Code = u"FRANC";
  Base.Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeNetContrainteMatiereClasseKRTAvant1600 N{};
  N.Ident = 1;
  N.IdentMatiere1 = 10;
  N.IdentMatiere2 = 11;
  N.Incompatibilite = MaxHJournee;
  N.MaxHeures = 3;
  TRef<IErreur> Erreur;
  const auto Lu = LireNet<TXiContrainteMatiereClasse>(Base, u"CONTRAINTEMATIERECLASSE", N, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->NumeroClasse, 0u);  // every class
  // The stored record carries the ident 11, while the one in memory carries the subject's number
  // in its table; the two need not be equal.
  EXPECT_EQ(Lu->NumeroMatiere2, Base.Xi().Table<TXiMatiere>()->NumeroDeIdent(11));
  EXPECT_EQ(Lu->Incompatibilite, MaxHJournee);
  EXPECT_EQ(Lu->MaxHeures, 3u);
  // Nothing was set for this in the older record, so the reader must supply the neutral value.
  EXPECT_EQ(Lu->GenreSuccessionImposee, gsiAucune);
}

TEST_F(CalendrierEtContraintesStockes, LesDisponibilitesSeStockentAvecLArticleDeLeurGenre) {
  EXPECT_EQ(InfoType<TypeNetDisponibilite>()->FTailleStockee, 26);
  // From 20 in the shared format's and this product's bases, always in the others.
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Stockee;
  };
  for (const TCas& C : {TCas{PQV_DORVAN, {19}, false}, TCas{PQV_VELTRAC, {19}, false}, TCas{PQV_KRT, {15}, true},
                        TCas{PQV_VELTRAC, {20, 0, 0, 0}, true}, TCas{PQV_DORVAN, {20, 0, 0, 0}, true}}) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    EXPECT_EQ(Base.Net().TrouverNetXi(u"DISPONIBILITE") != nullptr, C.Stockee) << static_cast<int>(C.Produit);
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TypeCours Cours{};
  // Defaults come first and the ident after, so that filling in the contents cannot overwrite 77.
  Base.Xi().Table<TXiCours>()->InitialiserContenu(Cours);
  Cours.Ident = 77;
  const Cardinal NumeroCours = Base.Xi().Table<TXiCours>()->CreerArticleSansControle(Cours);
  auto& Net = *static_cast<TNetDisponibilite*>(Base.Net().TrouverNetXi(u"DISPONIBILITE"));
  // A course's hard unavailability written and read back: the course by its ident.
  TypeDisponibilite X{};
  X.Ident = 5;
  X.GenreArticle = GA_Cours;
  X.NumeroArticle = NumeroCours;
  X.PlaceDebut = 3;
  X.PlaceFin = 9;
  X.GenreDisponibilite = GD_IndisponibiliteDure;
  X.DomaineDisponibilite.InclureIntervalle(2, 7);
  TypeNetDisponibilite N{};
  TRef<IErreur> Erreur;
  // Going out, the conversion replaces the course's number with its ident, 77; reading N back must
  // turn 77 into the same number again.
  Net.ConvertirXiEnNet(X, N, Erreur, 0, 0);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(N.IdentArticle, 77u);
  EXPECT_EQ(N.GenreArticle, GA_Cours);
  const auto Lu = LireNet<TXiDisponibilite>(Base, u"DISPONIBILITE", N, Erreur);
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->NumeroArticle, NumeroCours);
  EXPECT_EQ(Lu->PlaceFin, 9u);
  EXPECT_EQ(Lu->GenreDisponibilite, GD_IndisponibiliteDure);
  EXPECT_EQ(Lu->DomaineDisponibilite, X.DomaineDisponibilite);
  // A course no longer there, and a kind beyond the courses: article 0 and an error.
  for (const Byte Genre : {Byte(GA_Cours), Byte(GA_Cours + 1)}) {
    N.GenreArticle = Genre;
    N.IdentArticle = 78;
    TypeDisponibilite Y{};
    // A new error for each round, so that the first failure cannot satisfy the second check.
    TRef<IErreur> E;
    Net.ConvertirNetEnXi(N, Y, E, 0);
    // The kind is cast to int because a Byte would be printed as a character.
    EXPECT_EQ(Y.NumeroArticle, 0u) << int(Genre);
    ASSERT_TRUE(E) << int(Genre);
    if (Genre > GA_Cours) {
      EXPECT_NE(MessagesErreur(E.get()).find(u"ArticleDispo référencé inexistant"), String::npos);
    }
  }
}

}  // namespace calendrier_contraintes_stockes
}  // namespace test
}  // namespace qv
