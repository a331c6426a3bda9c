// The stored layouts of the addresses, departments, disciplines, imported disciplines and
// divisions and teacher-edition bases: the layout each base gets by writer kind and version,
// older records read from their hand-built bytes, current records read and written back alike.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/base/Chaines.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/assessment/NetTableDor_BasesProfesseurs.h"
#include "school/stored/lists/NetTableDor_Coordonnees.h"
#include "school/stored/lists/NetTableDor_Departement.h"
#include "school/stored/lists/NetTableDor_Discipline.h"
#include "school/stored/lists/NetTableDor_DisciplineGEP.h"
#include "school/stored/people/NetTableDor_DivisionGEP.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

// Checks which stored layout a base gets for each of six tables, and how records in those layouts
// are read, converted and written. Lire feeds hand-built bytes to a stored table and returns the
// conversion errors; Ecrire returns the bytes that the table writes for one article. The tests
// create the articles a record names before reading it, then find the result by ident, since
// loaded articles refer to each other by number. Courte and CourteAnsi build the fixed-size
// strings of the older layouts.
class AdressesDisciplinesStockees : public StoreTest {
 protected:
  // The using-declaration makes the member function nameable from the fixture. No object of this
  // type is created.
  struct TNetXiLecture : TNetXi {
    using TNetXi::EcrireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // Reads the records of AOctets into the stored table of that name; the conversion errors.
  static TRef<IErreur> Lire(TBaseDorEssai& ABase, const char16_t* ANom, const TBytes& AOctets, Integer ANombre = 1) {
    TNetXi* Stockee = ABase.Net().TrouverNetXi(ANom);
    // A base without a layout for this table gives null here. The check records the failure and
    // the null error returned next only avoids a crash, so a caller's ASSERT_FALSE would still
    // pass.
    EXPECT_TRUE(Stockee);
    TRef<IErreur> Erreur;
    if (!Stockee) return Erreur;
    const auto Lecteur = essai::Lecteur(AOctets);
    // The bytes hold only the records, not how many there are, so the count must be set before the
    // content is read.
    Stockee->SetNombreArticlesLus(ANombre);
    Stockee->DeserialiserContenu(Lecteur.get(), Erreur);
    return Erreur;
  }
  // The bytes the stored table of that name writes for the article ANumero, and the errors.
  static TBytes Ecrire(TBaseDorEssai& ABase, const char16_t* ANom, Cardinal ANumero, TRef<IErreur>& AErreur) {
    TNetXi* Stockee = ABase.Net().TrouverNetXi(ANom);
    EXPECT_TRUE(Stockee);
    auto Ecrivain = essai::Ecrivain();
    // A member named through a using-declaration still belongs to TNetXi, so the pointer applies
    // to the plain stored table without a cast.
    if (Stockee) (Stockee->*&TNetXiLecture::EcrireArticle)(Ecrivain.get(), ANumero, AErreur);
    return essai::Ecrits(*Ecrivain);
  }
};

// A short string field by field: its length, then its N characters, the rest zeros.
void Courte(TOctetsBloc& O, const String& ATexte, size_t N) {
  // The text must not be longer than N, because the length is written uncut. The string takes 2 +
  // 2 * N bytes: a 2-character code takes 6, and a 30-character name 62.
  O.W(static_cast<Word>(ATexte.size()));
  for (size_t I = 0; I < N; ++I) O.W(I < ATexte.size() ? ATexte[I] : 0);
}
// Its ANSI form: a length byte and N one-byte characters (ASCII here).
void CourteAnsi(TOctetsBloc& O, const String& ATexte, size_t N) {
  // This form takes 1 + N bytes, so a 2-character code takes 3.
  O.Octet(static_cast<Byte>(ATexte.size()));
  for (size_t I = 0; I < N; ++I) O.Octet(I < ATexte.size() ? static_cast<Byte>(ATexte[I]) : 0);
}

// An article of that ident, created without the table's checks.
template <class TRecord, class TTable>
Cardinal AvecIdent(TTable* ATable, Cardinal AIdent) {
  // TRecord must be named by the caller; the table's type is deduced. The article's number is
  // returned, to be compared with the references of the records read later.
  TRecord A{};
  A.Ident = AIdent;
  return ATable->CreerArticleSansControle(A);
}

// A string of varying length counts for 4 bytes and a short string for its full extent. A
// department is thus 4 + 4 + 4 = 12 in the current layout, and 4 + 6 + 62 = 72 in the one with
// short strings of 2 and 30 characters.
TEST_F(AdressesDisciplinesStockees, LesEnregistrementsStockesOntLeursTailles) {
  const std::pair<const TInfoType*, Integer> Tailles[] = {
      {InfoType<TypeNetCoordonnees>(), 64},
      {InfoType<TypeNetDepartement>(), 12},
      {InfoType<TypeNetDepartementDorAvant2000>(), 74},
      {InfoType<TypeNetDepartementVLTAvantDorvan>(), 72},
      {InfoType<TypeNetDepartementVLTAvant11_0_0>(), 40},
      {InfoType<TypeNetDiscipline>(), 16},
      {InfoType<TypeNetDisciplineDorAvant2000>(), 58},
      {InfoType<TypeNetDisciplineVLTAvant12_0_0>(), 54},
      {InfoType<TypeNetDisciplineVLTAvant11_0_0>(), 32},
      {InfoType<TypeNetDisciplineGEP>(), 12},
      {InfoType<TypeNetDisciplineGEPDorAvant2000>(), 38},
      {InfoType<TypeNetDisciplineGEPKRTAvant1600>(), 39},
      {InfoType<TypeNetDivisionGEP>(), 30},
      {InfoType<TypeNetDivisionGEPDorAvant2000>(), 66},
      {InfoType<TypeNetDivisionGEPKRTAvant1600>(), 66},
      {InfoType<TypeNetBasesProfesseurs>(), 69},
      {InfoType<TypeNetBasesProfesseursVLTAvantDorvan>(), 185},
      {InfoType<TypeNetBasesProfesseursVLTAvant11_0_0>(), 128},
  };
  for (const auto& [Info, Taille] : Tailles) EXPECT_EQ(Info->FTailleStockee, Taille) << StringVersUtf8(Info->FNom);
  // These two layouts are read as raw blocks, so the object in memory must have exactly the stored
  // size.
  EXPECT_EQ(sizeof(TypeNetDisciplineVLTAvant11_0_0), 32u);
  EXPECT_EQ(sizeof(TypeNetBasesProfesseursVLTAvant11_0_0), 128u);
}

TEST_F(AdressesDisciplinesStockees, ChaqueBaseChoisitSonLayoutOuAucun) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    // COORDONNEES, DEPARTEMENT, DISCIPLINE, DISCIPLINEGEP, DIVISIONGEP, BASESPROFESSEURS ("": none)
    std::array<const char16_t*, 6> Layouts;
  };
  // An empty name means that the base must not have the table. PQV_VELTRAC at 15 already has the
  // common layouts of that period for the other tables but keeps its own for the teachers' bases,
  // while PQV_ZQ at 9 has the current one there.
  const TCas Cas[] = {
      {PQV_DORVAN, {19}, false, {u"", u"", u"", u"", u"", u""}},
      {PQV_DORVAN, {20, 0, 0, 15}, false,
       {u"TNetCoordonnees", u"TNetDepartement", u"TNetDiscipline", u"TNetDisciplineGEP", u"TNetDivisionGEP",
        u"TNetBasesProfesseurs"}},
      {PQV_KRT, {15}, false,
       {u"", u"", u"TNetDisciplineDorAvant2000", u"TNetDisciplineGEPKRTAvant1600", u"TNetDivisionGEPKRTAvant1600", u""}},
      {PQV_KRT, {19}, false,
       {u"TNetCoordonnees", u"TNetDepartementDorAvant2000", u"TNetDisciplineDorAvant2000",
        u"TNetDisciplineGEPDorAvant2000", u"TNetDivisionGEPDorAvant2000", u""}},
      {PQV_VELTRAC, {8}, false,
       {u"", u"TNetDepartementVLTAvant11_0_0", u"", u"", u"", u"TNetBasesProfesseursVLTAvant11_0_0"}},
      {PQV_VELTRAC, {10, 9}, true,
       {u"", u"TNetDepartementVLTAvant11_0_0", u"TNetDisciplineVLTAvant11_0_0", u"", u"",
        u"TNetBasesProfesseursVLTAvant11_0_0"}},
      {PQV_VELTRAC, {11}, false,
       {u"", u"TNetDepartementVLTAvantDorvan", u"TNetDisciplineVLTAvant12_0_0", u"", u"",
        u"TNetBasesProfesseursVLTAvantDorvan"}},
      {PQV_VELTRAC, {15}, false,
       {u"TNetCoordonnees", u"TNetDepartementDorAvant2000", u"TNetDisciplineDorAvant2000",
        u"TNetDisciplineGEPDorAvant2000", u"TNetDivisionGEPDorAvant2000", u"TNetBasesProfesseursVLTAvantDorvan"}},
      {PQV_VELTRAC, {21}, false,
       {u"TNetCoordonnees", u"TNetDepartement", u"TNetDiscipline", u"TNetDisciplineGEP", u"TNetDivisionGEP",
        u"TNetBasesProfesseurs"}},
      {PQV_ZQ, {9}, false,
       {u"TNetCoordonnees", u"TNetDepartementDorAvant2000", u"TNetDisciplineDorAvant2000",
        u"TNetDisciplineGEPDorAvant2000", u"TNetDivisionGEPDorAvant2000", u"TNetBasesProfesseurs"}},
  };
  // The order must match the columns of Layouts, since both are read with the same index.
  const char16_t* Noms[] = {u"COORDONNEES", u"DEPARTEMENT", u"DISCIPLINE", u"DISCIPLINEGEP", u"DIVISIONGEP", u"BASESPROFESSEURS"};
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // The one base object serves all cases, so a new stored base is started before each load.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    for (size_t I = 0; I < 6; ++I) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                      << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                      << StringVersUtf8(Noms[I]));
      TNetXi* Table = Base.Net().TrouverNetXi(Noms[I]);
      // An absent table is turned into an empty string, so one comparison covers both the class
      // name and the absence of a layout.
      EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layouts[I]));
    }
  }
}

TEST_F(AdressesDisciplinesStockees, LesDepartementsDuProduitPrennentLeCodeNormalise) {
  {
    // 11.x: field by field, each article behind its marker.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    TOctetsBloc O;
    O.C(CanariArticle).C(5);
    // The two-character code with a leading space must come out as three characters, 009.
    Courte(O, u" 9", 2);
    Courte(O, u"Ariège", 30);
    ASSERT_FALSE(Lire(Base, u"DEPARTEMENT", O.Octets()));
    const TXiDepartement& Table = *Base.Xi().Table<TXiDepartement>();
    const Cardinal N = Table.NumeroDeIdent(5);
    ASSERT_NE(N, 0u);
    EXPECT_EQ(Table.Lire(N).Code, u"009");
    EXPECT_EQ(Table.Lire(N).Libelle, u"Ariège");
  }
  {
    // Below 11: raw blocks, ANSI strings, no marker.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10});
    TOctetsBloc O;
    O.C(6);
    CourteAnsi(O, u"2a", 2);
    CourteAnsi(O, u"Corse-du-Sud", 32);
    // The ident takes 4 bytes, the code 1 + 2 and the name 1 + 32, which makes the 40 of this
    // layout.
    ASSERT_EQ(O.Octets().size(), 40u);
    ASSERT_FALSE(Lire(Base, u"DEPARTEMENT", O.Octets()));
    const TXiDepartement& Table = *Base.Xi().Table<TXiDepartement>();
    ASSERT_NE(Table.NumeroDeIdent(6), 0u);
    // The letter is put in upper case, and a code with a letter is not padded to three characters.
    EXPECT_EQ(Table.Lire(Table.NumeroDeIdent(6)).Code, u"2A");
    EXPECT_EQ(Table.Lire(Table.NumeroDeIdent(6)).Libelle, u"Corse-du-Sud");
  }
}

TEST_F(AdressesDisciplinesStockees, UneDisciplineDuProduitEn11PrendSonCodePourNomSansDisciplineImportee) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11});
  TOctetsBloc O;
  // After the marker the record has 4 + 18 + 32 = 54 bytes: an ident, a code of 8 characters and a
  // name of 15. It has no field for an imported discipline, so that reference must stay 0.
  O.C(CanariArticle).C(7);
  Courte(O, u"MATHS", 8);
  Courte(O, u"Mathématiques", 15);
  ASSERT_FALSE(Lire(Base, u"DISCIPLINE", O.Octets()));
  const TXiDiscipline& Table = *Base.Xi().Table<TXiDiscipline>();
  const Cardinal N = Table.NumeroDeIdent(7);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Table.Lire(N).Nom, u"MATHS");
  EXPECT_EQ(Table.Lire(N).Libelle, u"Mathématiques");
  EXPECT_EQ(Table.Lire(N).NumeroDisciplineGEP, 0u);
}

TEST_F(AdressesDisciplinesStockees, UneDivisionDuPlanningAvant16PasseParLeTraducteurDEtablissement) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  // The establishment has ident 5 here, but the record will name it 77; only the translation added
  // below links the two.
  const Cardinal NumeroEtablissement = AvecIdent<TypeEtablissementBase>(Base.Xi().Table<TXiEtablissementBase>(), 5);
  TNetXi* Stockee = Base.Net().TrouverNetXi(u"DIVISIONGEP");
  ASSERT_TRUE(Stockee);
  ASSERT_TRUE(Stockee->GetConvertisseurs());
  // The translation must be in place before the record is read: 77 becomes 5, which is then looked
  // up as the establishment's number.
  Stockee->GetConvertisseurs()->AjouterTranslation(u"SuppressionEtablissementKRTAvantDorvan", 77, 5);
  // Field by field without markers; the contract 0 is accepted on reading.
  TOctetsBloc O;
  O.C(3);
  Courte(O, u"3A", 16);
  O.C(25).B(true).C(0).B(true);
  Courte(O, u"1234", 4);
  // The last two fields are the establishment's old ident and the contract, whose 0 stands for
  // none. The whole record has 66 bytes.
  O.C(77).C(0);
  ASSERT_FALSE(Lire(Base, u"DIVISIONGEP", O.Octets()));
  const TXiDivisionGEP& Table = *Base.Xi().Table<TXiDivisionGEP>();
  const Cardinal N = Table.NumeroDeIdent(3);
  ASSERT_NE(N, 0u);
  const TypeDivisionGEP D = Table.Lire(N);
  EXPECT_EQ(D.Nom, u"3A");
  EXPECT_EQ(D.Effectif, 25u);
  EXPECT_TRUE(D.Partie);
  EXPECT_TRUE(D.Traite);
  EXPECT_EQ(D.ANFF, u"1234");
  EXPECT_EQ(D.NumeroEtablissementBase, NumeroEtablissement);
  EXPECT_EQ(D.NumeroContrat, 0u);
}

TEST_F(AdressesDisciplinesStockees, UneDivisionSansContratSeLitMaisNeSEcritPas) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  // The establishment exists, so the contract is the only reference left empty and the error on
  // writing can be put down to it.
  AvecIdent<TypeEtablissementBase>(Base.Xi().Table<TXiEtablissementBase>(), 5);
  TOctetsBloc O;
  O.C(CanariArticle).C(3).Chaine(u"3A").C(25).B(false).C(0).B(false).Chaine(u"").C(5).C(0);
  ASSERT_FALSE(Lire(Base, u"DIVISIONGEP", O.Octets()));
  const Cardinal N = Base.Xi().Table<TXiDivisionGEP>()->NumeroDeIdent(3);
  ASSERT_NE(N, 0u);
  TRef<IErreur> Erreur;
  // The bytes returned are ignored; the test is about the error, which must name the contracts'
  // table.
  Ecrire(Base, u"DIVISIONGEP", N, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"TXiContrat"), String::npos);
}

TEST_F(AdressesDisciplinesStockees, UneBaseProfesseurAncienneSansSonProfesseurSeLitAvecUneErreur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10});
  // Below 11: a raw aligned block; the counts start at 16, each 56 bytes.
  TOctetsBloc O;
  // Three 4-byte values, the route byte and three padding bytes make the 16 bytes before the
  // counts. The teacher's ident, 999, matches no article.
  O.C(9).C(999).C(2).Octet(VBP_Email).Octet(0).Octet(0).Octet(0);
  for (const auto& [Nombre, Nom] : {std::pair{4u, u"Dupont"}, std::pair{6u, u"Martin"}}) {
    // Each block has four counts, 16 bytes, a date of 8 and a name of 1 + 30, and the last zero
    // byte brings it to 56. Two blocks after the first 16 bytes give 128.
    O.C(Nombre).C(1).C(2).C(3).D(45000.25);
    CourteAnsi(O, Nom, 30);
    O.Octet(0);
  }
  ASSERT_EQ(O.Octets().size(), 128u);
  const TRef<IErreur> Erreur = Lire(Base, u"BASESPROFESSEURS", O.Octets());
  // The error is expected, but the record must still be in the table, with 0 as its teacher and
  // its other values intact.
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"999"), String::npos);
  const TXiBasesProfesseurs& Table = *Base.Xi().Table<TXiBasesProfesseurs>();
  const Cardinal N = Table.NumeroDeIdent(9);
  ASSERT_NE(N, 0u);
  const TypeBasesProfesseurs B = Table.Lire(N);
  EXPECT_EQ(B.NumeroProfesseur, 0u);
  EXPECT_EQ(B.NoGeneration, 2u);
  EXPECT_EQ(B.Vecteur, VBP_Email);
  EXPECT_EQ(B.InfosRecuperees[ImportBaseProfesseur].NbDevoirs, 4u);
  EXPECT_EQ(B.InfosRecuperees[ImportBaseProfesseur].NomExecuteur, u"Dupont");
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].NbDevoirs, 6u);
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].Date, 45000.25);
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Martin");
}

// The current layouts: each record read, then written back to the same bytes; a route byte
// outside its enumeration is an error of its record.
TEST_F(AdressesDisciplinesStockees, LesLayoutsCourantsRelisentEtReecriventLesMemesOctets) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TBaseXiVlt& Xi = Base.Xi();
  // The establishment, contract and teacher that the records below name must exist, because
  // writing an article back needs their idents.
  AvecIdent<TypeEtablissementBase>(Xi.Table<TXiEtablissementBase>(), 5);
  AvecIdent<TypeContrat>(Xi.Table<TXiContrat>(), 6);
  AvecIdent<TypeProfesseur>(Xi.Table<TXiProfesseur>(), 8);
  struct TCas {
    const char16_t* Nom;
    Cardinal Ident;
    TBytes Octets;
  };
  // Puts the marker in front of each record, as the current layouts have one, and leaves only the
  // fields to each case.
  auto Bloc = [](auto AConstruire) {
    TOctetsBloc O;
    O.C(CanariArticle);
    AConstruire(O);
    return O.Octets();
  };
  // The order counts, as the records go into the same base one after another: the address holds
  // ident 11 and the discipline ident 13, so the department and the imported discipline are read
  // before them.
  const TCas Cas[] = {
      {u"DEPARTEMENT", 11, Bloc([](TOctetsBloc& O) { O.C(11).Chaine(u"009").Chaine(u"Ariège"); })},
      {u"COORDONNEES", 12, Bloc([](TOctetsBloc& O) {
         O.C(12).Chaine(u"1 rue Haute").Chaine(u"").Chaine(u"").Chaine(u"Bât. B").Chaine(u"09000").C(0).C(11).C(0).B(true);
         O.Chaine(u"0561000000").Chaine(u"+33").Chaine(u"612345678").B(true).Chaine(u"").Chaine(u"a@b.fr");
         O.B(true).B(false).Chaine(u"https://ecole.fr");
       })},
      {u"DISCIPLINEGEP", 13, Bloc([](TOctetsBloc& O) { O.C(13).Chaine(u"0100").Chaine(u"Français"); })},
      {u"DISCIPLINE", 14, Bloc([](TOctetsBloc& O) { O.C(14).Chaine(u"FR").C(13).Chaine(u"Français"); })},
      {u"DIVISIONGEP", 15, Bloc([](TOctetsBloc& O) {
         O.C(15).Chaine(u"6B").C(28).B(true).C(0).B(false).Chaine(u"X").C(5).C(6);
       })},
      {u"BASESPROFESSEURS", 16, Bloc([](TOctetsBloc& O) {
         O.C(16).C(8).C(3).Octet(VBP_Disquette);
         O.C(1).C(2).C(3).C(4).D(45001.5).Chaine(u"Durand");
         O.C(5).C(6).C(7).C(8).D(45002.5).Chaine(u"");
       })},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Nom));
    ASSERT_FALSE(Lire(Base, C.Nom, C.Octets));
    TNetXi* Stockee = Base.Net().TrouverNetXi(C.Nom);
    const Cardinal N = Stockee->GetTable()->NumeroDeIdent(C.Ident);
    ASSERT_NE(N, 0u);
    TRef<IErreur> Erreur;
    // The comparison covers the whole record, marker included, so a reference that was not turned
    // back into its ident would show.
    EXPECT_EQ(Ecrire(Base, C.Nom, N, Erreur), C.Octets);
    EXPECT_FALSE(Erreur);
  }
  // The number is kept apart from its country prefix, which is stored as a string of its own just
  // before it.
  EXPECT_EQ(Xi.Table<TXiCoordonnees>()->Lire(Xi.Table<TXiCoordonnees>()->NumeroDeIdent(12)).TelephonePortable.Numero,
            u"612345678");

  TOctetsBloc O;
  // Teacher 8 exists, so the route byte 7 is the one wrong value in this record. The error must
  // name the enumeration that the byte falls outside.
  O.C(CanariArticle).C(17).C(8).C(3).Octet(7);
  for (int I = 0; I < 2; ++I) O.C(0).C(0).C(0).C(0).D(0).Chaine(u"");
  const TRef<IErreur> Erreur = Lire(Base, u"BASESPROFESSEURS", O.Octets());
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"TypeVecteurBaseProfesseur"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
