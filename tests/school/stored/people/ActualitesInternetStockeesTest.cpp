// The web publication's news, events, their publics and documents, and the questionnaires'
// answers on a stored school base: the layout each base gets, the current records read and
// written back alike, the author and the publics in the table of their genre (the genres each
// kind of publication accepts), and the older records converted.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "core/base/Chaines.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_DocJointEtablissement.h"
#include "school/stored/communication/NetTableDor_InternetEvenement.h"
#include "school/stored/communication/NetTableDor_InternetInfosDiverses.h"
#include "school/stored/communication/NetTableDor_InternetRelationActualiteDocJointEtablissement.h"
#include "school/stored/communication/NetTableDor_InternetRelationActualitePublic.h"
#include "school/stored/communication/NetTableDor_InternetRelationEvenementDocJointEtablissement.h"
#include "school/stored/communication/NetTableDor_InternetRelationEvenementPublic.h"
#include "school/stored/communication/NetTableDor_InternetReponseQuest.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

// The idents of the articles every base of these tests holds.
constexpr Cardinal cProfesseur = 1, cResponsable = 2, cEleve = 3, cPersonnel = 4, cInspecteur = 5, cClasse = 6,
                   cCategorie = 7, cEnumere = 8, cFichier = 60;

// Checks how the web publication's tables are read from stored bytes, converted and written back.
// A test loads a base for one product and version with Charger, which also creates the people,
// class, category and file that the records name. It then hands hand-built record bytes to the
// stored table and compares the resulting articles, errors or rewritten bytes with what it
// expects. Records name other articles by ident while loaded articles hold their number in the
// table, so the F members keep the numbers that the c constants became. Charger must therefore run
// before a test uses an F member.
class ActualitesInternetStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // The referenced articles are created after the load, in the base just loaded. The F members are
  // overwritten each time, so they describe the last base filled and not an earlier one.
  void Charger(TBaseDorEssai& ABase, TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion) {
    ABase.Charger(AProduit, AVersion);
    Remplir(ABase);
  }
  // The articles the records refer to.
  void Remplir(TBaseDorEssai& ABase) {
    TBaseXiDor& X = ABase.Xi();
    FProfesseur = Creer<TXiProfesseur>(X, cProfesseur);
    FResponsable = Creer<TXiResponsable>(X, cResponsable);
    // The student and the staff member come from their own helpers rather than Creer, but they
    // still end up under the idents 3 and 4 that the records use.
    FEleve = CreerEleveSansControle(X, cEleve);
    FPersonnel = PersonnelAvecLogins(X, cPersonnel);
    FInspecteur = Creer<TXiInspecteurPedagogique>(X, cInspecteur);
    FClasse = Creer<TXiClasse>(X, cClasse);
    FCategorie = Creer<TXiInternetCategorie>(X, cCategorie);
    // No member keeps this number: a test that needs it looks it up by cEnumere.
    Creer<TXiInternetEnumere>(X, cEnumere);
    TypeFichierExterne Fichier{};
    // The stored attached document of ArticlesActualites ends with this ident, 60, so the external
    // file has to exist before that document is read.
    Fichier.Ident = cFichier;
    Fichier.Genre = 7;
    Fichier.CheminRelatif = u"plan.pdf";
    X.Table<TXiFichierExterne>()->CreerArticleSansControle(Fichier);
  }
  template <class TTable>
  static Cardinal Creer(TBaseXiDor& AXi, Cardinal AIdent) {
    // The article is value-initialised and only its ident is set, hence the creation without the
    // table's checks. The return value is the article's number, not its ident.
    typename TTable::TEnregistrement Article{};
    Article.Ident = AIdent;
    return AXi.Table<TTable>()->CreerArticleSansControle(Article);
  }
  // The article of that ident read from its bytes: its number, the errors in AErreur.
  template <class TTable>
  static Cardinal Lire(TBaseDorEssai& ABase, const char16_t* ANom, const TBytes& AOctets, Cardinal AIdent,
                       TRef<IErreur>& AErreur) {
    // Callers reuse one error reference over a whole loop. Clearing it here keeps the error of one
    // case from being counted against the next.
    AErreur = nullptr;
    LireArticles(StockeeDe(ABase, ANom), AOctets, 1, AErreur);
    // The number is looked up by ident because several records may already be in the table. The
    // tests take 0 to mean that the record was not kept.
    return ABase.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
  }

  // Numbers in their own tables, valid for the last base filled. They are what a loaded article
  // holds: the class has ident 6 in a record, but NumeroPublic is compared with FClasse.
  Cardinal FProfesseur = 0, FResponsable = 0, FEleve = 0, FPersonnel = 0, FInspecteur = 0, FClasse = 0,
           FCategorie = 0;
};

// A current news record of that author.
TBytes Actualite(Cardinal AIdent, TypeGenreIndividu AGenre, Cardinal AIndividu) {
  // The order of the calls is the stored order of the fields. The author, a genre byte and a
  // 4-byte ident, comes last, and LesAutresTaillesAnciennesSontConverties relies on that to cut
  // the record down to the older layout. The publics are a set held in one byte: 0x18 is 8 + 16,
  // so bits 3 and 4 are set.
  return TOctetsBloc()
      .C(CanariArticle)
      .C(AIdent)
      .C(cCategorie)
      .C(cEnumere)
      .Chaine(u"Sortie au musée")
      .Chaine(u"Qui vient ?")
      .Chaine(u"La direction")
      .C(3)
      .D(45000)
      .D(45001)
      .D(45010.5)
      .B(true)
      .Chaine(u"Choisissez")
      .C(200)
      .Octet(0x18)  // parents and students
      .Octet(AGenre)
      .C(AIndividu)
      .Octets();
}

// A current event record of that author.
TBytes Evenement(Cardinal AIdent, TypeGenreIndividu AGenre, Cardinal AIndividu) {
  // The publics byte 0x45 is 64 + 4 + 1, so bits 0, 2 and 6 are set, one for each public. The last
  // six bytes are the author's genre, the author's ident and the locked flag; the layout before 21
  // ends just before them.
  return TOctetsBloc()
      .C(CanariArticle)
      .C(AIdent)
      .Chaine(u"Conseil de classe")
      .D(45000)
      .D(45000)
      .D(0.75)
      .D(0.8125)
      .B(false)
      .I(0x00FF8000)
      .Chaine(u"Salle 12")
      .B(true)
      .Octet(GIE_ConseilDeClasse)
      .C(77)
      .Octet(0x45)  // classes, teachers, inspectors
      .Octet(AGenre)
      .C(AIndividu)
      .B(true)
      .Octets();
}

// Pins the stored sizes first, then the layout chosen on each side of the version limits. A
// changed field or a moved limit fails here before any record is read.
TEST_F(ActualitesInternetStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  // A string counts for 4 bytes whatever its text, and the marker before an article is not
  // counted. Here the ident takes 4, the genre 2, two strings 8 and the file's ident 4, which
  // makes 18.
  EXPECT_EQ(InfoType<TypeNetDocJointEtablissement>()->FTailleStockee, 18);
  EXPECT_EQ(InfoType<TypeNetInternetInfosDiverses>()->FTailleStockee, 67);
  // Five bytes less than the current 67: the author's genre, 1 byte, and the author's ident, 4
  // bytes.
  EXPECT_EQ(InfoType<TypeNetInternetInfosDiversesDorvanAvant21_0_0>()->FTailleStockee, 62);
  EXPECT_EQ(InfoType<TypeNetInternetInfosDiversesVLTAvant12_0_0>()->FTailleStockee, 1369);
  // The oldest records are read as raw memory, so sizeof is checked instead of the stored size: it
  // includes the alignment padding that the bytes also carry.
  EXPECT_EQ(sizeof(TypeNetInternetInfosDiversesVLTAvant11_0_0), 720u);
  EXPECT_EQ(InfoType<TypeNetInternetEvenement>()->FTailleStockee, 62);
  // Six bytes less than the current 62: the author's 5 and the locked flag's 1.
  EXPECT_EQ(InfoType<TypeNetInternetEvenementAvant21_0_0>()->FTailleStockee, 56);
  EXPECT_EQ(InfoType<TypeNetInternetEvenementDorAvant2000>()->FTailleStockee, 662);
  EXPECT_EQ(sizeof(TypeNetInternetEvenementVLTAvant11_0_0), 336u);
  EXPECT_EQ(InfoType<TypeNetInternetRelationActualiteDocJointEtablissement>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetInternetRelationEvenementDocJointEtablissement>()->FTailleStockee, 12);
  // Both public relations hold three idents and a genre byte, 13 bytes in all. The news one has
  // one byte more, the flag telling that the item was read.
  EXPECT_EQ(InfoType<TypeNetInternetRelationActualitePublic>()->FTailleStockee, 14);
  EXPECT_EQ(InfoType<TypeNetInternetRelationEvenementPublic>()->FTailleStockee, 13);
  EXPECT_EQ(InfoType<TypeNetInternetReponseQuest>()->FTailleStockee, 32);
  // This layout has the same size as the current one, so size alone cannot tell the two apart; the
  // version has to.
  EXPECT_EQ(InfoType<TypeNetInternetReponseQuestVLTAvant12_0_0>()->FTailleStockee, 32);
  EXPECT_EQ(sizeof(TypeNetInternetReponseQuestVLTAvant11_0_0), 40u);
  VerifierLayouts({
      {u"INTERNETINFOSDIVERSES", PQV_VELTRAC, {10}, u"TNetInternetInfosDiversesVLTAvant11_0_0"},
      {u"INTERNETINFOSDIVERSES", PQV_VELTRAC, {11, 5}, u"TNetInternetInfosDiversesVLTAvant12_0_0"},
      {u"INTERNETINFOSDIVERSES", PQV_VELTRAC, {12}, u"TNetInternetInfosDiversesDorvanAvant21_0_0"},
      {u"INTERNETINFOSDIVERSES", PQV_KRT, {19}, u""},
      {u"INTERNETINFOSDIVERSES", PQV_KRT, {20, 0, 0, 0}, u"TNetInternetInfosDiversesDorvanAvant21_0_0"},
      {u"INTERNETINFOSDIVERSES", PQV_ZQ, {8}, u"TNetInternetInfosDiversesDorvanAvant21_0_0"},
      {u"INTERNETINFOSDIVERSES", PQV_VELTRAC, {21}, u"TNetInternetInfosDiverses"},
      {u"INTERNETEVENEMENT", PQV_VELTRAC, {10}, u"TNetInternetEvenementVLTAvant11_0_0"},
      {u"INTERNETEVENEMENT", PQV_VELTRAC, {11}, u"TNetInternetEvenementDorAvant2000"},
      {u"INTERNETEVENEMENT", PQV_KRT, {15}, u""},
      {u"INTERNETEVENEMENT", PQV_KRT, {16, 0, 0, 0}, u"TNetInternetEvenementDorAvant2000"},
      {u"INTERNETEVENEMENT", PQV_DORVAN, {20, 0, 0, 0}, u"TNetInternetEvenementAvant21_0_0"},
      {u"INTERNETEVENEMENT", PQV_VELTRAC, {21}, u"TNetInternetEvenement"},
      {u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", PQV_VELTRAC, {11}, u""},
      {u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", PQV_VELTRAC, {12, 0, 0, 0},
       u"TNetInternetRelationActualiteDocJointEtablissement"},
      {u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT", PQV_KRT, {19}, u""},
      {u"DOCJOINTETABLISSEMENT", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetDocJointEtablissement"},
      {u"INTERNETRELATIONACTUALITEPUBLIC", PQV_VELTRAC, {10}, u""},
      {u"INTERNETRELATIONACTUALITEPUBLIC", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetInternetRelationActualitePublicVLTAvant12_0_0"},
      {u"INTERNETRELATIONACTUALITEPUBLIC", PQV_VELTRAC, {12}, u"TNetInternetRelationActualitePublic"},
      {u"INTERNETRELATIONEVENEMENTPUBLIC", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetInternetRelationEvenementPublicVLTAvant12_0_0"},
      {u"INTERNETRELATIONEVENEMENTPUBLIC", PQV_ZQ, {8}, u"TNetInternetRelationEvenementPublic"},
      {u"INTERNETREPONSEQUEST", PQV_VELTRAC, {10}, u"TNetInternetReponseQuestVLTAvant11_0_0"},
      {u"INTERNETREPONSEQUEST", PQV_VELTRAC, {11}, u"TNetInternetReponseQuestVLTAvant12_0_0"},
      {u"INTERNETREPONSEQUEST", PQV_VELTRAC, {12}, u"TNetInternetReponseQuest"},
      {u"INTERNETREPONSEQUEST", PQV_DORVAN, {19}, u""},
  });
}

// One current article of each table, in the order of their references.
std::vector<TArticleStocke> ArticlesActualites() {
  // The answer is built apart because its set of chosen values is written byte by byte. It names
  // news item 10 and the student, and its own ident is 16.
  TOctetsBloc Reponse;
  Reponse.C(CanariArticle).C(16).C(10).C(cEleve).D(45002.25);
  // Seven bytes make a set of 56 possible values, lowest bit first. 0x06 puts 1 and 2 in the set,
  // and 0x80 in the last byte puts in 6 * 8 + 7 = 55, so both ends of the set are exercised.
  for (Byte Octet : {0x06, 0, 0, 0, 0, 0, 0x80}) Reponse.Octet(Octet);
  Reponse.Chaine(u"Moi").B(true);
  // The idents run from 9 to 16, and a record only names lower ones: relation 12 joins document 9
  // to news item 10, relation 13 joins the same document to event 11. The authors, publics,
  // student and file come from Remplir.
  return {
      {u"DOCJOINTETABLISSEMENT",
       TOctetsBloc().C(CanariArticle).C(9).W(DJ_Fichier).Chaine(u"Plan").Chaine(u"plan.pdf").C(cFichier).Octets()},
      {u"INTERNETINFOSDIVERSES", Actualite(10, tGI_Professeur, cProfesseur)},
      {u"INTERNETEVENEMENT", Evenement(11, tGI_Inspecteur, cInspecteur)},
      {u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", TOctetsBloc().C(CanariArticle).C(12).C(9).C(10).Octets()},
      {u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT", TOctetsBloc().C(CanariArticle).C(13).C(9).C(11).Octets()},
      {u"INTERNETRELATIONACTUALITEPUBLIC",
       TOctetsBloc().C(CanariArticle).C(14).C(10).C(cResponsable).Octet(InternetPublic_Parent).B(true).Octets()},
      {u"INTERNETRELATIONEVENEMENTPUBLIC",
       TOctetsBloc().C(CanariArticle).C(15).C(11).C(cClasse).Octet(InternetPublic_Classe).Octets()},
      {u"INTERNETREPONSEQUEST", Reponse.Octets()},
  };
}

// Byte equality alone would also pass if an ident were merely carried through, so the test then
// checks that the idents were turned into numbers.
TEST_F(ActualitesInternetStockees, LesEnregistrementsCourantsSeRelisentEtSEcriventALIdentique) {
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  VerifierArticlesReecrits(Base, ArticlesActualites());
  // Number 1 is the record just read, the only one in its table: Remplir creates no news, events,
  // relations or answers.
  const TypeInternetInfosDiverses A = Base.Xi().Table<TXiInternetInfosDiverses>()->Lire(1);
  EXPECT_EQ(A.NumeroIndividu, FProfesseur);
  // The stored value 3 becomes the enumerated kind of answer; the oldest layout's 2 is checked as
  // yes or no further down.
  EXPECT_EQ(A.GenreReponse, TypeGenreReponseInternetInfosDiverses::Enumere);
  EXPECT_TRUE(A.ListePublics.Contient(InternetPublic_Eleve));
  EXPECT_EQ(Base.Xi().Table<TXiInternetEvenement>()->Lire(1).NumeroIndividu, FInspecteur);
  EXPECT_EQ(Base.Xi().Table<TXiInternetRelationActualitePublic>()->Lire(1).NumeroPublic, FResponsable);
  EXPECT_EQ(Base.Xi().Table<TXiInternetRelationEvenementPublic>()->Lire(1).NumeroPublic, FClasse);
  // Value 2 is in the set because 0x06, its first byte, has bit 2 set.
  EXPECT_TRUE(Base.Xi().Table<TXiInternetReponseQuest>()->Lire(1).ReponseEnumere.Contient(
      static_cast<TypeIntervalleDomaineHebdomadaire>(2)));
}

// A new base file keeps one article of each table with its author, publics, documents and
// answers; the people and classes it names are kept by ident only.
TEST_F(ActualitesInternetStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  // Not used again by name: what matters is its lifetime, which spans the whole round trip.
  TServicesConversionPublies Services;
  // These five tables are the ones whose articles the records name as author, public or student.
  // Staff is not among them because no record of ArticlesActualites names a staff member.
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiResponsable>(u"RESPONSABLE");
  RecenserIdentsEssai<TXiEleve>(u"ELEVE");
  RecenserIdentsEssai<TXiInspecteurPedagogique>(u"INSPECTEURPEDAGOGIQUE");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  // The articles are found again by ident in the reread base. The F members would not do, since
  // they hold the numbers of whichever base was last filled.
  const auto Numero = [](const auto& ATable, Cardinal AIdent) { return ATable.NumeroDeIdent(AIdent); };
  // The arguments are the path, the articles to store, a step that sets up the external files'
  // folder, a step that creates the referenced articles, and the checks made on the base read
  // back.
  VerifierAllerRetourFichier(
      FDossier.Fichier("actualites.vlt"), ArticlesActualites(),
      [this](TBaseDorEssai& B) { ConfigurerGenresFichiersExternes(B, {{6, FDossier.Chemin() / "images"}}); },
      [this](TBaseDorEssai& B) { Remplir(B); },
      [&](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const auto& Actualites = *X.Table<TXiInternetInfosDiverses>();
        const TypeInternetInfosDiverses A = Actualites.Lire(Numero(Actualites, 10));
        // Both sides are looked up in the reread base, so the check holds whatever number the
        // teacher received there.
        EXPECT_EQ(A.NumeroIndividu, Numero(*X.Table<TXiProfesseur>(), cProfesseur));
        EXPECT_EQ(A.NumeroCategorie, Numero(*X.Table<TXiInternetCategorie>(), cCategorie));
        EXPECT_EQ(A.NumeroEnumere, Numero(*X.Table<TXiInternetEnumere>(), cEnumere));
        EXPECT_EQ(A.Titre, u"Sortie au musée");
        // Both bits of 0x18 must survive, not just one of them.
        EXPECT_TRUE(A.ListePublics.Contient(InternetPublic_Parent) && A.ListePublics.Contient(InternetPublic_Eleve));
        const auto& Evenements = *X.Table<TXiInternetEvenement>();
        const TypeInternetEvenement E = Evenements.Lire(Numero(Evenements, 11));
        EXPECT_EQ(E.GenreIndividu, tGI_Inspecteur);
        EXPECT_EQ(E.NumeroIndividu, Numero(*X.Table<TXiInspecteurPedagogique>(), cInspecteur));
        // The locked flag is the last byte of the event record, so this also shows that the record
        // was read to its end.
        EXPECT_TRUE(E.Verrouille);
        const auto& Documents = *X.Table<TXiInternetRelationEvenementDocJointEtablissement>();
        const TypeInternetRelationEvenementDocJointEtablissement D = Documents.Lire(Numero(Documents, 13));
        // The relation must find both of its ends, event 11 and document 9, under their numbers in
        // this base.
        EXPECT_EQ(D.NumeroInternetEvenement, Numero(Evenements, 11));
        EXPECT_EQ(D.NumeroDocJointEtablissement, Numero(*X.Table<TXiDocJointEtablissement>(), 9));
        const auto& PublicsActualites = *X.Table<TXiInternetRelationActualitePublic>();
        const TypeInternetRelationActualitePublic P = PublicsActualites.Lire(Numero(PublicsActualites, 14));
        EXPECT_EQ(P.NumeroPublic, Numero(*X.Table<TXiResponsable>(), cResponsable));
        // This flag exists only in the news relation and is stored after the genre byte.
        EXPECT_TRUE(P.ActualiteLu);
        const auto& PublicsEvenements = *X.Table<TXiInternetRelationEvenementPublic>();
        EXPECT_EQ(PublicsEvenements.Lire(Numero(PublicsEvenements, 15)).NumeroPublic, Numero(*X.Table<TXiClasse>(), cClasse));
        const auto& Reponses = *X.Table<TXiInternetReponseQuest>();
        const TypeInternetReponseQuest R = Reponses.Lire(Numero(Reponses, 16));
        // The answer has two references of different kinds, the student and the news item, and
        // both are resolved by ident.
        EXPECT_EQ(R.NumeroEleve, Numero(*TableEleves(X), cEleve));
        EXPECT_EQ(R.NumeroInternetInfosDiverses, Numero(Actualites, 10));
        EXPECT_EQ(R.TexteReponse, u"Moi");
      });
}

// The author: news by staff or teachers, events by inspectors too; the administration is no one;
// any other genre is no one and an error.
TEST_F(ActualitesInternetStockees, LAuteurEstChercheDansLaTableDeSonGenre) {
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  // Ident is the author's ident as stored, Numero the number expected after the lookup, and Erreur
  // tells whether the reading must report an error.
  struct TCas {
    bool EstEvenement;
    TypeGenreIndividu Genre;
    Cardinal Ident;
    Cardinal Numero;
    bool Erreur;
  };
  // The first two idents do exist in their tables, yet the author is dropped because the genre is
  // not accepted for that kind of publication. The fourth and third cases are found. The last has
  // an accepted genre but an ident, 99, that nobody holds. The F members are read here, so the
  // base must already be loaded.
  const TCas Cas[] = {
      {true, tGI_ProfesseurHistorique, cProfesseur, 0, true}, {false, tGI_Inspecteur, cInspecteur, 0, true},
      {true, tGI_Inspecteur, cInspecteur, FInspecteur, false}, {false, tGI_Personnel, cPersonnel, FPersonnel, false},
      {false, tGI_Administratif, 0, 0, false},                 {true, tGI_Professeur, 99, 0, true},
  };
  // Each case gets its own ident, 20 to 25, because all the records go into the same base; it also
  // labels the case when a check fails.
  Cardinal Ident = 20;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(Ident);
    TRef<IErreur> Erreur;
    Cardinal Numero;
    if (C.EstEvenement) {
      Numero = Lire<TXiInternetEvenement>(Base, u"INTERNETEVENEMENT", Evenement(Ident, C.Genre, C.Ident), Ident, Erreur);
      EXPECT_EQ(Base.Xi().Table<TXiInternetEvenement>()->Lire(Numero).NumeroIndividu, C.Numero);
    } else {
      // Titles are unique.
      TBytes Octets = Actualite(Ident, C.Genre, C.Ident);
      // Four 4-byte values and the title's length come first, so byte 20 is the low byte of the
      // title's first character. The news cases have idents 21, 23 and 24, and their titles start
      // with 1, 3 and 4.
      Octets[20] = static_cast<Byte>(u'0' + Ident % 10);
      Numero = Lire<TXiInternetInfosDiverses>(Base, u"INTERNETINFOSDIVERSES", Octets, Ident, Erreur);
      EXPECT_EQ(Base.Xi().Table<TXiInternetInfosDiverses>()->Lire(Numero).NumeroIndividu, C.Numero);
    }
    // The record is kept even when its author is refused or not found: only the reference is lost.
    EXPECT_NE(Numero, 0u);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    // The teacher with ident 99 is left out of this check: there the genre is accepted and only
    // the ident is unknown, so this message is not required of it.
    if (C.Erreur && C.Genre != tGI_Professeur) {
      EXPECT_NE(MessagesErreur(Erreur.get()).find(u"Individu inexistant"), String::npos);
    }
    ++Ident;
  }
}

// An event's public may not be a guardian, a student or a tutor: such a public is no one, without
// error; a news item's may.
TEST_F(ActualitesInternetStockees, LePublicEstChercheDansLaTableDeSonGenreSIlEstAdmis) {
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  TRef<IErreur> Erreur;
  // The parents come first, since each relation below names news item 10 or event 11. Their author
  // is the administration, which needs no article and gives no error.
  LireArticles(StockeeDe(Base, u"INTERNETINFOSDIVERSES"), Actualite(10, tGI_Administratif, 0), 1, Erreur);
  LireArticles(StockeeDe(Base, u"INTERNETEVENEMENT"), Evenement(11, tGI_Administratif, 0), 1, Erreur);
  ASSERT_FALSE(Erreur);
  // Ident is the public's ident as stored, and Numero the number expected, with 0 for no one.
  struct TCas {
    bool EstEvenement;
    TypeGenreInternetPublic Genre;
    Cardinal Ident;
    Cardinal Numero;
    bool Erreur;
  };
  // The student and the guardian exist, so the event cases give 0 because of the genre and not
  // because of a failed lookup. The same student is found for the news item. The tutor is allowed
  // there, but Remplir creates none, so that lookup fails with an error. The last genre, a bare 9,
  // is no one and gives no error.
  const TCas Cas[] = {
      {true, InternetPublic_Eleve, cEleve, 0, false},          {true, InternetPublic_Parent, cResponsable, 0, false},
      {false, InternetPublic_Eleve, cEleve, FEleve, false},    {true, InternetPublic_Personnel, cPersonnel, FPersonnel, false},
      {false, InternetPublic_MaitreDeStage, 3, 0, true},       {true, static_cast<TypeGenreInternetPublic>(9), 3, 0, false},
  };
  Cardinal Ident = 30;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(Ident);
    TOctetsBloc Octets;
    // The two relations share these fields; only the parent's ident differs. The news branch then
    // adds its read flag.
    Octets.C(CanariArticle).C(Ident).C(C.EstEvenement ? 11 : 10).C(C.Ident).Octet(C.Genre);
    Cardinal Numero;
    if (C.EstEvenement) {
      Numero = Lire<TXiInternetRelationEvenementPublic>(Base, u"INTERNETRELATIONEVENEMENTPUBLIC", Octets.Octets(), Ident,
                                                        Erreur);
      EXPECT_EQ(Base.Xi().Table<TXiInternetRelationEvenementPublic>()->Lire(Numero).NumeroPublic, C.Numero);
    } else {
      Numero = Lire<TXiInternetRelationActualitePublic>(Base, u"INTERNETRELATIONACTUALITEPUBLIC",
                                                        Octets.B(false).Octets(), Ident, Erreur);
      EXPECT_EQ(Base.Xi().Table<TXiInternetRelationActualitePublic>()->Lire(Numero).NumeroPublic, C.Numero);
    }
    // A public that is refused or not found does not remove the relation: it stays in the table,
    // pointing to no one.
    EXPECT_NE(Numero, 0u);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ++Ident;
  }
}

// Each block loads its own base, because the version decides which older layout the stored table
// expects.
TEST_F(ActualitesInternetStockees, LesEnregistrementsAnciensSontConvertis) {
  {
    // This product at 10: aligned raw records; the news to the parents only, its question's text
    // from the older texts table (not read: empty).
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {10});
    TypeNetInternetInfosDiversesVLTAvant11_0_0 N;
    // Zeroing the whole object, padding included, makes the bytes copied below fully determined;
    // the fields left unset read as zero. It has to come before the fields are assigned.
    std::memset(static_cast<void*>(&N), 0, sizeof N);
    N.Ident = 10;
    N.IdentCategorie = cCategorie;
    N.Titre.Affecter(u"Kermesse");
    // This 2 must come back as the yes or no kind of answer.
    N.GenreReponse = 2;
    N.IdentTexteQuestion = 5;
    N.TailleReponse = 30;
    const Byte* Debut = reinterpret_cast<const Byte*>(&N);
    TRef<IErreur> Erreur;
    // The 720 bytes of the object are passed as they lie in memory, with no marker in front, as
    // this layout is a raw block.
    LireArticles(StockeeDe(Base, u"INTERNETINFOSDIVERSES"), TBytes(Debut, Debut + sizeof N), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    const TypeInternetInfosDiverses A = Base.Xi().Table<TXiInternetInfosDiverses>()->Lire(1);
    EXPECT_EQ(A.Titre, u"Kermesse");
    EXPECT_EQ(A.NumeroCategorie, FCategorie);
    EXPECT_EQ(A.GenreReponse, TypeGenreReponseInternetInfosDiverses::OuiNon);
    EXPECT_EQ(A.ListePublics, TypeListeInternetPublics{InternetPublic_Parent});
    EXPECT_EQ(A.TexteQuestion, u"");
    // The record sets no author, and the converted news item is attributed to the administration.
    EXPECT_EQ(A.GenreIndividu, tGI_Administratif);
  }
  {
    // This product at 11.2: a staff public through the older staff's translator; one the
    // translator does not know is no one.
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {11, 2});
    // The relation needs its news item, which is created directly as a loaded article. Its
    // category is therefore given by number, FCategorie, and not by ident.
    TypeInternetInfosDiverses A{};
    A.Ident = 10;
    A.NumeroCategorie = FCategorie;
    Base.Xi().Table<TXiInternetInfosDiverses>()->CreerArticleSansControle(A);
    TNetXi& Publics = StockeeDe(Base, u"INTERNETRELATIONACTUALITEPUBLIC");
    TDictionnaireConvertisseurs* Convertisseurs = Publics.GetConvertisseurs();
    ASSERT_TRUE(Convertisseurs);
    // The translator is added only if the table does not have it yet, so the translation below
    // always has one to go into.
    if (!Convertisseurs->Get(CNomConvertisseurAgentPersonnel))
      Convertisseurs->AjouterTranslateurCardinal(CNomConvertisseurAgentPersonnel);
    // Old ident 40 now means staff ident 4. This has to be in place before the relations are read.
    Convertisseurs->AjouterTranslation(CNomConvertisseurAgentPersonnel, 40, cPersonnel);
    // Relation 14 names 40, which is translated to 4 and found as FPersonnel. Relation 15 names
    // 41, for which no translation was added, so its public is 0.
    for (const auto& [Ident, Ancien, Numero] :
         {std::tuple{14u, 40u, FPersonnel}, std::tuple{15u, 41u, Cardinal{0}}}) {
      TypeNetInternetRelationActualitePublicVLTAvant12_0_0 N{};
      N.Ident = Ident;
      N.IdentInternetActualite = 10;
      N.IdentPublic = Ancien;
      N.GenrePublic = InternetPublic_Personnel;
      TRef<IErreur> Erreur;
      // Unlike the raw block above, this layout is serialised field by field, and the helper
      // builds its bytes that way.
      LireArticles(Publics, OctetsChampParChamp(N), 1, Erreur);
      const auto& T = *Base.Xi().Table<TXiInternetRelationActualitePublic>();
      EXPECT_EQ(T.Lire(T.NumeroDeIdent(Ident)).NumeroPublic, Numero);
    }
  }
  {
    // Any product below 20: short texts; no author, not locked.
    TBaseDorEssai Base;
    Charger(Base, PQV_KRT, {17});
    TypeNetInternetEvenementDorAvant2000 N{};
    N.Ident = 11;
    N.Titre = TypeChaineCourte50(u"Portes ouvertes");
    N.Commentaire = TypeChaineCourte255(u"Samedi");
    N.Genre = GIE_Autres;
    N.IdentKRTSession = 12;
    N.ListePublics = TypeListeInternetPublics{InternetPublic_Classe};
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"INTERNETEVENEMENT"), OctetsChampParChamp(N), 1, Erreur);
    EXPECT_FALSE(Erreur);
    const TypeInternetEvenement E = Base.Xi().Table<TXiInternetEvenement>()->Lire(1);
    EXPECT_EQ(E.Titre, u"Portes ouvertes");
    EXPECT_EQ(E.Commentaire, u"Samedi");
    // The session stays an ident: it is compared with the stored 12 and not with a number in some
    // table.
    EXPECT_EQ(E.IdentKRTSession, 12u);
    EXPECT_EQ(E.NumeroIndividu, 0u);
    EXPECT_FALSE(E.Verrouille);
  }
}

// The raw bytes of an aligned record of the oldest layouts, its padding zero.
template <class TNet>
TBytes OctetsAlignes(const std::function<void(TNet&)>& ARemplir) {
  // The order matters: the object is zeroed first and filled afterwards, otherwise the memset
  // would erase the fields. TNet must be given by the caller, since it cannot be deduced from a
  // lambda passed as a std::function.
  TNet N;
  std::memset(static_cast<void*>(&N), 0, sizeof N);
  ARemplir(N);
  const Byte* Debut = reinterpret_cast<const Byte*>(&N);
  return TBytes(Debut, Debut + sizeof N);
}

// News, events and answers of the older sizes not read above: no author before 21, the older
// texts empty, the answer's student and news item found by ident.
TEST_F(ActualitesInternetStockees, LesAutresTaillesAnciennesSontConverties) {
  TBytes Actualite62 = Actualite(10, tGI_Professeur, cProfesseur);
  // Dropping the last 5 bytes, the genre byte and the 4-byte ident, turns a current record into
  // the layout of 12 to 20. This works only because the author is stored last.
  Actualite62.resize(Actualite62.size() - 5);
  TBytes Evenement56 = Evenement(11, tGI_Inspecteur, cInspecteur);
  // Here 6 bytes go: the author's 5 and the locked flag.
  Evenement56.resize(Evenement56.size() - 6);
  TypeNetInternetInfosDiversesVLTAvant12_0_0 Actualite1369{};
  Actualite1369.Ident = 10;
  Actualite1369.IdentCategorie = cCategorie;
  Actualite1369.IdentEnumere = cEnumere;
  Actualite1369.Titre = TypeChaineCourte254(u"Kermesse");
  Actualite1369.Signataire = TypeChaineCourte150(u"La direction");
  // This layout names its question's text by ident instead of holding it, and the converted text
  // is expected to be empty.
  Actualite1369.IdentTexteQuestion = 5;
  Actualite1369.ListePublics = TypeListeInternetPublics{InternetPublic_Classe};
  const TBytes Evenement336 = OctetsAlignes<TypeNetInternetEvenementVLTAvant11_0_0>([](auto& N) {
    N.Ident = 11;
    N.Titre.Affecter(u"Fête");
    N.Commentaire.Affecter(u"Cour");
    N.Publie = true;
  });
  const TBytes Reponse40 = OctetsAlignes<TypeNetInternetReponseQuestVLTAvant11_0_0>([](auto& N) {
    N.Ident = 16;
    N.IdentInternetInfosDiverses = 10;
    N.IdentEleve = cEleve;
    N.IdentTexteReponse = 4;
    N.ReponseSurInternet = true;
  });
  // The version lists are bound to the array of cases that holds them, so the cases are used in
  // place and by reference.
  struct TCas {
    std::initializer_list<Byte> Version;
    TypeProduitQuorvale Produit;
    const char16_t* Table;
    TBytes Octets;
  };
  const TCas Cas[] = {
      {{12}, PQV_VELTRAC, u"INTERNETINFOSDIVERSES", Actualite62},
      {{11, 5}, PQV_VELTRAC, u"INTERNETINFOSDIVERSES", OctetsChampParChamp(Actualite1369)},
      {{20, 0, 0, 0}, PQV_DORVAN, u"INTERNETEVENEMENT", Evenement56},
      {{10}, PQV_VELTRAC, u"INTERNETEVENEMENT", Evenement336},
      {{10}, PQV_VELTRAC, u"INTERNETREPONSEQUEST", Reponse40},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Table) + " " + std::to_string(*C.Version.begin()));
    TBaseDorEssai Base;
    Charger(Base, C.Produit, C.Version);
    TBaseXiVlt& X = Base.Xi();
    // The comparison goes through a string view because comparing the two pointers would compare
    // addresses, not text. Only the answer needs a news item beforehand; it is the first in its
    // table, hence the number 1 expected below.
    if (C.Table == std::u16string_view(u"INTERNETREPONSEQUEST")) {
      TypeInternetInfosDiverses A{};
      A.Ident = 10;
      A.NumeroCategorie = FCategorie;
      X.Table<TXiInternetInfosDiverses>()->CreerArticleSansControle(A);
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, C.Table), C.Octets, 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    const TNetXi& Stockee = StockeeDe(Base, C.Table);
    // With exactly one article in the table, the checks below can read number 1 directly.
    ASSERT_EQ(Stockee.GetTable()->NombreArticles(), 1u);
    if (C.Table == std::u16string_view(u"INTERNETINFOSDIVERSES")) {
      const TypeInternetInfosDiverses A = X.Table<TXiInternetInfosDiverses>()->Lire(1);
      EXPECT_EQ(A.NumeroCategorie, FCategorie);
      EXPECT_EQ(A.GenreIndividu, tGI_Administratif);
      EXPECT_EQ(A.NumeroIndividu, 0u);
      // The version 12 record holds its question's text itself, while the 11.5 one only has the
      // ident 5 of a text.
      EXPECT_EQ(A.TexteQuestion, *C.Version.begin() == 12 ? u"Choisissez" : u"");
      EXPECT_EQ(A.Signataire, u"La direction");
      EXPECT_EQ(A.Titre, *C.Version.begin() == 12 ? u"Sortie au musée" : u"Kermesse");
    } else if (C.Table == std::u16string_view(u"INTERNETEVENEMENT")) {
      const TypeInternetEvenement E = X.Table<TXiInternetEvenement>()->Lire(1);
      EXPECT_EQ(E.NumeroIndividu, 0u);
      EXPECT_FALSE(E.Verrouille);
      // Both event records are stored as published, so a shifted field would show here as well as
      // in the texts.
      EXPECT_TRUE(E.Publie);
      EXPECT_EQ(E.Titre, C.Produit == PQV_DORVAN ? u"Conseil de classe" : u"Fête");
      EXPECT_EQ(E.Commentaire, C.Produit == PQV_DORVAN ? u"Salle 12" : u"Cour");
    } else {
      const TypeInternetReponseQuest R = X.Table<TXiInternetReponseQuest>()->Lire(1);
      EXPECT_EQ(R.NumeroEleve, FEleve);
      // The stored ident was 10; 1 is the number of the news item created above.
      EXPECT_EQ(R.NumeroInternetInfosDiverses, 1u);
      EXPECT_EQ(R.TexteReponse, u"");
      EXPECT_TRUE(R.ReponseSurInternet);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
