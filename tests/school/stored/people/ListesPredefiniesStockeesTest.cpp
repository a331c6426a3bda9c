// The streams, staff and teacher functions, establishment kinds and grades on a stored school
// base: the layout each base gets, a current record read and written back alike, the older
// records converted (origins recovered from the labels, kinds renumbered), and the built-in
// articles found, adopted or created.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/lists/NetTableDor_Filiere.h"
#include "school/stored/lists/NetTableDor_FonctionPersonnel.h"
#include "school/stored/lists/NetTableDor_FonctionProf.h"
#include "school/stored/lists/NetTableDor_GenreEtablissement.h"
#include "school/stored/lists/NetTableDor_Grade.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Grade.h"

namespace qv {
namespace test {
namespace {

// Follows the stream, staff function, teacher function, establishment kind and grade tables from
// stored bytes to typed articles. A test loads a TBaseDorEssai for a product and version, which
// decides the stored layout, then builds records with TOctetsBloc, passes them through
// LireArticles and looks the results up by ident in the tables of Base.Xi(). The last two tests
// skip the bytes: they call InitialiserArticlesInitiaux directly, with the conversion services
// published first because creations go through them. The fixture runs InitialiserSchoolStore after
// the set-up of StoreTest and before a test builds its base.
class ListesPredefiniesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
};

// One expected answer of TrouverNetXi for a product and version. Version only refers to an array
// owned by the braced list at the call, so a case must not be kept once VerifierLayouts has
// returned.
struct TCasLayout {
  const char16_t* Table;
  TypeProduitQuorvale Produit;
  std::initializer_list<Byte> Version;
  const char16_t* Layout;  // empty: no stored table
};

// Runs the cases on a single base object, which NouvelleBaseStockee renews before each Charger so
// that the tables of one case do not answer for the next. The trace prints the version read back
// from the base, not the one asked for.
void VerifierLayouts(std::initializer_list<TCasLayout> ACas) {
  TBaseDorEssai Base;
  for (const TCasLayout& C : ACas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    // A null table is turned into an empty name, so a missing table, an unexpected one and a wrong
    // class all fail through this one comparison, with both names in the message.
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout));
  }
}

// The cases sit on both sides of the version limits: streams at 10.9 and 11.5 get different
// classes. The product counts as much as the version: PQV_KRT stores grades at 15 while
// PQV_VELTRAC has no such table at 11.9, and for streams it is PQV_KRT that has none at 19.
TEST_F(ListesPredefiniesStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"FILIERE", PQV_VELTRAC, {10, 9}, u"TNetFiliereVLTAvant11_0_0"},
      {u"FILIERE", PQV_VELTRAC, {11, 5}, u"TNetFiliereVLTAvantDorvan"},
      {u"FILIERE", PQV_VELTRAC, {20, 0, 0, 15}, u"TNetFiliere"},
      {u"FILIERE", PQV_KRT, {19}, u""},
      {u"FILIERE", PQV_DORVAN, {20}, u""},  // 20 is below 20.0.0.0
      {u"FILIERE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetFiliere"},
      {u"FONCTIONPERSONNEL", PQV_VELTRAC, {19}, u"TNetFonctionPersonnelDorAvant2000"},
      {u"FONCTIONPERSONNEL", PQV_DORVAN, {20, 5}, u"TNetFonctionPersonnelDorAvant2100"},
      {u"FONCTIONPERSONNEL", PQV_DORVAN, {21}, u"TNetFonctionPersonnel"},
      {u"FONCTIONPERSONNEL", PQV_KRT, {15, 9}, u""},
      {u"GRADE", PQV_KRT, {15}, u"TNetGradeKRTAvant1600"},
      {u"GRADE", PQV_KRT, {16, 0, 1}, u"TNetGradeDorAvant2000"},
      {u"GRADE", PQV_VELTRAC, {11, 9}, u""},
      {u"FONCTIONPROF", PQV_VELTRAC, {19}, u"TNetFonctionProfDorAvant2000"},
      {u"GENREETABLISSEMENT", PQV_ZQ, {20}, u"TNetGenreEtablissement"},
  });
}

// Each current layout reads its article from the bytes written by field and writes them back.
TEST_F(ListesPredefiniesStockees, UnArticleCourantEstReecritALIdentique) {
  struct TCas {
    const char16_t* Table;
    TBytes Octets;
  };
  // The order of the calls is the order of the fields in the record, so it cannot be rearranged
  // freely. It differs between tables: a stream has its genre before its labels, a staff function
  // has its kind after its name.
  TOctetsBloc Filiere, Fonction, FonctionProf, Genre, Grade;
  Filiere.C(CanariArticle).C(31).Octet(OCF_Pre_Lycee_TerS).Octet(Lycee).Chaine(u"Terminale S").Chaine(u"Série S").B(true);
  Fonction.C(CanariArticle).C(32).Octet(2).Chaine(u"Assistante sociale").Octet(FP_Administratif);
  FonctionProf.C(CanariArticle).C(33).Octet(OCFP_Pre_Documentation).Chaine(u"DOCUMENT");
  Genre.C(CanariArticle).C(34).Octet(OCGE_Utilisateur).Chaine(u"ÉREA");
  Grade.C(CanariArticle).C(35).Octet(OCG_Pre_AE).Chaine(u"AE");
  const TCas Cas[] = {{u"FILIERE", Filiere.Octets()},
                      {u"FONCTIONPERSONNEL", Fonction.Octets()},
                      {u"FONCTIONPROF", FonctionProf.Octets()},
                      {u"GENREETABLISSEMENT", Genre.Octets()},
                      {u"GRADE", Grade.Octets()}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Table));
    // A new base for each table keeps the articles of one case out of the next.
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21});
    TNetXi& Stockee = StockeeDe(Base, C.Table);
    TRef<IErreur> Erreur;
    // The number of records is not in the bytes; the caller gives it, here 1.
    LireArticles(Stockee, C.Octets, 1, Erreur);
    EXPECT_FALSE(Erreur);
    // Stops the test when nothing was read, since front() below needs at least one article.
    ASSERT_EQ(Stockee.GetTable()->NombreArticles(), 1u);
    // Comparing the whole block checks the canary, the field widths and the field order as well as
    // the values, which a comparison of the article's fields would miss.
    EXPECT_EQ(EcrireArticle(Stockee, Stockee.GetTable()->ListeNumerosParIdent().front()), C.Octets);
  }
}

// An enumeration byte outside its type is an error of the record, which is still created with
// the enumeration's first value.
TEST_F(ListesPredefiniesStockees, UneEnumerationHorsTypeDonneUneErreurEtGardeLArticle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TOctetsBloc O;
  // Origin 41 and genre 7 are both out of range in the same record. The fields after them are well
  // formed, so finding the label "Autre" afterwards proves that the reader went on past the bad
  // bytes at the right place.
  O.C(CanariArticle).C(31).Octet(41).Octet(7).Chaine(u"Autre").Chaine(u"").B(true);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"FILIERE"), O.Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  const TXiFiliere& Table = *Base.Xi().Table<TXiFiliere>();
  // Number 0 means that no article has this ident, so the test stops before reading it.
  ASSERT_NE(Table.NumeroDeIdent(31), 0u);
  const TypeFiliere F = Table.Lire(Table.NumeroDeIdent(31));
  EXPECT_EQ(F.OrigineCreation, OCF_Utilisateur);
  EXPECT_EQ(F.Genre, College);
  EXPECT_EQ(F.LibelleCourt, u"Autre");
}

// The older streams recover their origin from the short label, trimmed and compared ignoring
// case (accents count); a second stream of the same label stays a user's one.
TEST_F(ListesPredefiniesStockees, UneAncienneFiliereRetrouveSonOrigineParSonLibelle) {
  // Libelle serves twice: it is written in the record and expected back unchanged. Origine is
  // never written; it is what the conversion must work out.
  struct TLigne {
    const char16_t* Libelle;
    TypeGenreFiliere Genre;
    TypeOrigineCreationFiliere Origine;
  };
  // The first label matches "Terminale S" once trimmed and with case ignored. The second only
  // begins with it, which is not enough. The last has the same letters as the first but comes
  // after it and has the genre College, so it must not receive the same origin.
  const TLigne Lignes[] = {
      {u" terminale s ", Lycee, OCF_Pre_Lycee_TerS},
      {u"Terminale S option", Lycee, OCF_Utilisateur},
      {u"6eme", College, OCF_Utilisateur},  // the accent counts
      {u"TERMINALE S", College, OCF_Utilisateur},
  };
  // The same rows go through two layouts: at 10.9 a record has no canary and its labels are ANSI,
  // at 19 it begins with the canary and uses the other short string form.
  for (bool Avant11 : {true, false}) {
    SCOPED_TRACE(Avant11);
    TBaseDorEssai Base;
    // The arrays behind these lists live only until the end of this statement, so the choice is
    // made inside the call; a list kept in a variable would refer to an array already gone.
    Base.Charger(PQV_VELTRAC, Avant11 ? std::initializer_list<Byte>{10, 9} : std::initializer_list<Byte>{19});
    TOctetsBloc O;
    Cardinal Ident = 0;
    for (const TLigne& L : Lignes) {
      if (!Avant11) O.C(CanariArticle);
      O.C(++Ident).Octet(L.Genre);
      if (Avant11) {
        // The inner call runs first and hands the block on, so the short label is written before
        // the long one.
        ChaineCourteAnsi<80>(ChaineCourteAnsi<80>(O, L.Libelle), u"long");
      } else {
        ChaineCourte<80>(ChaineCourte<80>(O, L.Libelle), u"long");
      }
      O.B(true);
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"FILIERE"), O.Octets(), static_cast<Integer>(std::size(Lignes)), Erreur);
    EXPECT_FALSE(Erreur);
    const TXiFiliere& Table = *Base.Xi().Table<TXiFiliere>();
    // The loop below reads idents 1 to 4, so the count is settled first.
    ASSERT_EQ(Table.NombreArticles(), std::size(Lignes));
    for (Cardinal I = 0; I < std::size(Lignes); ++I) {
      const TypeFiliere F = Table.Lire(Table.NumeroDeIdent(I + 1));
      EXPECT_EQ(F.OrigineCreation, Lignes[I].Origine) << I;
      // The trimming and the case folding serve the comparison only: " terminale s " keeps its
      // spaces and its small letters in the article.
      EXPECT_EQ(F.LibelleCourt, Lignes[I].Libelle);
      EXPECT_EQ(F.LibelleLong, u"long");
    }
  }
}

// Before 21 the kinds of function were numbered otherwise; the social worker's is FP_Autre.
TEST_F(ListesPredefiniesStockees, UneAncienneFonctionDuPersonnelEstRenumerotee) {
  // Origine is kept as the raw stored byte, and GenreAvant21 uses the old numbering, which must
  // not be mixed with the values of TypeGenreFonctionPersonnel.
  struct TLigne {
    Byte Origine, GenreAvant21;
    TypeGenreFonctionPersonnel Genre;
  };
  // The first two rows store the same old kind and differ only by origin: with origin 2 the kind
  // becomes FP_Autre, with origin 0 it becomes FP_Administratif. The conversion therefore needs
  // the origin as well as the kind.
  const TLigne Lignes[] = {
      {2, FPAvant21_Administratif, FP_Autre},  // the social worker
      {0, FPAvant21_Administratif, FP_Administratif},
      {0, FPAvant21_Encadrement, FP_Encadrement},
      {4, FPAvant21_Autre, FP_Autre},
  };
  // Two stored classes precede 21, one for the bases before 20 and one from 20 on, and both must
  // renumber the kinds in the same way.
  for (bool Avant20 : {true, false}) {
    SCOPED_TRACE(Avant20);
    TBaseDorEssai Base;
    Base.Charger(Avant20 ? PQV_VELTRAC : PQV_DORVAN, Avant20 ? std::initializer_list<Byte>{19} : std::initializer_list<Byte>{20, 5});
    TOctetsBloc O;
    Cardinal Ident = 0;
    for (const TLigne& L : Lignes) {
      O.C(CanariArticle).C(++Ident).Octet(L.Origine);
      const String Nom = u"Fonction " + IntToStr(Ident);
      // The name is the only field written differently in the two layouts: a short string of 30
      // before 20, an ordinary string after.
      if (Avant20) ChaineCourte<30>(O, Nom);
      else O.Chaine(Nom);
      O.Octet(L.GenreAvant21);
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"FONCTIONPERSONNEL"), O.Octets(), static_cast<Integer>(std::size(Lignes)), Erreur);
    EXPECT_FALSE(Erreur);
    const TXiFonctionPersonnel& Table = *Base.Xi().Table<TXiFonctionPersonnel>();
    for (Cardinal I = 0; I < std::size(Lignes); ++I) {
      const TypeFonctionPersonnel F = Table.Lire(Table.NumeroDeIdent(I + 1));
      EXPECT_EQ(F.GenreFonction, Lignes[I].Genre) << I;
      EXPECT_EQ(F.Nom, u"Fonction " + IntToStr(I + 1));
      // Compared as bytes because the row holds the origin as stored; the renumbering touches the
      // kind and leaves the origin alone.
      EXPECT_EQ(static_cast<Byte>(F.OrigineCreation), Lignes[I].Origine);
    }
  }
}

// The timetabling product's lists before 16 had no origin: the label gives it, ignoring case;
// the other bases before 20 hold it beside a short label.
TEST_F(ListesPredefiniesStockees, LesAnciennesListesRetrouventLeurOrigine) {
  // Reads a block that is expected to convert without error, so a conversion that reports one
  // fails here, before the origins are looked at.
  auto Lire = [](TBaseDorEssai& ABase, const char16_t* ATable, const TBytes& AOctets, Integer ANombre) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, ATable), AOctets, ANombre, Erreur);
    EXPECT_FALSE(Erreur);
  };
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    // These records have no canary and no origin byte, just an ident and a short label of 25.
    TOctetsBloc Grades, Genres, Fonctions;
    // The built-in label has no accents: "agrege" differs from it by case alone and gets
    // OCG_Pre_AGREGE, while "Agrégé" stays a user's grade.
    ChaineCourte<25>(Grades.C(1), u"agrege");
    ChaineCourte<25>(Grades.C(2), u"Agrégé");
    // An empty label is not a missing one: it is the label of the built-in kind OCGE_Vide, which
    // is expected below for ident 1.
    ChaineCourte<25>(Genres.C(1), u"");
    ChaineCourte<25>(Genres.C(2), u"Lycee");
    ChaineCourte<25>(Fonctions.C(1), u"surveill.");
    Lire(Base, u"GRADE", Grades.Octets(), 2);
    Lire(Base, u"GENREETABLISSEMENT", Genres.Octets(), 2);
    Lire(Base, u"FONCTIONPROF", Fonctions.Octets(), 1);
    const TXiGrade& G = *Base.Xi().Table<TXiGrade>();
    EXPECT_EQ(G.Lire(G.NumeroDeIdent(1)).OrigineCreation, OCG_Pre_AGREGE);
    // Recovering the origin does not rewrite the label, which stays in small letters.
    EXPECT_EQ(G.Lire(G.NumeroDeIdent(1)).Libelle, u"agrege");
    EXPECT_EQ(G.Lire(G.NumeroDeIdent(2)).OrigineCreation, OCG_Utilisateur);
    const TXiGenreEtablissement& E = *Base.Xi().Table<TXiGenreEtablissement>();
    EXPECT_EQ(E.Lire(E.NumeroDeIdent(1)).OrigineCreation, OCGE_Vide);
    EXPECT_EQ(E.Lire(E.NumeroDeIdent(2)).OrigineCreation, OCGE_Pre_Lycee);
    const TXiFonctionProf& F = *Base.Xi().Table<TXiFonctionProf>();
    EXPECT_EQ(F.Lire(F.NumeroDeIdent(1)).OrigineCreation, OCFP_Pre_Surveillant);
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {19});
  TOctetsBloc Fonctions;
  // Here the origin is a byte of the record, between the ident and the label, and it is read from
  // there.
  ChaineCourte<25>(Fonctions.C(CanariArticle).C(7).Octet(OCFP_Pre_Education), u"Éducation");
  Lire(Base, u"FONCTIONPROF", Fonctions.Octets(), 1);
  const TXiFonctionProf& F = *Base.Xi().Table<TXiFonctionProf>();
  EXPECT_EQ(F.Lire(F.NumeroDeIdent(7)).OrigineCreation, OCFP_Pre_Education);
  EXPECT_EQ(F.Lire(F.NumeroDeIdent(7)).Libelle, u"Éducation");
}

// What the built-in step leaves in each list, by base: created on a new base, the users'
// articles of a built-in label adopted (streams, kinds, grades) or kept as they are (staff
// functions), nothing created or changed on a read-only base, nothing more at a second pass.
TEST_F(ListesPredefiniesStockees, LesArticlesPredefinisSontTrouvesAdoptesOuCrees) {
  for (bool LectureSeule : {false, true}) {
    SCOPED_TRACE(LectureSeule);
    // Declared before Base, so it is destroyed after it and stays available for as long as the
    // base exists.
    TServicesConversionPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    TXiFiliere& Filieres = *Base.Xi().Table<TXiFiliere>();
    TXiFonctionPersonnel& Fonctions = *Base.Xi().Table<TXiFonctionPersonnel>();
    TXiFonctionProf& FonctionsProf = *Base.Xi().Table<TXiFonctionProf>();
    TXiGenreEtablissement& Genres = *Base.Xi().Table<TXiGenreEtablissement>();
    TXiGrade& Grades = *Base.Xi().Table<TXiGrade>();
    // These user articles carry idents 50 to 54, given by hand. This one has both the label and
    // the genre of a built-in stream, which is what adoption asks for.
    const Cardinal UneL = Filieres.CreerArticleSansControle(TypeFiliere{50, OCF_Utilisateur, Lycee, u"1ère L", u"", true});
    // This one has a built-in label under the wrong genre, so it must stay as it is beside a new
    // "1ère S".
    const Cardinal UneLCollege =
        Filieres.CreerArticleSansControle(TypeFiliere{51, OCF_Utilisateur, College, u"1ère S", u"", true});
    const Cardinal Cpe = Fonctions.CreerArticleSansControle(
        TypeFonctionPersonnel{52, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur, u"CPE", FP_Encadrement});
    const Cardinal Ae = Grades.CreerArticleSansControle(TypeGrade{53, OCG_Utilisateur, u"AE"});
    // From here to the end of the loop body this variable hides the enumerator Lycee, so a stream
    // of that genre has to be created above this line.
    const Cardinal Lycee = Genres.CreerArticleSansControle(TypeGenreEtablissement{54, OCGE_Utilisateur, u"LYCEE"});
    // The checks come after both passes, so an article created again by the second one would show
    // in the counts.
    for (int Passage = 0; Passage < 2; ++Passage) {
      for (const TClasse* C : {&TXiFiliere::Classe(), &TXiFonctionPersonnel::Classe(), &TXiFonctionProf::Classe(),
                               &TXiGenreEtablissement::Classe(), &TXiGrade::Classe()})
        Base.Xi().InitialiserArticlesInitiaux(C, LectureSeule);
    }
    // The expected 5 is what the test itself put in: two streams, one staff function, no teacher
    // function, one kind and one grade.
    if (LectureSeule) {
      EXPECT_EQ(Filieres.NombreArticles() + Fonctions.NombreArticles() + FonctionsProf.NombreArticles() +
                    Genres.NombreArticles() + Grades.NombreArticles(),
                5u);
      EXPECT_EQ(Filieres.Lire(UneL).OrigineCreation, OCF_Utilisateur);
      EXPECT_EQ(Grades.Lire(Ae).OrigineCreation, OCG_Utilisateur);
      // The default kind is the built-in one with the empty label; it was not created here, so the
      // number is 0.
      EXPECT_EQ(Genres.NumeroGenreParDefaut(), 0u);
      // The staff functions found are protected all the same.
      EXPECT_TRUE(Fonctions.EstProtege(Cpe));
      continue;
    }
    // Streams: the 40 in the order of their origins, "1ère L" adopted, "1ère S" of another genre
    // left to its user and a new one created.
    EXPECT_EQ(Filieres.NombreArticles(), 41u);
    // Adoption changes the origin in place: the article keeps its number, so whatever refers to it
    // remains valid. The count of 41 is the 2 streams of the test plus the 39 created.
    EXPECT_EQ(Filieres.NumeroDOrigine(OCF_Pre_Lycee_1ereL), UneL);
    EXPECT_EQ(Filieres.Lire(UneLCollege).OrigineCreation, OCF_Utilisateur);
    // The loop runs on an integer because an enumeration has no increment; each value is cast back
    // before use.
    for (Integer O = OCF_Pre_College_6eme; O <= OCF_Pre_Pro_AutresPro; ++O) {
      const auto Origine = static_cast<TypeOrigineCreationFiliere>(O);
      const Cardinal N = Filieres.NumeroDOrigine(Origine);
      ASSERT_NE(N, 0u) << O;
      EXPECT_EQ(Filieres.Lire(N).LibelleCourt, LibelleFiliereDeOrigine(Origine));
      EXPECT_EQ(Filieres.Lire(N).Genre, GenreFiliereDeOrigine(Origine));
      // Idents must grow with the origins, except around the adopted stream: its ident 50 was set
      // by the test, so neither it nor the origin that follows it can be compared with its
      // predecessor. Origin 1 has none.
      if (O > 1 && O != OCF_Pre_Lycee_1ereL && O - 1 != OCF_Pre_Lycee_1ereL) {
        EXPECT_GT(Filieres.IdentDeNumero(N), Filieres.IdentDeNumero(Filieres.NumeroDOrigine(O - 1)));
      }
    }
    // The loop takes its expected labels from LibelleFiliereDeOrigine; this one is spelled out, so
    // a wrong entry there would be seen.
    EXPECT_EQ(Filieres.Lire(Filieres.NumeroDOrigine(OCF_Pre_Lycee_TerS)).LibelleCourt, u"Terminale S");
    // Staff functions: the user's "CPE" is the CPE function, its origin and kind kept.
    EXPECT_EQ(Fonctions.NombreArticles(), 5u);
    EXPECT_EQ(Fonctions.Lire(Cpe).OrigineCreation, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur);
    EXPECT_EQ(Fonctions.Lire(Cpe).GenreFonction, FP_Encadrement);
    EXPECT_TRUE(Fonctions.EstProtege(Cpe));
    const Cardinal Sociale = Fonctions.NumeroDeOrigine(TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale);
    ASSERT_NE(Sociale, 0u);
    // A social worker created here is FP_Administratif, whereas one converted from a base before
    // 21 is FP_Autre; the two expectations are separate.
    EXPECT_EQ(Fonctions.Lire(Sociale).GenreFonction, FP_Administratif);
    EXPECT_EQ(Fonctions.Lire(Fonctions.NumeroFonctionProfesseur()).Nom, u"Professeur");
    // Teacher functions, kinds and grades.
    EXPECT_EQ(FonctionsProf.NombreArticles(), 6u);
    const Cardinal Assistant = ArticleDOrigine(FonctionsProf, FonctionsProf.FIndexOrigine, OCFP_Pre_AssistEtr);
    EXPECT_EQ(FonctionsProf.Lire(Assistant).Libelle, u"ASSIST ETR");
    EXPECT_FALSE(FonctionsProf.EstModifiable(Assistant));
    // The "LYCEE" of the user was adopted whatever its case, so only 2 of the 3 kinds are new; the
    // grades count in the same way with "AE".
    EXPECT_EQ(Genres.NombreArticles(), 3u);
    EXPECT_EQ(Genres.Lire(Lycee).OrigineCreation, OCGE_Pre_Lycee);
    ASSERT_NE(Genres.NumeroGenreParDefaut(), 0u);
    EXPECT_EQ(Genres.Lire(Genres.NumeroGenreParDefaut()).OrigineCreation, OCGE_Vide);
    EXPECT_EQ(Genres.Lire(Genres.NumeroGenreParDefaut()).Libelle, u"");
    EXPECT_EQ(Grades.NombreArticles(), 3u);
    EXPECT_EQ(Grades.Lire(Ae).OrigineCreation, OCG_Pre_AE);
    EXPECT_EQ(Grades.Lire(ArticleDOrigine(Grades, Grades.FIndexOrigine, OCG_Pre_PEGC)).Libelle, u"PEGC");
  }
}

// A creation that the service refuses is journalled; the other built-in articles are made.
TEST_F(ListesPredefiniesStockees, UneCreationRefuseeEstJournaliseeEtLesAutresFaites) {
  // Refuses a single label and hands the other streams to the ordinary service, so the one article
  // missing at the end can be traced to the exception.
  class TServicesRefusantFilieres : public TServicesConversionEssai {
   public:
    Cardinal CreerFiliere(TBaseXi* ABase, TypeGenreFiliere AGenre, const String& ACourt, const String& ALong) override {
      if (ACourt == u"Terminale S") throw Exception(u"refusée");
      return TServicesConversionEssai::CreerFiliere(ABase, AGenre, ACourt, ALong);
    }
  };
  const TRef<TServicesRefusantFilieres> Services{Construire<TServicesRefusantFilieres>()};
  // Registered by hand because the test needs its own service, and taken out again below once the
  // creations are done.
  TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(Services));
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  // The capture surrounds only the built-in step, so the journal searched below holds nothing from
  // the loading of the base.
  testing::internal::CaptureStderr();
  Base.Xi().InitialiserArticlesInitiaux(&TXiFiliere::Classe(), false);
  const std::string Journal = testing::internal::GetCapturedStderr();
  TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
  const TXiFiliere& Filieres = *Base.Xi().Table<TXiFiliere>();
  // One refusal among the 40 built-in streams leaves 39, and the origin refused has no article.
  EXPECT_EQ(Filieres.NombreArticles(), 39u);
  EXPECT_EQ(Filieres.NumeroDOrigine(OCF_Pre_Lycee_TerS), 0u);
  EXPECT_NE(Filieres.NumeroDOrigine(OCF_Pre_Lycee_TerL), 0u);
  // The journal must name the handler that met the refusal.
  EXPECT_NE(Journal.find("TGestionnaireArticlesInitiauxFiliere"), std::string::npos) << Journal;
}

}  // namespace
}  // namespace test
}  // namespace qv
