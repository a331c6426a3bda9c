// The course-resource links on a stored school base: the layout by writer kind and version, the
// records of every layout read from their bytes against tables holding the referenced articles,
// the conversions' errors, this product's older teacher links completed once the base is read,
// the owner teachers' course-deletion rights, and the current layout on a real base file.
#include <iterator>
#include <optional>
#include <utility>

#include "AideLectureStockee.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Version.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/timetable/NetTableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "store/ExceptionsNet.h"

namespace qv {
namespace test {
namespace {

// Re-exports LireArticle so the tests can name it from outside the class. The using-declaration
// still designates the base's member, so a pointer taken through this struct applies to a plain
// TNetXi; no object of this type is created.
struct TNetXiLectureLiens : TNetXi {
  using TNetXi::LireArticle;
};

// The idents of the referenced articles every base of these tests holds.
constexpr Cardinal cCours = 100, cProfesseur = 200, cGroupe = 300, cAlternanceVide = 400, cAlternance = 401,
                   cMatiereVide = 500, cMatiere = 501, cPonderation = 600;

// The right refinements asked for while a base is read; the other conversions are not called.
class TServicesConversionDroits : public TServicesConversionNonAttendus {
 public:
  // One accepted request, its three arguments copied so they can be compared after the read has
  // finished.
  struct TDroit {
    TypeGenrePrecisionDroit Genre;
    TypePrecisionDroitPour Pour;
    TypePrecisionDroitSur Sur;
  };
  // Answers with the count of rights recorded so far, so the first right gets number 1 and an
  // accepted request never returns 0.
  Cardinal CreerPrecisionDroit(TBaseXi*, TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                               const TypePrecisionDroitSur& ASur) override {
    // Thrown before anything is recorded: a refused request leaves FDroits empty, which the owner
    // test relies on when it expects no right.
    if (FRefuser) throw Exception(u"Refusé");
    FDroits.push_back({AGenre, APour, ASur});
    return static_cast<Cardinal>(FDroits.size());
  }
  std::vector<TDroit> FDroits;
  // To be set before the read, since the requests arrive while the article is being read.
  bool FRefuser = false;
};

// Publishes the stand-in for the life of a test.
using TDroitsPublies = TPublicationServicesConversion<TServicesConversionDroits>;

// The usual path of a test is to load a base for a given product and version, create the
// referenced articles in memory, then feed one record's bytes to the stored table and look at the
// link it created. Idents are the values chosen above; numbers are handed out by each table, so
// expectations always go through Numero.
class RelationsCoursRessourceStockees : public StoreTest {
 protected:
  // The base-file test registers its own instantiators outside any base; without this reset they
  // would still be in place for the tests that run after it.
  void TearDown() override { RetablirInstanciateursNetDor(); }

  // The referenced articles, created in memory with their idents.
  template <class TTable>
  static Cardinal Creer(TBaseDorEssai& ABase, Cardinal AIdent, const String& ACode = {}) {
    typename TTable::TEnregistrement R{};
    R.Ident = AIdent;
    // Record types without a Code field skip this assignment at compile time, so a code passed for
    // one of them is silently ignored.
    if constexpr (requires { R.Code; }) R.Code = ACode;
    // Number 0 means the article was not created. The failed expectation is reported but does not
    // stop the test, and 0 is still returned to the caller.
    const Cardinal N = ABase.Xi().Table<TTable>()->CreerArticleSansControle(R);
    EXPECT_NE(N, 0u) << AIdent;
    return N;
  }
  // The course, the teacher, the group, the alternation, the subject and the weighting.
  static void RemplirSansPredefinis(TBaseDorEssai& ABase) {
    Creer<TXiCours>(ABase, cCours);
    Creer<TXiProfesseur>(ABase, cProfesseur);
    Creer<TXiGroupe>(ABase, cGroupe);
    Creer<TXiAlternance>(ABase, cAlternance, u"A");
    Creer<TXiMatiere>(ABase, cMatiere, u"MATHS");
    Creer<TXiPonderation>(ABase, cPonderation);
  }
  // The built-in empty alternation and empty subject.
  static void CreerPredefinis(TBaseDorEssai& ABase) {
    // Creating the article is not enough: the table must also be told which number plays the
    // built-in role, as the default of a link is found through that role and not through the
    // ident.
    ABase.Xi().Table<TXiAlternance>()->SetNumeroParOrigine(OCA_Vide, Creer<TXiAlternance>(ABase, cAlternanceVide));
    ABase.Xi().Table<TXiMatiere>()->SetNumeroMatiereVide(Creer<TXiMatiere>(ABase, cMatiereVide));
  }
  // To be called once the base is loaded and before any record is read, because references are
  // resolved against the articles present at that moment.
  static void Remplir(TBaseDorEssai& ABase) {
    RemplirSansPredefinis(ABase);
    CreerPredefinis(ABase);
  }
  // Gives 0 when no article has the ident, so comparing two results proves a link only if they are
  // not 0.
  template <class TTable>
  static Cardinal Numero(TBaseDorEssai& ABase, Cardinal AIdent) {
    return ABase.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
  }
  // Throws where the loaded version has no stored links, so callers get a reference they can use
  // without testing it.
  static TNetXi& Net(TBaseDorEssai& ABase) {
    TNetXi* Table = ABase.Net().TrouverNetXi(u"RELATIONCOURSRESSOURCE");
    if (!Table) throw Exception(u"no stored links");
    return *Table;
  }
  // Reads one article from AOctets, which it must consume whole; the link read (none when no
  // article was created).
  static std::optional<TypeRelationCoursRessource> Lire(TBaseDorEssai& ABase, const TBytes& AOctets,
                                                         TRef<IErreur>& AErreur) {
    // The formatter reads straight from the given bytes, with no file or header around them.
    const auto Formatter = essai::Lecteur(AOctets);
    // Article is the working record of the read; afterwards its Ident is the key used to find what
    // was really created.
    TypeRelationCoursRessource Article{};
    (Net(ABase).*&TNetXiLectureLiens::LireArticle)(Formatter.get(), AErreur, &Article);
    // Catches a layout that reads too little or too much even when its fields look right: a
    // 12-byte teacher link with its 4-byte marker must end at position 16.
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
    // The result is taken from the table in memory, not from Article, so it shows what was stored.
    // It is returned by value and does not follow later changes to the table.
    const auto& Table = *ABase.Xi().Table<TXiRelationCoursRessource>();
    const Cardinal N = Table.NumeroDeIdent(Article.Ident);
    if (N == 0) return std::nullopt;
    return Table.Lire(N);
  }
  // The bytes of a short string of 16 characters.
  static void ChaineCourte16(TOctets& O, std::u16string_view ATexte) {
    O.Mot(static_cast<Word>(ATexte.size()));
    for (char16_t C : ATexte) O.Mot(C);
    O.Zeros(2 * (16 - ATexte.size()));
  }
  // The 64-bit set goes out as two 32-bit halves, low half first. With bits 3 and 52 set, the
  // halves are 8 and then 1 << 20.
  static void Domaine(TOctets& O, TypeDomaine ADomaine) {
    O.Entier(static_cast<Cardinal>(ADomaine.FValeur)).Entier(static_cast<Cardinal>(ADomaine.FValeur >> 32));
  }
};

TEST_F(RelationsCoursRessourceStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // The stored sizes can be checked by hand. The 68 bytes are ident, course and resource (12),
  // genre (1), short string (34), domain (8), three references (12) and the mandatory flag (1);
  // the owner's ident makes 72. The current layout has 4 in place of the 34, hence 38.
  EXPECT_EQ(InfoType<TypeNetRelationCoursRessource>()->FTailleStockee, 38);
  EXPECT_EQ(InfoType<TypeNetRelationCoursRessourceKRTAvant16_0_3>()->FTailleStockee, 68);
  EXPECT_EQ(InfoType<TypeNetRelationCoursRessourceKRTAvant20_0_0>()->FTailleStockee, 72);
  // Both older teacher layouts are 12 bytes long, so size cannot tell them apart; the version
  // does, and the marker before the record is what differs in the bytes.
  EXPECT_EQ(InfoType<TypeNetRelationCoursProfesseurVLTAvant11_0_0>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetRelationCoursProfesseurVLTAvant20_0_0>()->FTailleStockee, 12);
  struct TCas {
    TypeProduitQuorvale Produit;
    // The bytes behind each list live as long as the Cas array because the rows are built in place
    // from braces. A copy of a row would share them, not own them.
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;  // nullptr: no stored table
    bool FichierPropre;
  };
  // The rows sit on both sides of each change of layout, for example 16.0.2 against 16.0.3.
  // Versions are given with one to four parts. The two 10.5 rows differ only by the Dastrel flag,
  // which leaves the layout alone and changes whether the links have their own file.
  const TCas Cas[] = {
      {PQV_DORVAN, {19, 9}, false, nullptr, false},
      {PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetRelationCoursRessource", false},
      {PQV_VELTRAC, {8, 9}, false, nullptr, false},
      {PQV_VELTRAC, {9, 0, 0, 0}, false, u"TNetRelationCoursProfesseurVLTAvant11_0_0", true},
      {PQV_VELTRAC, {10, 5}, false, u"TNetRelationCoursProfesseurVLTAvant11_0_0", true},
      {PQV_VELTRAC, {10, 5}, true, u"TNetRelationCoursProfesseurVLTAvant11_0_0", false},
      {PQV_VELTRAC, {11}, false, u"TNetRelationCoursProfesseurVLTAvant20_0_0", false},
      {PQV_VELTRAC, {19, 0}, false, u"TNetRelationCoursProfesseurVLTAvant20_0_0", false},
      {PQV_VELTRAC, {20, 0, 0, 0}, false, u"TNetRelationCoursRessource", false},
      {PQV_KRT, {3}, false, u"TNetRelationCoursRessourceKRTAvant16_0_3", false},
      {PQV_KRT, {16, 0, 2}, false, u"TNetRelationCoursRessourceKRTAvant16_0_3", false},
      {PQV_KRT, {16, 0, 3}, false, u"TNetRelationCoursRessourceKRTAvant20_0_0", false},
      {PQV_KRT, {19, 9}, false, u"TNetRelationCoursRessourceKRTAvant20_0_0", false},
      {PQV_KRT, {20, 0}, false, u"TNetRelationCoursRessource", false},
      {PQV_ZQ, {8}, false, u"TNetRelationCoursRessource", false},
      {PQV_NONASSIGNE, {5}, false, u"TNetRelationCoursRessource", false},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // The same base object serves all the rows, so its stored side is renewed before each load;
    // otherwise a row could see the tables chosen for the previous one.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << C.Dastrel);
    TNetXi* Liens = Base.Net().TrouverNetXi(u"RELATIONCOURSRESSOURCE");
    // Having no stored table is an expected result here, and there is then nothing more to check
    // for the row.
    if (!C.Layout) {
      EXPECT_EQ(Liens, nullptr);
      continue;
    }
    ASSERT_TRUE(Liens);
    EXPECT_EQ(Liens->ClasseObjet().NomClasse(), C.Layout);
    // Whatever the layout, the records end up in the one in-memory table; only the stored class
    // varies.
    EXPECT_EQ(Liens->GetTable(), Base.Xi().Table<TXiRelationCoursRessource>());
    // Checked for every row that has a table, so an unexpected .RCP file fails as much as a
    // missing one.
    EXPECT_EQ(Base.Net().FichierParExtension(u".RCP") != nullptr, C.FichierPropre);
  }
  // The planning product's bases before 8.0.0 would move the records as raw blocks, the group
  // name's string with them: refused before anything is read.
  TBaseDorEssai Ancienne;
  // Version 7.9 is just under the limit, while the table above accepts 8. The refusal comes from
  // loading itself, so no record has to be supplied.
  EXPECT_THROW(Ancienne.Charger(PQV_ZQ, {7, 9}), EExceptionLectureStream);
}

// Every layout's record from its bytes: the current one field by field with its marker, the
// timetabling product's 68- and 72-byte ones with the group name as a short string, this
// product's 12-byte teacher links (a raw block without marker before 11).
TEST_F(RelationsCoursRessourceStockees, ChaqueLayoutSeLitDeSesOctets) {
  // Published for the whole test so that any request for a right would be recorded, and the check
  // at the end of each case can show there was none.
  TDroitsPublies Droits;
  // One bit in each 32-bit half, so a lost half or two swapped halves would change the value read
  // back.
  const TypeDomaine Semaines = TypeDomaine((uint64_t(1) << 3) | (uint64_t(1) << 52));
  // The 13 bytes that open the three full layouts; the resource is an ident whose table depends on
  // the genre written after it.
  const auto Commun = [&](TOctets& O, Cardinal AIdent, Byte AGenre, Cardinal ARessource) {
    O.Entier(AIdent).Entier(cCours).Entier(ARessource).Octet(AGenre);
  };
  // The 21 bytes that follow the group name. With the 13 of Commun and the 34 of the short string
  // they make the 68-byte record.
  const auto Fin = [&](TOctets& O) {
    Domaine(O, Semaines);
    O.Entier(cAlternance).Entier(cPonderation).Entier(cMatiere).Octet(1);
  };
  struct TCas {
    const char* Nom;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    TOctets Octets;
    bool Complet;  // a resource link with every field, else a teacher link of the older layouts
  };
  TOctets Courant, K68, K72, V19, V10;
  // The marker comes before the record and is not part of its stored size: the 68-byte record
  // takes 72 bytes in the stream.
  Courant.Entier(CanariArticle);
  Commun(Courant, 1, static_cast<Byte>(Groupe), cGroupe);
  Courant.Chaine("Gr. A");
  Fin(Courant);
  K68.Entier(CanariArticle);
  Commun(K68, 1, static_cast<Byte>(Groupe), cGroupe);
  ChaineCourte16(K68, u"Gr. A");
  Fin(K68);
  K72.Entier(CanariArticle);
  Commun(K72, 1, static_cast<Byte>(Groupe), cGroupe);
  ChaineCourte16(K72, u"Gr. A");
  Fin(K72);
  // An owner of 0 is valid and asks for no right, so the list of rights must stay empty for this
  // case too.
  K72.Entier(0);  // no owner
  // The two teacher layouts hold the same three idents and differ only by the leading marker.
  // Reading one as the other would shift each field by 4 bytes.
  V19.Entier(CanariArticle).Entier(1).Entier(cCours).Entier(cProfesseur);
  V10.Entier(1).Entier(cCours).Entier(cProfesseur);
  const TCas Cas[] = {
      {"current", PQV_VELTRAC, {21}, Courant, true},  {"68 bytes", PQV_KRT, {16, 0, 2}, K68, true},
      {"72 bytes", PQV_KRT, {19, 9}, K72, true},      {"12 bytes, 19.0", PQV_VELTRAC, {19, 0}, V19, false},
      {"12 bytes, 10.5", PQV_VELTRAC, {10, 5}, V10, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    // The articles are created after loading and before reading, so all five references, and the
    // built-in ones used as defaults, can be resolved during the read.
    Remplir(Base);
    TRef<IErreur> Erreur;
    const auto Lu = Lire(Base, C.Octets.FOctets, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    // Ends the test if no link was created, since everything below dereferences it.
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->NumeroCours, Numero<TXiCours>(Base, cCours));
    if (C.Complet) {
      EXPECT_EQ(Lu->GenreRessource, Groupe);
      EXPECT_EQ(Lu->NumeroRessource, Numero<TXiGroupe>(Base, cGroupe));
      EXPECT_EQ(Lu->NomGroupe, u"Gr. A");
      EXPECT_EQ(Lu->DomaineRelation.FValeur, Semaines.FValeur);
      EXPECT_EQ(Lu->NumeroAlternance, Numero<TXiAlternance>(Base, cAlternance));
      EXPECT_EQ(Lu->NumeroPonderation, Numero<TXiPonderation>(Base, cPonderation));
      EXPECT_EQ(Lu->NumeroMatiere, Numero<TXiMatiere>(Base, cMatiere));
      EXPECT_TRUE(Lu->RessourceObligatoire);
    } else {
      // A new link's defaults, the built-in articles being there.
      EXPECT_EQ(Lu->GenreRessource, Professeur);
      EXPECT_EQ(Lu->NumeroRessource, Numero<TXiProfesseur>(Base, cProfesseur));
      EXPECT_EQ(Lu->NomGroupe, u"");
      EXPECT_EQ(Lu->DomaineRelation.FValeur, DomaineAnneeComplete.FValeur);
      EXPECT_TRUE(Lu->RessourceObligatoire);
      // The built-in articles exist already, so the read sets these two at once; when they are
      // missing they stay at 0 until the post-read step, as a later test shows.
      EXPECT_EQ(Lu->NumeroAlternance, Numero<TXiAlternance>(Base, cAlternanceVide));
      EXPECT_EQ(Lu->NumeroMatiere, Numero<TXiMatiere>(Base, cMatiereVide));
    }
    EXPECT_TRUE(Droits->FDroits.empty());
  }
}

// The conversions' errors: a genre above the last, a missing or unknown required reference, an
// optional one at 0, and a number with no article on writing.
TEST_F(RelationsCoursRessourceStockees, LesConversionsSignalentLeursErreurs) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  // The cast holds because version 21 selects the current layout. With a version before 20 the
  // table would be of another class and the cast undefined.
  auto& Table = static_cast<TNetRelationCoursRessource&>(Net(Base));
  // Builds a fresh record for each case, so a change made by one row cannot leak into the next.
  const auto Valide = [] {
    TypeNetRelationCoursRessource N{};
    N.Ident = 1;
    N.IdentCours = cCours;
    N.IdentRessource = cProfesseur;
    N.GenreRessource = Professeur;
    N.IdentAlternance = cAlternance;
    N.IdentPonderation = cPonderation;
    N.IdentMatiere = cMatiere;
    return N;
  };
  struct TCas {
    const char* Nom;
    // Plain function pointers are enough because the lambdas capture nothing.
    void (*Changer)(TypeNetRelationCoursRessource&);
    std::vector<const char16_t*> Textes;  // empty: no error
  };
  // The last row changes the genre alone: ident 200 is then looked up among the groups, where only
  // 300 exists, which shows that the genre chooses the table. A weighting of 0 is accepted, while
  // a subject of 0 is an error.
  const TCas Cas[] = {
      {"valid", [](TypeNetRelationCoursRessource&) {}, {}},
      {"no weighting", [](TypeNetRelationCoursRessource& N) { N.IdentPonderation = 0; }, {}},
      {"genre 7",
       [](TypeNetRelationCoursRessource& N) { N.GenreRessource = static_cast<TypeGenreRessource>(7); },
       {u"Erreur conversion déserialisation RELATIONCOURSRESSOURCE (TNetRelationCoursRessource)",
        u"Relation cours ressource: genre invalide"}},
      {"no subject", [](TypeNetRelationCoursRessource& N) { N.IdentMatiere = 0; },
       {u"Erreur conversion déserialisation", u"Article inexistant TXiMatiere - IDENT = 0"}},
      {"unknown subject", [](TypeNetRelationCoursRessource& N) { N.IdentMatiere = 999; },
       {u"Erreur conversion déserialisation", u"Article inexistant TXiMatiere - IDENT = 999"}},
      {"unknown group", [](TypeNetRelationCoursRessource& N) { N.GenreRessource = Groupe; },
       {u"Article inexistant TXiGroupe - IDENT = 200"}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TypeNetRelationCoursRessource N = Valide();
    C.Changer(N);
    TypeRelationCoursRessource X{};
    TRef<IErreur> Erreur;
    // Calls the conversion directly, without bytes and without creating an article, so the result
    // in X can be inspected even after an error.
    Table.ConvertirNetEnXi(N, X, Erreur, 0);
    const String Tout = MessagesErreur(Erreur.get());
    // Checks both directions: an error must exist when texts are expected, and none may appear
    // when the list is empty.
    EXPECT_EQ(static_cast<bool>(Erreur), !C.Textes.empty()) << StringVersUtf8(Tout);
    for (const char16_t* T : C.Textes) EXPECT_NE(Tout.find(T), String::npos) << StringVersUtf8(Tout);
    // The course is valid in every row, so this shows that an error on another field does not undo
    // or prevent its conversion.
    EXPECT_EQ(X.NumeroCours, Numero<TXiCours>(Base, cCours));
    // With no valid genre there is no table to search: the resource stays 0 and the invalid 7 is
    // not carried into the link.
    if (std::string(C.Nom) == "genre 7") {
      EXPECT_EQ(X.NumeroRessource, 0u);
      EXPECT_EQ(X.GenreRessource, Professeur);
    }
    if (std::string(C.Nom) == "no weighting") {
      EXPECT_EQ(X.NumeroPonderation, 0u);
    }
  }

  // An unknown subject read from the file: the error, and the link still created with subject 0.
  TOctets O;
  // Genre byte 0 stands for a teacher, and the group name is empty. After the domain come the
  // alternation, weighting 0, the unknown subject 999 and the mandatory flag.
  O.Entier(CanariArticle).Entier(7).Entier(cCours).Entier(cProfesseur).Octet(0).Chaine("");
  Domaine(O, DomaineAnneeComplete);
  O.Entier(cAlternance).Entier(0).Entier(999).Octet(1);
  TRef<IErreur> Erreur;
  const auto Lu = Lire(Base, O.FOctets, Erreur);
  // The error and the link must both be there: a reference that cannot be resolved is reported
  // without dropping the record.
  EXPECT_TRUE(Erreur);
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->NumeroMatiere, 0u);
  EXPECT_EQ(Lu->NumeroRessource, Numero<TXiProfesseur>(Base, cProfesseur));

  // Writing a number that no article has.
  TypeRelationCoursRessource X{};
  // The genre and the weighting are left at zero: the resource is therefore looked up among the
  // teachers, and the missing weighting must be written as 0 without spoiling the rest.
  X.Ident = 8;
  X.NumeroCours = Numero<TXiCours>(Base, cCours);
  X.NumeroRessource = 999;
  X.NumeroAlternance = Numero<TXiAlternance>(Base, cAlternance);
  X.NumeroMatiere = Numero<TXiMatiere>(Base, cMatiere);
  TypeNetRelationCoursRessource N{};
  TRef<IErreur> ErreurEcriture;
  Table.ConvertirXiEnNet(X, N, ErreurEcriture, 0, 1);
  const String Tout = MessagesErreur(ErreurEcriture.get());
  EXPECT_NE(Tout.find(u"Erreur conversion sérialisation TNetRelationCoursRessource"), String::npos) << StringVersUtf8(Tout);
  EXPECT_NE(Tout.find(u"Article inexistant TXiProfesseur - Numero = 999"), String::npos) << StringVersUtf8(Tout);
  // The number that was not found becomes ident 0 rather than being copied as 999, while the valid
  // course still gets its ident.
  EXPECT_EQ(N.IdentRessource, 0u);
  EXPECT_EQ(N.IdentCours, cCours);
  EXPECT_EQ(N.IdentPonderation, 0u);
}

// Every reference unknown at once: one error each, in the order the record is converted (the
// course, the resource, the alternation, the weighting, the subject), reading and writing.
TEST_F(RelationsCoursRessourceStockees, LesErreursSuiventLOrdreDesReferences) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  auto& Table = static_cast<TNetRelationCoursRessource&>(Net(Base));
  // Pairs the stored ident with the in-memory number of the same reference, so one list drives
  // both directions. The order of the rows is the order expected of the messages.
  struct TReference {
    Cardinal TypeNetRelationCoursRessource::*Ident;
    Cardinal TypeRelationCoursRessource::*Numero;
    const char16_t* Table;
  };
  const TReference References[] = {
      {&TypeNetRelationCoursRessource::IdentCours, &TypeRelationCoursRessource::NumeroCours, u"TXiCours"},
      {&TypeNetRelationCoursRessource::IdentRessource, &TypeRelationCoursRessource::NumeroRessource, u"TXiProfesseur"},
      {&TypeNetRelationCoursRessource::IdentAlternance, &TypeRelationCoursRessource::NumeroAlternance, u"TXiAlternance"},
      {&TypeNetRelationCoursRessource::IdentPonderation, &TypeRelationCoursRessource::NumeroPonderation,
       u"TXiPonderation"},
      {&TypeNetRelationCoursRessource::IdentMatiere, &TypeRelationCoursRessource::NumeroMatiere, u"TXiMatiere"},
  };
  TypeNetRelationCoursRessource N{};
  TypeRelationCoursRessource X{};
  N.Ident = X.Ident = 1;
  N.GenreRessource = X.GenreRessource = Professeur;
  // Each reference gets its own unknown value, from 991 for the course to 995 for the subject, so
  // a message can be matched to one reference without doubt.
  for (Cardinal I = 0; I < std::size(References); ++I) N.*References[I].Ident = X.*References[I].Numero = 991 + I;
  TRef<IErreur> ErreurLecture, ErreurEcriture;
  TypeRelationCoursRessource Lu{};
  Table.ConvertirNetEnXi(N, Lu, ErreurLecture, 0);
  TypeNetRelationCoursRessource Ecrit{};
  Table.ConvertirXiEnNet(X, Ecrit, ErreurEcriture, 0, 1);
  // Reading quotes the ident that was not found, writing the number; the rest of the message's
  // text is matched the same way.
  const std::pair<TRef<IErreur>*, const char16_t*> Sens[] = {{&ErreurLecture, u" - IDENT = "},
                                                             {&ErreurEcriture, u" - Numero = "}};
  for (const auto& [Erreur, Detail] : Sens) {
    const String Tout = MessagesErreur(Erreur->get());
    size_t Depuis = 0;
    for (Cardinal I = 0; I < std::size(References); ++I) {
      const String Texte = String(References[I].Table) + Detail + IntToStr(static_cast<Integer>(991 + I));
      // The search resumes just after the previous match, so a message that is present but too
      // early is not found. If the subject came before the weighting, looking for 995 after 994
      // would fail.
      const size_t Position = Tout.find(Texte, Depuis);
      ASSERT_NE(Position, String::npos) << StringVersUtf8(Texte) << " in " << StringVersUtf8(Tout);
      Depuis = Position + 1;
    }
  }
}

// This product's teacher links before 20, read before the base's built-in articles exist, take
// the empty alternation and subject once they do.
TEST_F(RelationsCoursRessourceStockees, LesLiensProfesseursAnciensPrennentLesDefautsApresLecture) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {19, 0});
  // The built-in articles are left out on purpose: this is the state of a base whose links are
  // read before them.
  RemplirSansPredefinis(Base);
  TOctets O;
  O.Entier(CanariArticle).Entier(5).Entier(cCours).Entier(cProfesseur);
  TRef<IErreur> Erreur;
  const auto Lu = Lire(Base, O.FOctets, Erreur);
  ASSERT_TRUE(Lu);
  // At this point the link exists but is incomplete; 0 marks the defaults that could not be found
  // yet.
  EXPECT_EQ(Lu->NumeroAlternance, 0u);
  EXPECT_EQ(Lu->NumeroMatiere, 0u);
  CreerPredefinis(Base);
  TDictionnaireConvertisseurs* C = Base.Net().GetConvertisseurs();
  ASSERT_TRUE(C);
  // The converter is fetched by name from the base's dictionary, where loading or reading an older
  // base has put it; the post-read call below goes through the same dictionary.
  ASSERT_TRUE(C->Get(CNomConvertisseurRelationCoursProfesseurVLT));
  // Must follow CreerPredefinis, since it looks for the built-in articles, and must come before
  // the link is read again.
  C->TraiterPostLecture();
  const auto& Liens = *Base.Xi().Table<TXiRelationCoursRessource>();
  // Read again from the table because Lu is a copy made before the completion and still holds the
  // zeros.
  const TypeRelationCoursRessource R = Liens.Lire(Liens.NumeroDeIdent(5));
  EXPECT_EQ(R.GenreRessource, Professeur);
  EXPECT_EQ(R.DomaineRelation.FValeur, DomaineAnneeComplete.FValeur);
  EXPECT_TRUE(R.RessourceObligatoire);
  EXPECT_EQ(R.NumeroAlternance, Numero<TXiAlternance>(Base, cAlternanceVide));
  EXPECT_EQ(R.NumeroMatiere, Numero<TXiMatiere>(Base, cMatiereVide));

  // Not for a current base.
  TBaseDorEssai Recente;
  // Version 20 uses the current layout, which stores the alternation and subject itself. Either no
  // dictionary or a dictionary without this converter is accepted.
  Recente.Charger(PQV_VELTRAC, {20});
  EXPECT_TRUE(!Recente.Net().GetConvertisseurs() ||
              !Recente.Net().GetConvertisseurs()->Get(CNomConvertisseurRelationCoursProfesseurVLT));
}

// The owner teacher of a 72-byte link: one course-deletion right through the service; a teacher
// that no longer exists, a missing service or a refusal make none, each journalled with the
// link's ident, and the link is loaded in every case.
TEST_F(RelationsCoursRessourceStockees, LeProprietaireDuCoursRecoitLeDroitDeLeSupprimer) {
  // Service tells whether a conversion service is published at all, Refus whether it throws, and
  // Droit whether a right must result.
  struct TCas {
    const char* Nom;
    Cardinal Proprietaire;
    bool Service;
    bool Refus;
    bool Droit;
  };
  const TCas Cas[] = {
      {"owner", cProfesseur, true, false, true},   {"no owner", 0, true, false, false},
      {"deleted owner", 999, true, false, false},  {"no service", cProfesseur, false, false, false},
      {"refused", cProfesseur, true, true, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // New for each case, so the entries counted at the end belong to this case alone.
    TJournauxEssaiPublies Journaux;
    // The optional leaves the service unpublished when the case wants none. Being declared before
    // the base, it is destroyed after it and covers the base's whole life.
    std::optional<TDroitsPublies> Droits;
    if (C.Service) Droits.emplace();
    if (Droits) (*Droits)->FRefuser = C.Refus;
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {19, 9});
    Remplir(Base);
    TOctets O;
    // Ident 9 is the one looked for in the journal below. Version 19.9 of this product selects the
    // 72-byte layout, so the record must end with the owner's ident.
    O.Entier(CanariArticle).Entier(9).Entier(cCours).Entier(cProfesseur).Octet(0);
    ChaineCourte16(O, u"");
    Domaine(O, DomaineAnneeComplete);
    O.Entier(cAlternance).Entier(0).Entier(cMatiere).Octet(1).Entier(C.Proprietaire);
    TRef<IErreur> Erreur;
    const auto Lu = Lire(Base, O.FOctets, Erreur);
    // A right that could not be created goes to the journal and is not a conversion error, so this
    // must stay empty in all five cases.
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_TRUE(Lu);
    if (Droits) {
      ASSERT_EQ((*Droits)->FDroits.size(), C.Droit ? 1u : 0u);
      if (C.Droit) {
        const auto& D = (*Droits)->FDroits[0];
        EXPECT_EQ(D.Genre, GPD_SuppressionCours);
        EXPECT_EQ(D.Pour.Genre, GPDP_Professeur);
        // The right is expressed with in-memory numbers, not with the idents read from the record,
        // so the owner has to be resolved before the service is called.
        EXPECT_EQ(D.Pour.NumeroPour, Numero<TXiProfesseur>(Base, cProfesseur));
        EXPECT_EQ(D.Sur.Genre, GPDS_Cours);
        EXPECT_EQ(D.Sur.NumeroSur, Lu->NumeroCours);
      }
    }
    size_t Journalises = 0;
    for (const String& E : Journaux->FEntrees)
      if (E.find(u"RELATIONCOURSRESSOURCE : droit de suppression du cours non créé pour la relation d'IDENT = 9") !=
          String::npos)
        ++Journalises;
    // The condition covers both quiet outcomes: a right was made, or there was no owner and
    // nothing was tried. Owner 999 has neither, so exactly one entry is expected.
    EXPECT_EQ(Journalises, C.Droit || C.Proprietaire == 0 ? 0u : 1u);
  }
}

// The current layout written to a base file and read back by a fresh base, whose referenced
// tables keep their articles' idents.
TEST_F(RelationsCoursRessourceStockees, LesLiensSeRelisentDUneBaseFichier) {
  // These stored tables must be registered before either base is made, for the writer and the
  // reader both need them. The group table is not among them because the link written here points
  // to a teacher.
  RecenserInstanciateurNet(u"COURS", [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiCours>(B, u"COURS"); });
  RecenserInstanciateurNet(u"PROFESSEUR",
                           [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiProfesseur>(B, u"PROFESSEUR"); });
  RecenserInstanciateurNet(u"ALTERNANCE",
                           [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiAlternance>(B, u"ALTERNANCE"); });
  RecenserInstanciateurNet(u"MATIERE", [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiMatiere>(B, u"MATIERE"); });
  RecenserInstanciateurNet(u"PONDERATION",
                           [](TNetBaseDor* B) { return InstancierIdentsEssai<TXiPonderation>(B, u"PONDERATION"); });
  const String Nom = FDossier.Fichier("liens.vlt");
  // Kept outside the block, as it is the reference for the comparison once the writing base is
  // gone.
  TypeRelationCoursRessource Ecrit{};
  {
    // The block destroys the writing base before the file is opened again, so nothing can be taken
    // from its memory.
    TBaseDorEssai Base;
    Base.Creer(Nom);
    Remplir(Base);
    auto& Liens = *Base.Xi().Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource R;
    // Fills the record with the table's defaults, as R is declared without an initializer. The
    // genre is not set afterwards, so the teacher expected at the end comes from here.
    Liens.InitialiserContenu(R);
    R.NumeroCours = Numero<TXiCours>(Base, cCours);
    R.NumeroRessource = Numero<TXiProfesseur>(Base, cProfesseur);
    R.NomGroupe = u"Demi-groupe é";
    // The pattern has bits in both 32-bit halves and bit 0 clear; the mask keeps only the bits a
    // domain may hold, so the value can be compared exactly after the read.
    R.DomaineRelation = TypeDomaine(uint64_t(0x0F0F0F0F0F0F0Eu) & TypeDomaine::Masque);
    R.NumeroAlternance = Numero<TXiAlternance>(Base, cAlternance);
    R.NumeroPonderation = Numero<TXiPonderation>(Base, cPonderation);
    R.NumeroMatiere = Numero<TXiMatiere>(Base, cMatiere);
    // The opposite of what the older teacher links receive, so a reader that filled in that
    // default instead of reading the byte would be noticed.
    R.RessourceObligatoire = false;
    ASSERT_NE(Liens.Creer(R), 0u);
    // Copied after the creation because the ident is not set by hand, and the link is later
    // searched for by this ident.
    Ecrit = R;
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  Relue.Ouvrir(Nom);
  const auto& Lus = *Relue.Xi().Table<TXiRelationCoursRessource>();
  ASSERT_EQ(Lus.NombreArticles(), 1u);
  const TypeRelationCoursRessource L = Lus.Lire(Lus.NumeroDeIdent(Ecrit.Ident));
  // If an article had not come back, its lookup and the link's reference could both be 0 and the
  // comparisons below would still agree; this rules that out first.
  for (const Cardinal N : {L.NumeroCours, L.NumeroRessource, L.NumeroAlternance, L.NumeroPonderation, L.NumeroMatiere})
    EXPECT_NE(N, 0u);
  // The numbers are looked up in the base that was read again, as they belong to each base; only
  // the idents are shared through the file.
  EXPECT_EQ(L.NumeroCours, Numero<TXiCours>(Relue, cCours));
  EXPECT_EQ(L.GenreRessource, Professeur);
  EXPECT_EQ(L.NumeroRessource, Numero<TXiProfesseur>(Relue, cProfesseur));
  EXPECT_EQ(L.NomGroupe, Ecrit.NomGroupe);
  EXPECT_EQ(L.DomaineRelation.FValeur, Ecrit.DomaineRelation.FValeur);
  EXPECT_EQ(L.NumeroAlternance, Numero<TXiAlternance>(Relue, cAlternance));
  EXPECT_EQ(L.NumeroPonderation, Numero<TXiPonderation>(Relue, cPonderation));
  EXPECT_EQ(L.NumeroMatiere, Numero<TXiMatiere>(Relue, cMatiere));
  EXPECT_FALSE(L.RessourceObligatoire);
}

}  // namespace
}  // namespace test
}  // namespace qv
