// The teachers' attached documents' stored layouts: the layout each base gets, the documents of
// a product base below 11 given their external file (and one whose label climbs out of the
// documents' folder left without), the current record read and written back, its errors.
#include <filesystem>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_DocumentJoint.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

// Feeds hand-built bytes to the stored table "DOCUMENTJOINT" and checks what reaches the tables in
// memory. Charger sets up a base of a chosen product and version with one teacher, then Lire runs
// the stored table's read loop over the bytes and hands back the error, if there is one. The tests
// find the records by ident and compare their links with FProfesseur, which Charger fills. Charger
// therefore has to run before Lire, so that the teacher exists when the documents refer to ident
// 8.
class DocumentsJointsStockes : public StoreTest {
 protected:
  // The using-declaration makes the protected step nameable from the tests. The pointer
  // &TNetXiLecture::EcrireArticle keeps the type of a TNetXi member, so it applies to the real
  // stored table without a cast.
  struct TNetXiLecture : TNetXi {
    using TNetXi::EcrireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // A base of that kind and version holding the teacher of ident 8, its documents' files (genre
  // 1) under the test's folder.
  void Charger(TBaseDorEssai& ABase, TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion) {
    // The folder of genre 1 is given before the load, and the path of the converted files is
    // relative to it.
    ConfigurerGenresFichiersExternes(ABase, {{1, FDossier.Chemin() / "documents"}});
    ABase.Charger(AProduit, AVersion);
    TypeProfesseur Professeur{};
    Professeur.Ident = 8;
    FProfesseur = ABase.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(Professeur);
  }
  // An empty reference means no error. A missing table returns the same thing, but EXPECT_TRUE has
  // already failed the test by then; ASSERT_TRUE can't be used in a function that returns a value.
  static TRef<IErreur> Lire(TBaseDorEssai& ABase, const TBytes& AOctets, Integer ANombre = 1) {
    TNetXi* Stockee = ABase.Net().TrouverNetXi(u"DOCUMENTJOINT");
    EXPECT_TRUE(Stockee);
    TRef<IErreur> Erreur;
    if (!Stockee) return Erreur;
    const auto Lecteur = essai::Lecteur(AOctets);
    // The bytes carry no record count, so the read loop has to be told it beforehand.
    Stockee->SetNombreArticlesLus(ANombre);
    Stockee->DeserialiserContenu(Lecteur.get(), Erreur);
    return Erreur;
  }
  // The teacher's number in the memory table, not its ident 8: stored documents refer to idents,
  // loaded ones to numbers.
  Cardinal FProfesseur = 0;
};

// A document of a product base below 11, as its aligned raw block.
void DocumentAvant11(TOctetsBloc& O, Cardinal AIdent, TypeNatureLienExterne ANature, const std::string& ALibelle,
                     const std::string& AAdresse, Cardinal AProfesseur, Int64 ATaille, const std::string& AChecksum) {
  // Writes a length byte, then N bytes padded with zeros: "Plan" in 255 gives 4, four letters and
  // 251 zeros. ATexte must not be longer than N, or the length would announce more than was
  // written.
  auto Ansi = [&O](const std::string& ATexte, size_t N) {
    O.Octet(static_cast<Byte>(ATexte.size()));
    for (size_t I = 0; I < N; ++I) O.Octet(I < ATexte.size() ? static_cast<Byte>(ATexte[I]) : 0);
  };
  O.C(AIdent).Octet(ANature);
  Ansi(ALibelle, 255);
  Ansi(AAdresse, 255);
  // The fields so far take 4 + 1 + 256 + 256 = 517 bytes. Three zeros bring the teacher to offset
  // 520, and the two Cardinals end at 528, a multiple of 8 as the double and the Int64 need.
  O.Octet(0).Octet(0).Octet(0).C(AProfesseur).C(0).D(45000.5).I64(ATaille);
  Ansi(AChecksum, 32);
  // The checksum ends at 577; seven bytes round the record up to 584, so the next one starts
  // aligned too.
  for (int I = 0; I < 7; ++I) O.Octet(0);
}

TEST_F(DocumentsJointsStockes, LExtensionSuitLeDernierPointApresLeDernierSeparateur) {
  // A dot counts when no separator follows it, and the colon is a separator as well: "a:b.c:d" has
  // none after its last colon, while "D:notes." keeps its lone dot.
  const std::pair<const char16_t*, const char16_t*> Cas[] = {
      {u"C:\\cours\\plan.pdf", u".pdf"}, {u"C:\\v1.2\\plan", u""}, {u"a:b.c:d", u""},
      {u"plan.tar.gz", u".gz"},          {u"", u""},               {u"D:notes.", u"."},
  };
  for (const auto& [Adresse, Extension] : Cas) EXPECT_EQ(ExtensionAdressePhysique(Adresse), Extension) << StringVersUtf8(Adresse);
}

TEST_F(DocumentsJointsStockes, ChaqueBaseChoisitSonLayout) {
  EXPECT_EQ(InfoType<TypeNetDocumentJoint>()->FTailleStockee, 22);
  EXPECT_EQ(InfoType<TypeNetLienExterne>()->FTailleStockee, 14);
  EXPECT_EQ(InfoType<TypeNetDocumentJointVLTAvant12_0_0>()->FTailleStockee, 1037);
  // This layout is read as a raw block, padding included, so its size in memory is what must match
  // the bytes.
  EXPECT_EQ(sizeof(TypeNetDocumentJointVLTAvant11_0_0), 584u);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;
  };
  // For PQV_VELTRAC the one-number versions 11 and 12 are enough to change layout, unlike 20 for
  // PQV_KRT. An empty layout stands for a base without the table.
  const TCas Cas[] = {
      {PQV_DORVAN, {19}, u""},
      {PQV_KRT, {19}, u""},
      {PQV_KRT, {20}, u""},  // 20 comes before 20.0.0.0
      {PQV_KRT, {20, 0, 0, 0}, u"TNetDocumentJoint"},
      {PQV_VELTRAC, {10, 9}, u"TNetDocumentJointVLTAvant11_0_0"},
      {PQV_VELTRAC, {11}, u"TNetDocumentJointVLTAvant12_0_0"},
      {PQV_VELTRAC, {12}, u"TNetDocumentJoint"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    TNetXi* Table = Base.Net().TrouverNetXi(u"DOCUMENTJOINT");
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout))
        << static_cast<int>(C.Produit) << " " << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u"."));
  }
}

TEST_F(DocumentsJointsStockes, LesFichiersDUneBaseAvant11ReçoiventLeurFichierExterneDansLeDossierDuProfesseur) {
  // Declared before the base, so it is destroyed after it. It keeps the external files asked for,
  // which are counted at the end.
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {10});
  TOctetsBloc O;
  DocumentAvant11(O, 1, DJ_URL, "Site", "https://ecole.fr/a.html", 8, 0, "");
  DocumentAvant11(O, 2, DJ_Fichier, "Plan", "C:\\cours\\plan.pdf", 8, 1234, "0123456789abcdef0123456789abcdef");
  DocumentAvant11(O, 3, DJ_Fichier, "..\\..\\hors", "C:\\x\\y.txt", 8, 5, "");
  ASSERT_EQ(O.Octets().size(), 3 * 584u);
  ASSERT_FALSE(Lire(Base, O.Octets(), 3));
  const TXiDocumentJoint& Documents = *Base.Xi().Table<TXiDocumentJoint>();
  TXiFichierExterne& Fichiers = *Base.Xi().Table<TXiFichierExterne>();
  auto Document = [&](Cardinal AIdent) { return Documents.Lire(Documents.NumeroDeIdent(AIdent)); };

  EXPECT_EQ(Document(1).LienExterne.LibellePublie, u"Site");
  // 0 means no external file. The label stays "Site": a link of this kind gets no extension,
  // although its address ends in ".html".
  EXPECT_EQ(Document(1).LienExterne.NumeroFichierExterne, 0u);

  const TypeDocumentJoint Plan = Document(2);
  EXPECT_EQ(Plan.NumeroProfesseur, FProfesseur);
  // The extension comes from the address: "Plan" and "C:\cours\plan.pdf" give "Plan.pdf".
  EXPECT_EQ(Plan.LienExterne.LibellePublie, u"Plan.pdf");
  ASSERT_NE(Plan.LienExterne.NumeroFichierExterne, 0u);
  const TypeFichierExterne Fichier = Fichiers.Lire(Plan.LienExterne.NumeroFichierExterne);
  EXPECT_EQ(Fichier.Genre, 1u);
  // The folder is the teacher's ident, followed by the completed label.
  EXPECT_EQ(Fichier.CheminRelatif, u"8\\Plan.pdf");
  EXPECT_EQ(Fichier.Taille, 1234);
  EXPECT_EQ(Fichier.Checksum, u"0123456789abcdef0123456789abcdef");

  // Climbing out of the documents' folder: loaded as read, no external file asked for.
  EXPECT_EQ(Document(3).LienExterne.LibellePublie, u"..\\..\\hors");
  EXPECT_EQ(Document(3).LienExterne.NumeroFichierExterne, 0u);
  // Just the second document led to a request, out of three read.
  EXPECT_EQ(Services->FFichiersExternes.size(), 1u);
  EXPECT_EQ(Fichiers.NombreArticles(), 1);
}

TEST_F(DocumentsJointsStockes, LeDocumentCourantSeRelitEtSEcritAlIdentiqueEtSesErreursSontCelleDeSonArticle) {
  TBaseDorEssai Base;
  Charger(Base, PQV_DORVAN, {21});
  // Created before the read, so that the document's reference to ident 30 finds its record.
  TypeFichierExterne F{};
  F.Ident = 30;
  F.Genre = 1;
  F.CheminRelatif = u"8\\Plan.pdf";
  Base.Xi().Table<TXiFichierExterne>()->CreerArticleSansControle(F);
  TOctetsBloc O;
  // In order: the marker, the ident, the teacher's ident, the kind as a 16-bit word, the label,
  // the address and the external file's ident.
  O.C(CanariArticle).C(4).C(8).W(DJ_Fichier).Chaine(u"Plan.pdf").Chaine(u"C:\\plan.pdf").C(30);
  ASSERT_FALSE(Lire(Base, O.Octets()));
  const Cardinal N = Base.Xi().Table<TXiDocumentJoint>()->NumeroDeIdent(4);
  ASSERT_NE(N, 0u);
  TNetXi* Stockee = Base.Net().TrouverNetXi(u"DOCUMENTJOINT");
  auto Ecrivain = essai::Ecrivain();
  TRef<IErreur> Erreur;
  (Stockee->*&TNetXiLecture::EcrireArticle)(Ecrivain.get(), N, Erreur);
  EXPECT_FALSE(Erreur);
  // Equal bytes also show that the numbers held in memory went back out as the idents 8 and 30.
  EXPECT_EQ(essai::Ecrits(*Ecrivain), O.Octets());

  // No teacher (required), then a kind outside the enumeration: each an error of its record.
  TOctetsBloc SansProfesseur;
  SansProfesseur.C(CanariArticle).C(5).C(0).W(DJ_URL).Chaine(u"Lien").Chaine(u"").C(0);
  const TRef<IErreur> E1 = Lire(Base, SansProfesseur.Octets());
  ASSERT_TRUE(E1);
  EXPECT_NE(MessagesErreur(E1.get()).find(u"TXiProfesseur"), String::npos);
  TOctetsBloc NatureInconnue;
  // 300 would not fit in a byte; the 16-bit field lets it reach the check of the enumeration.
  NatureInconnue.C(CanariArticle).C(6).C(8).W(300).Chaine(u"Autre").Chaine(u"").C(0);
  const TRef<IErreur> E2 = Lire(Base, NatureInconnue.Octets());
  ASSERT_TRUE(E2);
  EXPECT_NE(MessagesErreur(E2.get()).find(u"TypeNatureLienExterne"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
