// The substitute courses, the homework, the visas, the attached documents and the progression
// folders' tree and elements on a stored school base: the layout each base gets, the current
// records read and written back byte for byte, the genres a person or an element may have, the
// older substitute courses' seven-byte weeks, and this product's older homework and attached
// documents finding their entry's elements.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/timetable/NetTableDor_RelationCoursSubstitut.h"
#include "school/stored/teaching/NetTableDor_RelationDocumentJointTAF.h"
#include "school/stored/timetable/NetTableDor_RelationDossierProgression.h"
#include "school/stored/timetable/NetTableDor_RelationDossierProgressionElement.h"
#include "school/stored/life/NetTableDor_RelationTravailAFaireEleve.h"
#include "school/stored/timetable/NetTableDor_TravailAFaire.h"
#include "school/stored/life/NetTableDor_VisaCahierDeTexte.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

// Builds stored records byte by byte, feeds them to the stored table that a base of a given
// product and version provides, then checks the in-memory articles or the bytes written back.
// Stored records refer to each other by ident while articles refer by number, so the tests create
// the referenced articles first and compare numbers afterwards. Reading and writing failures are
// both turned into message text, with an empty string standing for success. The older layouts also
// act on services outside the record, which the tests replace with recording ones published before
// the base is loaded.
class RelationsCahierDeTexteStockees : public StoreTest {
 protected:
  // Runs even when an ASSERT has left the test early, so the next test does not depend on how this
  // one ended.
  void TearDown() override { RetablirInstanciateursNetDor(); }

  // Reads one record; the errors' messages (empty without error).
  static String Lire(TBaseDorEssai& B, const char16_t* ATable, const TBytes& AOctets) {
    // A fresh error for each call, so messages from one record cannot show up in the check of the
    // next. The article count is not returned: callers look the article up by its ident.
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(B, ATable), AOctets, 1, Erreur);
    return MessagesDe(Erreur);
  }
  // The messages of writing the article back; empty when it is written.
  static String MessagesEcriture(TBaseDorEssai& B, const char16_t* ATable, Cardinal ANumero) {
    // EcrireArticle reports a refusal by throwing, unlike reading, which fills an error object.
    // The bytes are dropped here; a caller that wants them calls EcrireArticle itself.
    try {
      EcrireArticle(StockeeDe(B, ATable), ANumero);
      return String();
    } catch (const Exception& E) {
      return E.Message();
    }
  }
};

TEST_F(RelationsCahierDeTexteStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // Stored sizes leave out the four canary bytes that precede a record. Here three 4-byte idents
  // and an 8-byte week set give 12 + 8 = 20.
  EXPECT_EQ(InfoType<TypeNetRelationCoursSubstitut>()->FTailleStockee, 20);
  // Same 20 bytes as the current layout, but the weeks take seven bytes and the eighth is padding:
  // 12 + 7 + 1. The size cannot tell the two layouts apart, only the base's version can.
  EXPECT_EQ(InfoType<TypeNetRelationCoursSubstitutVLTAvant11_0_0>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetTravailAFaire>()->FTailleStockee, 24);
  // The older homework holds its text inside the record, hence the large sizes. Below 11 a
  // 256-byte short string is added to 24 other bytes, giving 280; below 12 the string takes 512
  // bytes and the other fields 17, giving 529.
  EXPECT_EQ(InfoType<TypeNetTravailAFaireVLTAvant11_0_0>()->FTailleStockee, 280);
  EXPECT_EQ(InfoType<TypeNetTravailAFaireVLTAvant12_0_0>()->FTailleStockee, 529);
  // Equal to the current 24 bytes by coincidence of fields: ident 4, date 8, text 4, kind 4, then
  // 4 bytes that hold the entry's ident here and the title in the current layout. Reading one as
  // the other would not be caught by the size.
  EXPECT_EQ(InfoType<TypeNetTravailAFaireVLTAvantDorvan>()->FTailleStockee, 24);
  EXPECT_EQ(InfoType<TypeNetVisaCahierDeTexte>()->FTailleStockee, 25);
  EXPECT_EQ(InfoType<TypeNetRelationDocumentJointTAF>()->FTailleStockee, 13);
  // Four idents of 4 bytes, with no genre. The current record is 13 bytes because a one-byte genre
  // and a single element ident replace the separate homework and entry idents.
  EXPECT_EQ(InfoType<TypeNetRelationDocumentJointTAFAvantDorvan>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetRelationDossierProgression>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetRelationDossierProgressionElement>()->FTailleStockee, 18);
  VerifierLayouts({
      {u"RELATIONCOURSSUBSTITUT", PQV_VELTRAC, {8, 0, 0, 5}, u""},
      {u"RELATIONCOURSSUBSTITUT", PQV_VELTRAC, {8, 0, 1, 0}, u"TNetRelationCoursSubstitutVLTAvant11_0_0"},
      {u"RELATIONCOURSSUBSTITUT", PQV_VELTRAC, {11}, u"TNetRelationCoursSubstitut"},
      {u"RELATIONCOURSSUBSTITUT", PQV_DORVAN, {19}, u""},
      {u"RELATIONCOURSSUBSTITUT", PQV_KRT, {10}, u"TNetRelationCoursSubstitut"},
      {u"TRAVAILAFAIRE", PQV_VELTRAC, {10, 5}, u"TNetTravailAFaireVLTAvant11_0_0"},
      {u"TRAVAILAFAIRE", PQV_VELTRAC, {11, 5}, u"TNetTravailAFaireVLTAvant12_0_0"},
      {u"TRAVAILAFAIRE", PQV_VELTRAC, {12}, u"TNetTravailAFaireVLTAvantDorvan"},
      {u"TRAVAILAFAIRE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetTravailAFaire"},
      {u"TRAVAILAFAIRE", PQV_KRT, {19}, u""},
      {u"RELATIONDOCUMENTJOINTTAF", PQV_VELTRAC, {10}, u"TNetRelationDocumentJointTAFVLTAvant11_0_0"},
      {u"RELATIONDOCUMENTJOINTTAF", PQV_VELTRAC, {11}, u"TNetRelationDocumentJointTAFAvantDorvan"},
      {u"RELATIONDOCUMENTJOINTTAF", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationDocumentJointTAF"},
      {u"RELATIONDOCUMENTJOINTTAF", PQV_DORVAN, {19}, u""},
      {u"VISACAHIERDETEXTE", PQV_VELTRAC, {19}, u""},
      {u"VISACAHIERDETEXTE", PQV_KRT, {20, 0, 0, 0}, u"TNetVisaCahierDeTexte"},
      {u"RELATIONDOSSIERPROGRESSION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationDossierProgression"},
      {u"RELATIONDOSSIERPROGRESSIONELEMENT", PQV_VELTRAC, {19}, u""},
      {u"RELATIONDOSSIERPROGRESSIONELEMENT", PQV_VELTRAC, {21}, u"TNetRelationDossierProgressionElement"},
      {u"RELATIONTRAVAILAFAIREELEVE", PQV_VELTRAC, {10, 5}, u""},
      {u"RELATIONTRAVAILAFAIREELEVE", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetRelationTravailAFaireEleve", 20},
      {u"RELATIONTRAVAILAFAIREELEVE", PQV_DORVAN, {19, 9}, u""},
      {u"RELATIONTRAVAILAFAIREELEVE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationTravailAFaireEleve"},
  });
}

// One article of each table, read and written back byte for byte, found by its references.
TEST_F(RelationsCahierDeTexteStockees, LesEnregistrementsCourantsFontLAllerRetour) {
  // Bits 4 and 9 give 16 + 512 = 528, so the set spans two bytes and a reader that kept only the
  // first would lose a week.
  const TypeDomaine Semaines((uint64_t(1) << 4) | (uint64_t(1) << 9));
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  // These articles must exist before the records are read, since each stored ident is resolved to
  // an article number. The returned numbers are kept for the checks below.
  const Cardinal Normal = ArticleEssai<TXiCours>(Base, 40);
  const Cardinal Substitut = ArticleEssai<TXiCours>(Base, 41);
  const Cardinal Cahier = ArticleEssai<TXiCahierDeTexte>(Base, 8);
  const Cardinal Personnel = ArticleEssai<TXiPersonnel>(Base, 70);
  const Cardinal Document = ArticleEssai<TXiDocumentJoint>(Base, 60);
  const Cardinal Pere = ArticleEssai<TXiDossierProgression>(Base, 30);
  const Cardinal Fils = ArticleEssai<TXiDossierProgression>(Base, 31);
  // The homework of ident 2 is listed before the attached document and the folder element that
  // name it. The order of -1 in the last record also checks that a negative value survives the
  // round trip.
  VerifierArticlesReecrits(
      Base,
      {{u"RELATIONCOURSSUBSTITUT", TOctetsBloc().C(CanariArticle).C(1).C(40).C(41).Valeur(Semaines.FValeur).Octets()},
       {u"TRAVAILAFAIRE",
        TOctetsBloc().C(CanariArticle).C(2).D(46001.5).Chaine(u"Exercice 3").C(2).Chaine(u"Calcul").Octets()},
       {u"VISACAHIERDETEXTE",
        TOctetsBloc().C(CanariArticle).C(3).C(8).Octet(tGI_Personnel).C(70).D(46002).Chaine(u"vu").Octets()},
       {u"RELATIONDOCUMENTJOINTTAF", TOctetsBloc().C(CanariArticle).C(4).C(60).Octet(tGECDT_TravailAFaire).C(2).Octets()},
       {u"RELATIONDOSSIERPROGRESSION", TOctetsBloc().C(CanariArticle).C(5).C(30).C(31).I(3).Octets()},
       {u"RELATIONDOSSIERPROGRESSIONELEMENT",
        TOctetsBloc().C(CanariArticle).C(6).C(31).Octet(tGECDT_TravailAFaire).C(2).I(-1).B(true).Octets()}});
  // The homework comes from a stored record, so its number is known only once the records have
  // been read.
  const Cardinal Travail = Base.Xi().Table<TXiTravailAFaire>()->NumeroDeIdent(2);
  const TypeRelationCoursSubstitut S = LuParIdent<TXiRelationCoursSubstitut>(Base, 1);
  EXPECT_EQ(S.NumeroCoursNormal, Normal);
  EXPECT_EQ(S.NumeroCoursSubstitut, Substitut);
  EXPECT_EQ(S.Domaine, Semaines);
  const TypeTravailAFaire T = LuParIdent<TXiTravailAFaire>(Base, 2);
  EXPECT_EQ(T.GenreTAF, G2_AFaire);
  EXPECT_EQ(T.Titre, u"Calcul");
  const TypeVisaCahierDeTexte V = LuParIdent<TXiVisaCahierDeTexte>(Base, 3);
  EXPECT_EQ(V.NumeroCahierDeTexte, Cahier);
  EXPECT_EQ(V.NumeroIndividu, Personnel);
  const TypeRelationDocumentJointTAF D = LuParIdent<TXiRelationDocumentJointTAF>(Base, 4);
  EXPECT_EQ(D.NumeroDocumentJoint, Document);
  EXPECT_EQ(D.NumeroElementCDT, Travail);
  auto& Arbre = *Base.Xi().Table<TXiRelationDossierProgression>();
  // The single link, 30 to 31 with order 3, is enough to check the tree: the relation must hold
  // from child to parent and fail the other way, and the last order under the parent is that of
  // its only child.
  EXPECT_EQ(Arbre.PereDe(Fils), Pere);
  EXPECT_TRUE(Arbre.EstDescendantDe(Fils, Pere));
  EXPECT_FALSE(Arbre.EstDescendantDe(Pere, Fils));
  EXPECT_EQ(Arbre.DernierOrdre(Pere), 3);
  const TypeRelationDossierProgressionElement E = LuParIdent<TXiRelationDossierProgressionElement>(Base, 6);
  EXPECT_EQ(E.NumeroDossierProgression, Fils);
  EXPECT_EQ(E.NumeroElementCDT, Travail);
  EXPECT_TRUE(E.EstPublic);
}

// A pupil's link to a homework item: 20 bytes (the ident, the pupil's and the item's idents, the
// date and time of completion) written into a new base file, read back byte for byte; an unknown
// pupil is a reading error.
TEST_F(RelationsCahierDeTexteStockees, LeLienDUnEleveAUnTravailFaitLAllerRetourParUnFichier) {
  const TBytes Octets = TOctetsBloc().C(CanariArticle).C(9).C(50).C(2).D(46003.75).Octets();
  // Four canary bytes, then three idents of 4 bytes and a date of 8: 12 + 8 = 20.
  ASSERT_EQ(Octets.size(), 4u + 20u);
  // The homework is itself a stored record of the file, listed before the link that refers to it;
  // the pupil is created as an article by the preparation step below.
  const std::vector<TArticleStocke> Articles = {
      {u"TRAVAILAFAIRE", TOctetsBloc().C(CanariArticle).C(2).D(46001).Chaine(u"Exercice 3").C(2).Chaine(u"").Octets()},
      {u"RELATIONTRAVAILAFAIREELEVE", Octets}};
  VerifierAllerRetourFichier(
      FDossier.Fichier("travaux.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        // The exit regime and the two logins are created before the pupil because his fields hold
        // their article numbers, which exist only after creation. The second login needs its own
        // genre to match the field that receives it.
        const Cardinal Regime = ArticleEssai<TXiRegimeSortie>(B, 60, [](TypeRegimeSortie& R) { R.Code = u"EXT"; });
        const Cardinal Login = ArticleEssai<TXiAuthentifiant>(B, 61);
        const Cardinal LoginENT =
            ArticleEssai<TXiAuthentifiant>(B, 62, [](TypeAuthentifiant& A) { A.GenreAuthentifiant = GAut_ENT; });
        ArticleEssai<TXiEleve>(B, 50, [&](TypeEleve& E) {
          E.ScolariteActive.NumeroRegimeSortie = Regime;
          E.NumeroAuthentifiant = Login;
          E.NumeroAuthentifiantENT = LoginENT;
        });
      },
      [](TBaseDorEssai& Relue) {
        const TypeRelationTravailAFaireEleve L = LuParIdent<TXiRelationTravailAFaireEleve>(Relue, 9);
        // The file is read into another base, so numbers are looked up again by ident; those
        // obtained while preparing the first base must not be reused.
        EXPECT_EQ(L.NumeroEleve, Relue.Xi().Table<TXiEleve>()->NumeroDeIdent(50));
        EXPECT_EQ(L.NumeroTravailAFaire, Relue.Xi().Table<TXiTravailAFaire>()->NumeroDeIdent(2));
        EXPECT_EQ(L.DateRealisation, 46003.75);
      });
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  // The homework is present, so the missing pupil 51 is the one reference that cannot be resolved.
  ArticleEssai<TXiTravailAFaire>(Base, 2);
  EXPECT_NE(Lire(Base, u"RELATIONTRAVAILAFAIREELEVE", TOctetsBloc().C(CanariArticle).C(9).C(51).C(2).D(0).Octets()),
            u"");
}

// A visa names nobody for the administration, else the person of its genre: a teacher's and a
// former teacher's visas are read and written back byte for byte, and one made in memory is
// written with its teacher's ident; a genre beyond the enumeration is refused ("Individu
// inexistant"), and an element of a genre beyond the homework likewise ("ElementCDT inexistant").
TEST_F(RelationsCahierDeTexteStockees, LesGenresDesPersonnesEtDesElements) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const Cardinal Cahier = ArticleEssai<TXiCahierDeTexte>(Base, 8);
  ArticleEssai<TXiDossierProgression>(Base, 31);
  const Cardinal Professeur = ArticleEssai<TXiProfesseur>(Base, 70);
  const Cardinal Ancien = ArticleEssai<TXiProfesseurHistorique>(Base, 71);
  const Cardinal Autre = ArticleEssai<TXiProfesseur>(Base, 72, [](TypeProfesseur& P) { P.Nom = u"Martin"; });
  // One builder serves both for the input bytes and for the expected output, so reading and
  // writing are held to the same field order. The entry is ident 8 in each visa, and must already
  // exist.
  const auto Visa = [](Cardinal AIdent, Byte AGenre, Cardinal AIndividu) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(8).Octet(AGenre).C(AIndividu).D(46002.5).Chaine(u"vu").Octets();
  };
  // Ident 99 belongs to no article, yet there is no error: for this genre the stored person is
  // ignored and the number becomes 0.
  EXPECT_EQ(Lire(Base, u"VISACAHIERDETEXTE", Visa(1, tGI_Administratif, 99)), u"");
  EXPECT_EQ(LuParIdent<TXiVisaCahierDeTexte>(Base, 1).NumeroIndividu, 0u);
  // Idents 70 and 71 are in different tables, so the genre byte decides where the person is looked
  // up, on reading as on writing.
  VerifierArticlesReecrits(Base, {{u"VISACAHIERDETEXTE", Visa(2, tGI_Professeur, 70)},
                                  {u"VISACAHIERDETEXTE", Visa(3, tGI_ProfesseurHistorique, 71)}});
  EXPECT_EQ(LuParIdent<TXiVisaCahierDeTexte>(Base, 2).NumeroIndividu, Professeur);
  EXPECT_EQ(LuParIdent<TXiVisaCahierDeTexte>(Base, 3).NumeroIndividu, Ancien);
  const Cardinal EnMemoire = ArticleEssai<TXiVisaCahierDeTexte>(Base, 4, [&](TypeVisaCahierDeTexte& V) {
    V.NumeroCahierDeTexte = Cahier;
    V.GenreIndividu = tGI_Professeur;
    V.NumeroIndividu = Autre;
    V.DateVisa = 46002.5;
    V.Commentaire = u"vu";
  });
  // Written a first time for the messages alone: a refusal then shows as a failed comparison with
  // its text instead of an exception ending the test. The second writing compares the bytes.
  EXPECT_EQ(MessagesEcriture(Base, u"VISACAHIERDETEXTE", EnMemoire), u"");
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"VISACAHIERDETEXTE"), EnMemoire), Visa(4, tGI_Professeur, 72));
  // Person 70 exists as a teacher and entry 8 exists too, so the genre one past the last is the
  // sole cause of the refusal.
  EXPECT_NE(Lire(Base, u"VISACAHIERDETEXTE", Visa(5, tGI_ProfesseurHistorique + 1, 70)).find(u"Individu inexistant"),
            String::npos);
  EXPECT_NE(Lire(Base, u"RELATIONDOSSIERPROGRESSIONELEMENT",
                 TOctetsBloc().C(CanariArticle).C(6).C(31).Octet(2).C(1).I(1).B(false).Octets())
                .find(u"ElementCDT inexistant"),
            String::npos);
  // The error does not discard the record: the article is still found by its ident, with its
  // element number at 0.
  EXPECT_EQ(LuParIdent<TXiRelationDossierProgressionElement>(Base, 6).NumeroElementCDT, 0u);
}

// This product's substitute courses below 11 keep their weeks on seven bytes: the eighth byte of
// the week set is 0 whatever the padding held.
TEST_F(RelationsCahierDeTexteStockees, LesAnciensSubstitutsGardentLeursSemaines) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {8, 0, 1, 0});
  ArticleEssai<TXiCours>(Base, 40);
  ArticleEssai<TXiCours>(Base, 41);
  const uint64_t Semaines = (uint64_t(1) << 1) | (uint64_t(1) << 52);
  TOctetsBloc O;
  // No canary in this version: the record starts directly with its ident.
  O.C(1).C(40).C(41);
  // Low byte first. Bit 1 makes byte 0 equal to 0x02, and bit 52 falls in byte 6 as 0x10, the last
  // of the seven bytes, so a reader that stopped short would lose it.
  for (int I = 0; I < 7; ++I) O.Octet(static_cast<Byte>(Semaines >> (8 * I)));
  // Nonzero on purpose for the check: if this byte were taken as part of the set, bits from 56
  // upward would appear and the comparison would fail.
  O.Octet(0xAB);
  EXPECT_EQ(Lire(Base, u"RELATIONCOURSSUBSTITUT", O.Octets()), u"");
  EXPECT_EQ(LuParIdent<TXiRelationCoursSubstitut>(Base, 1).Domaine.FValeur, Semaines);
}

// This product's older homework: no title, the text and kind of each layout, and the homework
// joined to the entry it named as one of its elements; a refused link is journalled and the
// homework kept.
TEST_F(RelationsCahierDeTexteStockees, LesAnciensTravauxRejoignentLeurEntree) {
  {
    // Each block publishes its own services, declared before the base so that they outlive it, and
    // counts only the links made within the block.
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    const Cardinal Cahier = ArticleEssai<TXiCahierDeTexte>(Base, 8);
    // Without canary, the fields fall at fixed offsets: ident at 0, four zero bytes, date at 8,
    // text at 16, kind at 272, three zero bytes, and the entry's ident at 276, for 280 bytes in
    // all.
    TOctetsBloc O;
    O.C(3).C(0).D(46000);
    ChaineCourteAnsi<255>(O, u"Leçon 4");
    O.Octet(1).Octet(0).Octet(0).Octet(0).C(8);
    EXPECT_EQ(Lire(Base, u"TRAVAILAFAIRE", O.Octets()), u"");
    const TypeTravailAFaire T = LuParIdent<TXiTravailAFaire>(Base, 3);
    EXPECT_EQ(T.Libelle, u"Leçon 4");
    EXPECT_EQ(T.GenreTAF, G1_AApprendre);
    EXPECT_EQ(T.Date, 46000);
    // The homework article does not carry its entry: the link is requested from the services, with
    // article numbers rather than the stored idents 8 and 3.
    ASSERT_EQ(Services->FElements.size(), 1u);
    EXPECT_EQ(Services->FElements[0].Cahier, Cahier);
    EXPECT_EQ(Services->FElements[0].Genre, tGECDT_TravailAFaire);
    EXPECT_EQ(Services->FElements[0].Element, Base.Xi().Table<TXiTravailAFaire>()->NumeroDeIdent(3));
  }
  {
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    ArticleEssai<TXiCahierDeTexte>(Base, 8);
    TOctetsBloc O;
    O.C(CanariArticle).C(3).D(46000);
    ChaineCourte<255>(O, u"Rédaction");
    // The kind is one byte and the entry's ident follows it at once, without the three filler
    // bytes of the previous layout.
    O.Octet(2).C(8);
    EXPECT_EQ(Lire(Base, u"TRAVAILAFAIRE", O.Octets()), u"");
    EXPECT_EQ(LuParIdent<TXiTravailAFaire>(Base, 3).Libelle, u"Rédaction");
    EXPECT_EQ(Services->FElements.size(), 1u);
  }
  {
    TJournauxEssaiPublies Journaux;
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    const Cardinal Refuse = ArticleEssai<TXiCahierDeTexte>(Base, 8);
    // The refusal is set by article number, not by ident 8.
    Services->FRefuserCahier = Refuse;
    EXPECT_EQ(Lire(Base, u"TRAVAILAFAIRE",
                   TOctetsBloc().C(CanariArticle).C(3).D(46000).Chaine(u"p. 12").C(2).C(8).Octets()),
              u"");
    const TypeTravailAFaire T = LuParIdent<TXiTravailAFaire>(Base, 3);
    EXPECT_EQ(T.Libelle, u"p. 12");
    // The record's last four bytes are the entry's ident 8, so nothing of them may end up in the
    // title, which has that place in the current layout.
    EXPECT_EQ(T.Titre, u"");
    EXPECT_TRUE(Services->FElements.empty());
    // Since reading returned no error, the journal is the only trace of the refused link, and it
    // must hold exactly one entry.
    ASSERT_EQ(Journaux->FEntrees.size(), 1u);
    EXPECT_NE(Journaux->FEntrees[0].find(u"exception ignorée"), String::npos);
  }
}

// This product's older attached documents: one naming a homework joins it; one without homework
// joins the entry's first lesson content, or a new one made with the lesson contents' defaults.
TEST_F(RelationsCahierDeTexteStockees, LesAnciensDocumentsJointsTrouventLeurElement) {
  TServicesEnseignementPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  ArticleEssai<TXiDocumentJoint>(Base, 60);
  ArticleEssai<TXiDocumentJoint>(Base, 61, [](TypeDocumentJoint& D) { D.LienExterne.LibellePublie = u"plan.pdf"; });
  const Cardinal SansContenu = ArticleEssai<TXiCahierDeTexte>(Base, 8);
  const Cardinal AvecContenu = ArticleEssai<TXiCahierDeTexte>(Base, 9);
  const Cardinal Travail = ArticleEssai<TXiTravailAFaire>(Base, 3);
  const Cardinal Contenu = ArticleEssai<TXiContenuDeCours>(Base, 20);
  // This relation gives entry 9 a lesson content, while entry 8 is left without any; that
  // difference separates reuse from creation below.
  ArticleEssai<TXiRelationCahierDeTexteElement>(Base, 50, [&](TypeRelationCahierDeTexteElement& R) {
    R.NumeroCahierDeTexte = AvecContenu;
    R.GenreElementCDT = tGECDT_ContenuDeCours;
    R.NumeroElementCDT = Contenu;
    R.Ordre = 1;
  });
  // The old record has no genre, so the element's kind is deduced from the homework ident: nonzero
  // means the homework, 0 means a lesson content of the entry.
  const auto Ancien = [](Cardinal AIdent, Cardinal ADocument, Cardinal ATravail, Cardinal ACahier) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(ADocument).C(ATravail).C(ACahier).Octets();
  };
  // The homework wins although the record also names entry 8, which has no content: none is
  // created for it here.
  EXPECT_EQ(Lire(Base, u"RELATIONDOCUMENTJOINTTAF", Ancien(1, 60, 3, 8)), u"");
  EXPECT_EQ(Lire(Base, u"RELATIONDOCUMENTJOINTTAF", Ancien(2, 60, 0, 9)), u"");
  EXPECT_EQ(Lire(Base, u"RELATIONDOCUMENTJOINTTAF", Ancien(3, 61, 0, 8)), u"");
  const TypeRelationDocumentJointTAF AuTravail = LuParIdent<TXiRelationDocumentJointTAF>(Base, 1);
  EXPECT_EQ(AuTravail.GenreElementCDT, tGECDT_TravailAFaire);
  EXPECT_EQ(AuTravail.NumeroElementCDT, Travail);
  const TypeRelationDocumentJointTAF AuContenu = LuParIdent<TXiRelationDocumentJointTAF>(Base, 2);
  EXPECT_EQ(AuContenu.GenreElementCDT, tGECDT_ContenuDeCours);
  EXPECT_EQ(AuContenu.NumeroElementCDT, Contenu);
  // One creation for three records: only the third had neither a homework nor an entry with
  // content. Its title stays empty although the document has a published label.
  ASSERT_EQ(Services->FContenus.size(), 1u);
  EXPECT_EQ(Services->FContenus[0].Cahier, SansContenu);
  EXPECT_EQ(Services->FContenus[0].Titre, u"");
  EXPECT_EQ(LuParIdent<TXiRelationDocumentJointTAF>(Base, 3).NumeroElementCDT, 1u);  // the created content
}

}  // namespace
}  // namespace test
}  // namespace qv
