// The stored tables of the national-import staging students and groups, the history lines, the
// establishments, the families and the external files: the layout each base gets, a current
// record read from its bytes and written back alike, the older records' conversions, and the
// main establishment every writable base gets.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "core/base/Chaines.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableCP_FichierExterne.h"
#include "school/stored/people/NetTableDor_EleveGEP.h"
#include "school/stored/people/NetTableDor_Etablissement.h"
#include "school/stored/people/NetTableDor_EtablissementBase.h"
#include "school/stored/assessment/NetTableDor_Famille.h"
#include "school/stored/assessment/NetTableDor_FamilleGenerique.h"
#include "school/stored/timetable/NetTableDor_GroupeGEP.h"
#include "school/stored/assessment/NetTableDor_Historique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"

namespace qv {
namespace test {
namespace {

// Runs the stored tables on in-memory bases: a test loads a base with a product and version, finds
// a stored table by its name, and passes records through that table's own reading and writing.
// References are idents in a stored record and table numbers in a converted one, so the articles a
// record names are created after the load and before the read. Single records go through
// Convertir, which exercises the conversion alone; sequences of bytes go through
// DeserialiserContenu, which also inserts the articles and so shows duplicates. Both report
// through an error object that the caller passes in and must clear between calls whose errors are
// checked separately.
class TablesStockees : public StoreTest {
 protected:
  // The using-declaration makes EcrireArticle nameable from the tests. The expression
  // &TNetXiLecture::EcrireArticle still has the type of a pointer to a TNetXi member, so it
  // applies to any stored table without a cast, and no object of this struct is ever built.
  struct TNetXiLecture : TNetXi {
    using TNetXi::EcrireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // Reads one article of the stored table from its bytes, checks it was read without error, and
  // answers the bytes the table writes for it.
  static TBytes LireEtReecrire(TNetXi& ATable, const TBytes& AOctets) {
    const auto Lecteur = essai::Lecteur(AOctets);
    // The bytes hold articles only, with no count before them, so the number to read has to be set
    // before the contents are read.
    ATable.SetNombreArticlesLus(1);
    TRef<IErreur> Erreur;
    ATable.DeserialiserContenu(Lecteur.get(), Erreur);
    EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(Erreur->GetMessage()) : "");
    TCardinalDynArray Numeros;
    ATable.ListeNumeros(Numeros);
    // Without exactly one article there may be no Numeros[0] to write. The empty answer also makes
    // the caller's comparison fail, beside the failure recorded here.
    if (Numeros.size() != 1) {
      ADD_FAILURE() << Numeros.size() << " articles";
      return {};
    }
    auto Ecrivain = essai::Ecrivain();
    (ATable.*&TNetXiLecture::EcrireArticle)(Ecrivain.get(), Numeros[0], Erreur);
    EXPECT_FALSE(Erreur);
    return essai::Ecrits(*Ecrivain);
  }
  // Builds a zeroed record, sets its ident, then lets AModifier fill the rest, so a modifier can
  // also override the ident. The answer is the article's number in the table, not its ident: tests
  // put the ident in stored records and expect this number in converted ones.
  template <class TTable>
  static Cardinal Creer(TBaseDorEssai& ABase, Cardinal AIdent, auto AModifier) {
    typename TTable::TEnregistrement E{};
    E.Ident = AIdent;
    AModifier(E);
    return ABase.Xi().template Table<TTable>()->CreerArticleSansControle(E);
  }
  template <class TTable>
  static Cardinal Creer(TBaseDorEssai& ABase, Cardinal AIdent) {
    return Creer<TTable>(ABase, AIdent, [](auto&) {});
  }
  // Converts a stored record through the stored table's conversion (operation AMode).
  template <class TXi, class TNet>
  static TXi Convertir(TNetXi& ATable, const TNet& ANet, TRef<IErreur>& AErreur, Integer AMode = 0) {
    // The record starts zeroed, so a field the conversion leaves alone reads as 0 or empty. The
    // caller gets the record even when AErreur is set, which lets tests check what was still
    // converted.
    TXi X{};
    ATable.LireEnregistrementNet(&ANet, &X, AErreur, AMode);
    return X;
  }
};

TEST_F(TablesStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  // TCas has to stay an aggregate. The array behind each Version list then lives as long as Cas
  // does; with a constructor taking the list, it would be gone before the loop reads it.
  struct TCas {
    const char16_t* Table;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;  // none: no stored table
  };
  // Cases stand on both sides of a change of layout where they can: 16.0.1 and 16.0.2 for
  // ETABLISSEMENTBASE in KRT, or 10.9, 11.5, 19 and 20 for the four layouts of HISTORIQUE in
  // VELTRAC. One version number can mean different things per product: at 19, FAMILLE has a layout
  // in KRT and another in VELTRAC, and no stored table in DORVAN.
  const TCas Cas[] = {
      {u"ELEVEGEP", PQV_VELTRAC, {19, 9}, nullptr},
      {u"ELEVEGEP", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetEleveGEP"},
      {u"ELEVEGEP", PQV_KRT, {15, 9}, u"TNetEleveGEPKRTAvant1600"},
      {u"ELEVEGEP", PQV_KRT, {16}, u"TNetEleveGEPKRTAvantDorvan"},
      {u"GROUPEGEP", PQV_VELTRAC, {11, 9}, nullptr},
      {u"GROUPEGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetGroupeGEPDorAvant2000"},
      {u"GROUPEGEP", PQV_KRT, {15}, u"TNetGroupeGEPKRTAvant1600"},
      {u"GROUPEGEP", PQV_KRT, {19}, u"TNetGroupeGEPDorAvant2000"},
      {u"GROUPEGEP", PQV_DORVAN, {20, 0, 0, 0}, u"TNetGroupeGEP"},
      {u"HISTORIQUE", PQV_VELTRAC, {10, 9}, u"TNetHistoriqueVLTAvant11_0_0"},
      {u"HISTORIQUE", PQV_VELTRAC, {11, 5}, u"TNetHistoriqueVLTAvant12_0_0"},
      {u"HISTORIQUE", PQV_VELTRAC, {19}, u"TNetHistoriqueVLTAvantDorvan"},
      {u"HISTORIQUE", PQV_VELTRAC, {20}, u"TNetHistorique"},
      {u"HISTORIQUE", PQV_KRT, {19}, nullptr},
      {u"ETABLISSEMENT", PQV_VELTRAC, {11, 9}, nullptr},
      {u"ETABLISSEMENT", PQV_KRT, {16, 0, 0, 0}, u"TNetEtablissement"},
      {u"ETABLISSEMENTBASE", PQV_KRT, {16, 0, 1}, u"TNetEtablissementBaseAvantKRT1602VLT2000"},
      {u"ETABLISSEMENTBASE", PQV_KRT, {16, 0, 2}, u"TNetEtablissementBaseAvantKRT2000"},
      {u"ETABLISSEMENTBASE", PQV_KRT, {20}, u"TNetEtablissementBase"},
      {u"ETABLISSEMENTBASE", PQV_VELTRAC, {19}, u"TNetEtablissementBaseAvantKRT1602VLT2000"},
      {u"FAMILLE", PQV_KRT, {19}, u"TNetFamilleKRTAvantDorvan"},
      {u"FAMILLE", PQV_VELTRAC, {10}, u"TNetFamilleVLTAvant11_0_0"},
      {u"FAMILLE", PQV_VELTRAC, {19}, u"TNetFamilleVLTAvantDorvan"},
      {u"FAMILLE", PQV_DORVAN, {19}, nullptr},
      {u"FAMILLEGENERIQUE", PQV_KRT, {19}, nullptr},
      {u"FAMILLEGENERIQUE", PQV_VELTRAC, {10, 9}, u"TNetFamilleGeneriqueVLTAvant11_0_0"},
      {u"FAMILLEGENERIQUE", PQV_VELTRAC, {19}, u"TNetFamilleGeneriqueVLTAvantDorvan"},
      {u"FAMILLEGENERIQUE", PQV_DORVAN, {21}, u"TNetFamilleGenerique"},
      {u"FICHIEREXTERNE", PQV_VELTRAC, {10}, nullptr},
      {u"FICHIEREXTERNE", PQV_VELTRAC, {11, 5}, u"TNetFichierExterneVLTAvant12_0_0"},
      {u"FICHIEREXTERNE", PQV_VELTRAC, {12}, u"TNetFichierExterne"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // One base object serves all the cases, so a new stored base is started before each load; the
    // table looked up must come from this case's product and version.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    // Checks both directions: a case without a layout requires that no stored table exists. A
    // mismatch ends the whole test, so the cases after it are not run.
    ASSERT_EQ(Table != nullptr, C.Layout != nullptr);
    if (Table) { EXPECT_EQ(Table->ClasseObjet().NomClasse(), String(C.Layout)); }
  }
}

TEST_F(TablesStockees, UnArticleCourantLuEstReecritALIdentique) {
  // Preparer creates the articles that the bytes refer to by ident. Octets serves both as the
  // input and as the expected output.
  struct TCas {
    const char16_t* Table;
    std::function<void(TBaseDorEssai&)> Preparer;
    TOctetsBloc Octets;
  };
  const auto Rien = [](TBaseDorEssai&) {};
  // Each record starts with the article marker, then gives its fields in stored order. The
  // external file's size, 5000000000, is above 4294967295, so a size cut to 32 bits on either way
  // would change the bytes.
  TCas Cas[] = {
      {u"ETABLISSEMENT", Rien,
       TOctetsBloc().C(CanariArticle).C(7).Chaine(u"Lycée Hugo").Chaine(u"LH").Chaine(u"LVH").C(0).C(0).Octet(0b101)
           .Chaine(u"0751234A").Chaine(u"Paris").C(0).C(1)},
      {u"ETABLISSEMENTBASE",
       [](TBaseDorEssai& B) {
         // The idents 7 and 3 are the two references at the end of the bytes below. Reading turns
         // them into numbers and writing turns those back into idents, so both articles must exist
         // first.
         Creer<TXiEtablissement>(B, 7);
         Creer<TXiEntete>(B, 3);
       },
       TOctetsBloc().C(CanariArticle).C(5).C(1).B(true).D(44000.5).Chaine(u"0751234A").I(2024).C(2).Chaine(u"c:\\v")
           .Chaine(u"H1").C(7).Chaine(u"d:\\s").C(3)},
      {u"GROUPEGEP",
       [](TBaseDorEssai& B) {
         // The group's last two fields name these articles: establishment 5, then contract 4.
         Creer<TXiEtablissementBase>(B, 5);
         Creer<TXiContrat>(B, 4);
       },
       TOctetsBloc().C(CanariArticle).C(9).Chaine(u"2NDE A").C(25).B(false).Chaine(u"AB12").C(5).C(4)},
      // A line of a history student: resolved in the history students, written back with its genre.
      {u"HISTORIQUE", [](TBaseDorEssai& B) { Creer<TXiEleveHistorique>(B, 12, [](auto& E) { E.Nom = u"Dupont"; }); },
       TOctetsBloc().C(CanariArticle).C(30).C(0).B(true).C(2023).C(12).Octet(EH_EleveHistorique).C(0).C(0).Octet(0).C(0)
           .C(0).Octet(0).C(0).C(0).C(1).W(0x0C32).W(0x0A00)},
      {u"FAMILLE", Rien, TOctetsBloc().C(CanariArticle).C(2).Chaine(u"Cycle").Octet(0b10000100)},
      {u"FAMILLEGENERIQUE", Rien, TOctetsBloc().C(CanariArticle).C(3).Octet(FG_Annuelle).Chaine(u"Annuel").C(0)},
      {u"FICHIEREXTERNE", Rien,
       TOctetsBloc().C(CanariArticle).C(4).C(6).Chaine(u"a\\b.pdf").I64(5000000000).Chaine(u"d41d8cd98f00b204e9800998ecf8427e")},
  };
  for (TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Table));
    // A new base for each case keeps the articles prepared for one from being found by the next,
    // where the same ident could resolve by accident.
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21});
    C.Preparer(Base);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    ASSERT_TRUE(Table);
    EXPECT_EQ(LireEtReecrire(*Table, C.Octets.Octets()), C.Octets.Octets());
  }
}

// The stored size adds up the fields without padding; a text counts for 4 bytes, its characters
// being written outside the record. A generic family is ident 4, genre 1, label 4 and teacher 4,
// so 13; an external file is 4 + 4 + 4 + 8 + 4, so 24. Changing a field of a layout changes what
// existing bases are read as, and shows here first.
TEST_F(TablesStockees, LesLayoutsOntLeursTailles) {
  const std::pair<const TInfoType*, Integer> Cas[] = {
      {InfoType<TypeNetEleveGEP>(), 131},          {InfoType<TypeNetEleveGEPKRTAvantDorvan>(), 899},
      {InfoType<TypeNetEleveGEPKRTAvant1600>(), 903}, {InfoType<TypeNetGroupeGEP>(), 25},
      {InfoType<TypeNetGroupeGEPDorAvant2000>(), 61}, {InfoType<TypeNetHistorique>(), 52},
      {InfoType<TypeNetHistoriqueVLTAvant12_0_0>(), 49}, {InfoType<TypeNetEtablissement>(), 41},
      {InfoType<TypeNetEtablissementBase>(), 49},  {InfoType<TypeNetFamille>(), 9},
      {InfoType<TypeNetFamilleKRTAvantDorvan>(), 67}, {InfoType<TypeNetFamilleGenerique>(), 13},
      {InfoType<TypeNetFichierExterneCP>(), 24},
  };
  for (const auto& [Info, Taille] : Cas) EXPECT_EQ(Info->FTailleStockee, Taille) << StringVersUtf8(Info->FNom);
  // The aligned older layouts keep their raw size.
  EXPECT_EQ(sizeof(TypeNetHistoriqueVLTAvant11_0_0), 52u);
  EXPECT_EQ(sizeof(TypeNetFamilleVLTAvant11_0_0), 24u);
  EXPECT_EQ(sizeof(TypeNetFamilleVLTAvantDorvan), 40u);
}

TEST_F(TablesStockees, UnEtablissementAncienPrendLEntetePrincipalEtUnRangHorsTypeEstUneErreur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {16, 0, 1});
  const Cardinal Etablissement = Creer<TXiEtablissement>(Base, 7);
  const Cardinal Entete = Creer<TXiEntete>(Base, 3);
  Base.Xi().Table<TXiEntete>()->SetNumeroEntetePrincipal(Entete);
  TNetXi* Table = Base.Net().TrouverNetXi(u"ETABLISSEMENTBASE");
  ASSERT_TRUE(Table);
  // The record's type must be the layout that the loaded version selects, here KRT 16.0.1.
  // Convertir passes only addresses on, so the table reads the memory as its own layout whatever
  // type is given.
  TypeNetEtablissementBaseAvantKRT1602VLT2000 N{};
  N.Ident = 5;
  N.Rang = 1;
  N.IdentEtablissement = 7;
  TRef<IErreur> Erreur;
  TypeEtablissementBase X = Convertir<TypeEtablissementBase>(*Table, N, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(X.Rang, Et_Secondaire);
  EXPECT_EQ(X.NumeroEtablissement, Etablissement);
  EXPECT_EQ(X.NumeroEnteteParDefaut, Entete);
  // Rank 9 is outside the type: the conversion reports an error, falls back to Et_Principal and
  // still fills in the default header. Erreur was checked empty just above, so the error comes
  // from this call.
  N.Rang = 9;
  N.IdentEtablissement = 0;
  X = Convertir<TypeEtablissementBase>(*Table, N, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(X.Rang, Et_Principal);
  EXPECT_EQ(X.NumeroEnteteParDefaut, Entete);
}

TEST_F(TablesStockees, UnEleveGEPAncienSansDivisionPrendLEtablissementPrincipal) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {16, 5});
  const Cardinal Principal = Creer<TXiEtablissementBase>(Base, 5, [](auto& E) { E.Rang = Et_Principal; });
  const Cardinal Secondaire = Creer<TXiEtablissementBase>(Base, 6, [](auto& E) { E.Rang = Et_Secondaire; });
  // The division belongs to the secondary establishment on purpose. Finding Secondaire in the
  // student then proves that it came through division 40, as the fallback would have given
  // Principal.
  Creer<TXiDivisionGEP>(Base, 40, [&](auto& D) { D.NumeroEtablissementBase = Secondaire; });
  TNetXi* Table = Base.Net().TrouverNetXi(u"ELEVEGEP");
  ASSERT_TRUE(Table);
  TypeNetEleveGEPKRTAvantDorvan N{};
  N.Ident = 8;
  N.Nom.Affecter(u"Martin");
  // Entry 1 of the older record's years is the one that becomes the previous year's information.
  N.InfosAnnees[1].NomClasse.Affecter(u"3E B");
  N.IdentDivision = 40;
  TRef<IErreur> Erreur;
  TypeEleveGEP X = Convertir<TypeEleveGEP>(*Table, N, Erreur);
  EXPECT_EQ(X.Nom, u"Martin");
  EXPECT_EQ(X.InfoAnneePrecedente.NomClasse, u"3E B");
  EXPECT_EQ(X.NumeroEtablissementBase, Secondaire);
  // A division gone: the main establishment; nothing to transfer, no export date, no previous
  // establishment.
  N.IdentDivision = 41;
  // No division has ident 41, so the division's number becomes 0 and the establishment is the one
  // whose rank is Et_Principal.
  X = Convertir<TypeEleveGEP>(*Table, N, Erreur);
  EXPECT_EQ(X.NumeroDivision, 0u);
  EXPECT_EQ(X.NumeroEtablissementBase, Principal);
  EXPECT_FALSE(X.ATraiter);
  EXPECT_EQ(X.DateModifSconet, 0.0);
  EXPECT_EQ(X.InfoAnneePrecedente.NumeroEtablissement, 0u);
}

TEST_F(TablesStockees, UneLigneAncienneTrouveSesRessourcesParteesEnHistorique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  const Cardinal Eleve = CreerEleveSansControle(Base.Xi(), 12);
  const Cardinal ProfesseurHistorique = Creer<TXiProfesseurHistorique>(Base, 70);
  const Cardinal Classe = Creer<TXiClasse>(Base, 33);
  TNetXi* Table = Base.Net().TrouverNetXi(u"HISTORIQUE");
  ASSERT_TRUE(Table);
  // No current teacher has ident 20, so the first conversion checks only the teacher's genre. The
  // student 12 and class 33 do exist and are checked by number as well.
  TypeNetHistoriqueVLTAvant12_0_0 N{};
  N.Ident = 1;
  N.IdentEleve = 12;
  N.IdentProfesseur = 20;
  N.IdentClasse = 33;
  // The students' older layouts tell the students' converter where each went.
  ConvertisseurAvantDorvan<TConvertisseurRessourceHistorique>(Table->GetConvertisseurs(), u"SeparationEleveHistoriqueVLT")
      ->ModifierTranslationHistorique(12, 12, false);
  // The classes' older layouts likewise (their converter is registered below 12).
  ConvertisseurAvantDorvan<TConvertisseurRessourceHistorique>(Table->GetConvertisseurs(), u"SeparationClasseHistoriqueVLT")
      ->ModifierTranslationHistorique(33, 33, false);
  TRef<IErreur> Erreur;
  // Until the teachers' converter has him in history, the teacher stays in the current table.
  TypeHistorique X = Convertir<TypeHistorique>(*Table, N, Erreur);
  EXPECT_EQ(X.GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(X.NumeroEleve, Eleve);
  EXPECT_EQ(X.GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(X.NumeroClasse, Classe);
  EXPECT_EQ(X.GenreProfesseurHistorique, PH_Professeur);
  // The teacher 20 went to history as 70 (the teachers' older layouts register the converter).
  ConvertisseurAvantDorvan<TConvertisseurRessourceHistorique>(Table->GetConvertisseurs(), u"SeparationProfesseurHistoriqueVLT")
      ->ModifierTranslationHistorique(20, 70, true);
  // The first conversion's error is not checked and may still be held here; clearing it makes the
  // next check speak of the second conversion alone.
  Erreur = nullptr;
  X = Convertir<TypeHistorique>(*Table, N, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(X.GenreProfesseurHistorique, PH_ProfesseurHistorique);
  // Two steps lead here: the converter turns the old ident 20 into 70, then 70 is looked up among
  // the history teachers to give the article's number.
  EXPECT_EQ(X.NumeroProfesseur, ProfesseurHistorique);
  EXPECT_EQ(X.NumeroEleve, Eleve);
}

// A current history line whose three genres are all outside their types reports the teacher's
// first (the genres are checked teacher, class, student), and still reads its plain fields; a
// current family whose genre is outside its type and whose teacher is unknown reports the genre.
TEST_F(TablesStockees, LesErreursDUnArticleCourantSuiventLOrdreDesControles) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TNetXi* Historiques = Base.Net().TrouverNetXi(u"HISTORIQUE");
  TNetXi* Familles = Base.Net().TrouverNetXi(u"FAMILLEGENERIQUE");
  ASSERT_TRUE(Historiques && Familles);
  TypeNetHistorique H{};
  H.Ident = 4;
  H.Annee = 2019;
  H.Occurrence = 2;
  H.MoyenneEleve = 1250;
  // The value 9 is given to all three genres, so each of them could raise the error; the type
  // named in the message tells which check came first.
  H.GenreEleveHistorique = static_cast<TypeGenreEleveHistorique>(9);
  H.GenreProfesseurHistorique = static_cast<TypeGenreProfesseurHistorique>(9);
  H.GenreClasseHistorique = static_cast<TypeGenreClasseHistorique>(9);
  TRef<IErreur> Erreur;
  const TypeHistorique X = Convertir<TypeHistorique>(*Historiques, H, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(Erreur->GetMessage().find(u"TypeGenreProfesseurHistorique"), String::npos) << StringVersUtf8(Erreur->GetMessage());
  // An invalid genre does not stop the conversion: the fields that need no check or lookup keep
  // their stored values.
  EXPECT_EQ(X.Ident, 4u);
  EXPECT_EQ(X.Annee, 2019u);
  EXPECT_EQ(X.Occurrence, 2u);
  EXPECT_EQ(X.MoyenneEleve, 1250);

  TypeNetFamilleGenerique F{};
  F.Ident = 3;
  // Two faults in one record: genre 11 is outside the type and no teacher has ident 99. The
  // message must name the genre, while the teacher's number simply becomes 0.
  F.Genre = 11;
  F.Libelle = u"Conseil";
  F.IdentProfesseur = 99;
  // Clears the history line's error, so that the message read below belongs to the family.
  Erreur = nullptr;
  const TypeFamilleGenerique Y = Convertir<TypeFamilleGenerique>(*Familles, F, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(Erreur->GetMessage().find(u"TypeGenreFamilleGenerique"), String::npos) << StringVersUtf8(Erreur->GetMessage());
  EXPECT_EQ(Y.Libelle, u"Conseil");
  EXPECT_EQ(Y.NumeroProfesseur, 0u);
}

TEST_F(TablesStockees, UneLigneAvant11PerdLeNiveauSansLibelle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 9});
  CreerEleveSansControle(Base.Xi(), 12);
  const Cardinal Niveau = Creer<TXiNiveau>(Base, 8, [](auto& N) { N.Libelle = u"6EME"; });
  // Level 9 exists but has no label. The 0 expected for it at the end therefore comes from the
  // empty label, not from an ident that cannot be found.
  Creer<TXiNiveau>(Base, 9);
  TNetXi* Table = Base.Net().TrouverNetXi(u"HISTORIQUE");
  ASSERT_TRUE(Table);
  TypeNetHistoriqueVLTAvant11_0_0 N{};
  N.IdentEleve = 12;
  N.IdentNiveau = 8;
  TRef<IErreur> Erreur;
  EXPECT_EQ(Convertir<TypeHistorique>(*Table, N, Erreur).NumeroNiveau, Niveau);
  N.IdentNiveau = 9;
  EXPECT_EQ(Convertir<TypeHistorique>(*Table, N, Erreur).NumeroNiveau, 0u);
}

TEST_F(TablesStockees, LesFamillesAnciennesOntUnNomUniqueEtLeurSeulGenre) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {19});
  TNetXi* Table = Base.Net().TrouverNetXi(u"FAMILLE");
  ASSERT_TRUE(Table);
  TXiFamille& Familles = *Base.Xi().Table<TXiFamille>();
  std::vector<String> Noms;
  // Each converted family is inserted before the next is converted, because a name is made unique
  // against those already in the table. The suffix goes on the last name tried: the third family
  // finds "Cycle" taken, then "Cycle_1", and becomes "Cycle_1_2", not "Cycle_2".
  for (Cardinal Ident = 1; Ident <= 3; ++Ident) {
    TypeNetFamilleKRTAvantDorvan N{};
    N.Ident = Ident;
    N.Nom.Affecter(u"Cycle");
    N.GenreFamille = 7;
    TRef<IErreur> Erreur;
    TypeFamille X = Convertir<TypeFamille>(*Table, N, Erreur);
    EXPECT_EQ(X.GenresFamille, TypeGenresFamille{FAM_Eleve});
    Noms.push_back(X.Nom);
    Familles.CreerArticleSansControle(X);
  }
  EXPECT_EQ(Noms, (std::vector<String>{u"Cycle", u"Cycle_1", u"Cycle_1_2"}));
  // The VELTRAC genres have a numbering of their own, checked on the function directly with no
  // base. The value 6 gives FAM_Aucun here, whereas the KRT records above carry 7 for a student
  // family.
  const std::pair<Byte, TypeGenreFamille> Vlt[] = {{0, FAM_Aucun}, {1, FAM_Professeur}, {3, FAM_Eleve}, {5, FAM_Groupe}, {6, FAM_Aucun}};
  for (const auto& [Ancien, Genre] : Vlt) EXPECT_EQ(GenreFamilleDepuisVLT(Ancien), Genre) << int{Ancien};
}

TEST_F(TablesStockees, UneFamilleGeneriqueSupprimeeNeConvertitRienEtUnGenreHorsTypeEstUneErreur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TNetXi* Table = Base.Net().TrouverNetXi(u"FAMILLEGENERIQUE");
  ASSERT_TRUE(Table);
  TypeNetFamilleGenerique N{};
  N.Ident = 3;
  N.Genre = 11;
  N.Libelle = u"Conseil";
  TRef<IErreur> Erreur;
  // Operation 2 is the one for a deleted article: the record stays as Convertir zeroed it, with
  // neither ident nor label. The same record converted with the default operation below gives its
  // label, and Comportement in place of genre 11.
  TypeFamilleGenerique X = Convertir<TypeFamilleGenerique>(*Table, N, Erreur, 2);
  EXPECT_EQ(X.Ident, 0u);
  EXPECT_TRUE(X.Libelle.empty());
  X = Convertir<TypeFamilleGenerique>(*Table, N, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(X.Genre, Comportement);
  EXPECT_EQ(X.Libelle, u"Conseil");
}

// Below 11, a generic family that the teacher of a teacher-edition base deleted is recorded with
// that edition's deletions, when it came from the origin base; an ordinary base records nothing.
TEST_F(TablesStockees, UneFamilleGeneriqueSupprimeeParLEnseignantEstEnregistreeCommeSupprimee) {
  for (const bool Dastrel : {true, false}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9}, Dastrel);
    auto* Parametres = Base.Xi().Parametres<TParametresDastrel>();
    // The counter marks where the origin base's idents stop. With 10, idents 3 and 4 came from
    // that base and 12 was made later.
    Parametres->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiFamilleGenerique", 10);
    TNetXi* Table = Base.Net().TrouverNetXi(u"FAMILLEGENERIQUE");
    ASSERT_TRUE(Table);
    TBytes Octets;
    // The three articles separate the two conditions: 3 is deleted and from the origin base, 4 is
    // from it but not deleted, 12 is deleted but not from it. Only 3 meets both.
    for (const auto& [Ident, Supprimee] : {std::pair{3u, true}, std::pair{4u, false}, std::pair{12u, true}}) {
      TypeNetFamilleGeneriqueVLTAvant11_0_0 N{};
      N.Ident = Ident;
      N.SuppressionClient = Supprimee;
      // The ident goes into the label to keep the three families distinct; with equal labels, the
      // later ones would be refused as duplicates.
      N.Libelle.FTexte.Affecter(u"Comportement " + IntToStr(Ident));
      const TBytes Un = OctetsChampParChamp(N);
      // The first four bytes, where a current record carries its marker, are left out for this
      // 10.9 base. The test of duplicate history lines, on a current base, appends the bytes
      // whole.
      Octets.insert(Octets.end(), Un.begin() + 4, Un.end());
    }
    const auto Lecteur = essai::Lecteur(Octets);
    Table->SetNombreArticlesLus(3);
    TRef<IErreur> Erreur;
    Table->DeserialiserContenu(Lecteur.get(), Erreur);
    EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(Erreur->GetMessage()) : "");
    auto& Familles = *Base.Xi().Table<TXiFamilleGenerique>();
    // The deletion mark does not keep an article out of the table: all three are read in both
    // kinds of base, and only the record of deletions differs.
    EXPECT_EQ(Familles.NombreArticles(), 3u);
    const TXiClientServeur_* Supprimes = Parametres->GetArticlesSupprimes()->GetArticles(Familles);
    if (Dastrel) {
      ASSERT_TRUE(Supprimes);
      EXPECT_EQ(Supprimes->NombreArticles(), 1u) << "ident 3 only: 12 was made in the teacher edition";
    } else {
      // An ordinary base may have no list of deleted families at all or an empty one; both mean
      // that nothing was recorded.
      EXPECT_TRUE(!Supprimes || Supprimes->NombreArticles() == 0);
    }
  }
}

// A stored base holding two generic families of one kind, label and teacher keeps the first and
// reports the second.
TEST_F(TablesStockees, UneFamilleGeneriqueEnDoubleEstSignalee) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 9});
  TNetXi* Table = Base.Net().TrouverNetXi(u"FAMILLEGENERIQUE");
  ASSERT_TRUE(Table);
  TBytes Octets;
  // Only the idents differ. Genre and teacher stay at zero and the label is the same, so the
  // second record repeats the first one's key.
  for (const Cardinal Ident : {1u, 2u}) {
    TypeNetFamilleGeneriqueVLTAvant11_0_0 N{};
    N.Ident = Ident;
    N.Libelle.FTexte.Affecter(u"Conduite");
    const TBytes Un = OctetsChampParChamp(N);
    Octets.insert(Octets.end(), Un.begin() + 4, Un.end());
  }
  const auto Lecteur = essai::Lecteur(Octets);
  Table->SetNombreArticlesLus(2);
  TRef<IErreur> Erreur;
  Table->DeserialiserContenu(Lecteur.get(), Erreur);
  EXPECT_TRUE(Erreur);
  const TXiFamilleGenerique& Familles = *Base.Xi().Table<TXiFamilleGenerique>();
  ASSERT_EQ(Familles.NombreArticles(), 1u);
  EXPECT_EQ(Familles.NumeroDeIdent(1), 1u);
  // NumeroDeIdent answers 0 for an ident the table does not hold, which shows that the second
  // family was not inserted under any number.
  EXPECT_EQ(Familles.NumeroDeIdent(2), 0u);
}

// A stored base holding two history lines of one key (year, level, student, subjects, teacher,
// class) keeps the first and reports the second.
TEST_F(TablesStockees, UneLigneDHistoriqueEnDoubleEstSignalee) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  // The lines name student 12, who must exist before they are read, so that the only error left to
  // report is the duplicate.
  CreerEleveSansControle(Base.Xi(), 12);
  TNetXi* Table = Base.Net().TrouverNetXi(u"HISTORIQUE");
  ASSERT_TRUE(Table);
  TBytes Octets;
  for (const Cardinal Ident : {1u, 2u}) {
    TypeNetHistorique N{};
    N.Ident = Ident;
    N.Annee = 2019;
    N.IdentEleve = 12;
    N.Occurrence = Ident;  // not part of the key
    // On this current base the records keep their first four bytes, unlike those built for the
    // 10.9 base above.
    const TBytes Un = OctetsChampParChamp(N);
    Octets.insert(Octets.end(), Un.begin(), Un.end());
  }
  const auto Lecteur = essai::Lecteur(Octets);
  Table->SetNombreArticlesLus(2);
  TRef<IErreur> Erreur;
  Table->DeserialiserContenu(Lecteur.get(), Erreur);
  EXPECT_TRUE(Erreur);
  const TXiHistorique& Lignes = *Base.Xi().Table<TXiHistorique>();
  ASSERT_EQ(Lignes.NombreArticles(), 1u);
  EXPECT_EQ(Lignes.NumeroDeIdent(1), 1u);
  EXPECT_EQ(Lignes.NumeroDeIdent(2), 0u);
}

TEST_F(TablesStockees, UnFichierExterneAvant12ChangeDeGenre) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  TNetXi* Table = Base.Net().TrouverNetXi(u"FICHIEREXTERNE");
  ASSERT_TRUE(Table);
  // Pairs of older and current genre: 1 stays 1, 2 becomes 6 and 3 becomes 0. The path must come
  // through unchanged whatever the genre.
  for (const auto& [Ancien, Genre] : {std::pair<Cardinal, Cardinal>{1, 1}, {2, 6}, {3, 0}}) {
    TypeNetFichierExterneVLTAvant12_0_0 N{};
    N.Genre = Ancien;
    N.CheminRelatif = u"x.doc";
    TRef<IErreur> Erreur;
    const TypeFichierExterne X = Convertir<TypeFichierExterne>(*Table, N, Erreur);
    EXPECT_EQ(X.Genre, Genre) << Ancien;
    EXPECT_EQ(X.CheminRelatif, u"x.doc");
  }
}

TEST_F(TablesStockees, LaStructureSQLDesFichiersExternes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  // The SQL structure is reached through a separate interface, which the stored table is asked for
  // at run time; the cast gives null if the table does not implement it.
  auto* Gestion = dynamic_cast<IGestionStructure*>(Base.Net().TrouverNetXi(u"FICHIEREXTERNE"));
  ASSERT_TRUE(Gestion);
  TStructureTable Structure(u"ZQM_FICHIEREXTERNE", FSSQL_Aucun);
  // Fills in the fields, the key and the index, whose names are built from the table's name with
  // PK_ and IX_ before it. DonnerValeurs later sets its values on these same fields, so it comes
  // second.
  ASSERT_TRUE(Gestion->RemplirStructure(Structure));
  ASSERT_EQ(Structure.NombreChamps(), 5);
  // Fields are counted from 0, so 2 is the path and 3 the size, in the order of the stored record.
  EXPECT_EQ(Structure.Champ(2)->GetNom(), u"CHEMINRELATIF");
  EXPECT_TRUE(Structure.Champ(2)->GetNullInterdit());
  EXPECT_FALSE(Structure.Champ(3)->GetNullInterdit());
  EXPECT_EQ(Structure.GetContraintePK()->GetNom(), u"PK_ZQM_FICHIEREXTERNE");
  ASSERT_EQ(Structure.NombreIndex(), 1);
  EXPECT_EQ(Structure.Index(0)->GetNom(), u"IX_ZQM_FICHIEREXTERNE");
  EXPECT_TRUE(Structure.Index(0)->GetUnique());
  TypeNetFichierExterneCP N{};
  N.Taille = 5000000000;
  N.CheminRelatif = u"a'b";
  // Values become SQL text: the size is written as plain digits, beyond 32 bits here, and the path
  // is put in quotes with its own quote doubled, so a'b gives 'a''b'.
  Gestion->DonnerValeurs(&N, Structure);
  EXPECT_EQ(Structure.Champ(3)->GetValeur(), u"5000000000");
  EXPECT_EQ(Structure.Champ(2)->GetValeur(), u"'a''b'");
}

TEST_F(TablesStockees, UneBaseInscriptibleVideRecoitSonEtablissementPrincipal) {
  // Declared outside the loop, so the services outlive every base that uses them.
  TServicesConversionPublies Services;
  struct TCas {
    bool LectureSeule, SecondaireExistant, Refus;
    bool Cree;
  };
  // The first case has no obstacle and creates the establishment; each of the others adds a single
  // one (read-only, an existing secondary establishment, a refusal by the services), so a failure
  // points to its condition.
  const TCas Cas[] = {{false, false, false, true}, {true, false, false, false}, {false, true, false, false}, {false, false, true, false}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << C.SecondaireExistant << C.Refus);
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21});
    Base.Xi().Table<TXiEntete>()->SetNumeroEntetePrincipal(Creer<TXiEntete>(Base, 3));
    // A secondary establishment is enough to prevent the creation, even though the base then has
    // no main one and GetNumeroEtablissementPrincipal answers 0.
    if (C.SecondaireExistant) Creer<TXiEtablissementBase>(Base, 6, [](auto& E) { E.Rang = Et_Secondaire; });
    // Set in every case, since the services are shared and a refusal would otherwise carry over to
    // the next one.
    Services->FRefuserEtablissements = C.Refus;
    Base.Xi().InitialiserArticlesInitiaux(&TXiEtablissementBase::Classe(), C.LectureSeule);
    const auto& Table = *Base.Xi().Table<TXiEtablissementBase>();
    const Cardinal Principal = Table.GetNumeroEtablissementPrincipal();
    ASSERT_EQ(Principal != 0, C.Cree);
    if (!Principal) continue;
    // Follows the reference from the main establishment's record to the establishment itself, so
    // the test fails if only one of the two was created properly.
    EXPECT_EQ(Base.Xi().Table<TXiEtablissement>()->Lire(Table.Lire(Principal).NumeroEtablissement).Nom, u"QUORVALE");
    // A second initialisation creates nothing more.
    Base.Xi().InitialiserArticlesInitiaux(&TXiEtablissementBase::Classe(), false);
    TCardinalDynArray Numeros;
    Base.Net().TrouverNetXi(u"ETABLISSEMENTBASE")->ListeNumeros(Numeros);
    EXPECT_EQ(Numeros.size(), 1u);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
