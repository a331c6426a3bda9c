/*
 * Runs the XML helper against real files in a temporary folder: loading, validating against a
 * schema, turning file names into URLs, counting nodes and editing them. The operations report
 * failure through a returned error reference that is null on success, so EXPECT_FALSE on a call
 * means it succeeded. The fixture gives each test its own folder and tracer, and the trace text
 * shows which path the helper took. A witness server on the loopback proves that refused documents
 * and schemas caused no network connection.
 */
#include "imports/engine/UtilitaireXML.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "core/base/Unicode.h"
#include "core/systeme/Trace.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using essai::T;

// A listening socket on the loopback that no one should ever reach.
class TServeurTemoin {
 public:
  TServeurTemoin() {
    // Non-blocking matters for AEteContacte: with no connection waiting, accept must return -1 at
    // once instead of hanging the test.
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so parallel runs don't collide; getsockname below
    // reads back the one chosen.
    A.sin_port = 0;
    EXPECT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
    EXPECT_EQ(::listen(FSocket, 8), 0);
    socklen_t L = sizeof A;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&A), &L);
    FPort = ntohs(A.sin_port);
  }
  ~TServeurTemoin() { ::close(FSocket); }
  std::string Url(const std::string& AChemin) const { return "http://127.0.0.1:" + std::to_string(FPort) + "/" + AChemin; }
  // Whether a connection is waiting (nothing is ever read from it).
  bool AEteContacte() const {
    // The system completes the handshake for a listening socket by itself, so a client that
    // connected earlier is still queued here and is found after the fact. Accepting takes it off
    // the queue: a second call reports only a further connection.
    const int C = ::accept(FSocket, nullptr, nullptr);
    if (C < 0) return false;
    ::close(C);
    return true;
  }

 private:
  int FSocket = -1;
  unsigned short FPort = 0;
};

// It has no target namespace, and age must be an integer, so a text such as "trois" breaks it
// while the structure stays right.
const char* const CSchemaPersonne = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="personne">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="nom" type="xs:string"/>
        <xs:element name="age" type="xs:integer"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

class UtilitaireXMLTest : public ::testing::Test {
 protected:
  // Writes the file in the test's temporary folder and returns its path in the form the helper
  // takes. Calling FDossier.Texte alone gives the path of a file that was not created.
  String Ecrire(const std::string& ANom, const std::string& AContenu) {
    FDossier.Ecrire(ANom, AContenu);
    return FDossier.Texte(ANom);
  }
  TDocumentXml Document(const std::string& ATexte) { return TDocumentXml::Analyser(ATexte); }
  // The text accumulates over all calls that were given FTraceur; a test that checks for the
  // absence of a message has to clear the tracer first.
  String Trace() { return essai::TexteTrace(FTraceur); }

  DossierTemporaire FDossier;
  TCustomTraceur FTraceur;
};

TEST_F(UtilitaireXMLTest, ChargerUnFichierAbsentLaisseLeDocumentTelQuel) {
  // The root name AVANT serves as a marker: finding it again after the call shows that a failed
  // load did not touch the caller's document.
  TDocumentXml Doc(u"AVANT");
  const String Nom = FDossier.Texte("absent.xml");
  TRef<IErreurStatut> E = TUtilitaireXML::ChargerXML(Nom, Doc, &FTraceur);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
  const String Attendu = u"Le fichier " + Nom + u" n'existe pas ou ne se trouve pas dans ce répertoire.";
  EXPECT_EQ(T(E->GetMessage()), T(Attendu));
  EXPECT_NE(Trace().find(Attendu), String::npos);
  EXPECT_EQ(T(Doc.Racine().Nom()), "AVANT");
}

TEST_F(UtilitaireXMLTest, ChargerUnFichierMalFormeDonneLaRaisonEtLaLigne) {
  TDocumentXml Doc(u"AVANT");
  const String Nom = Ecrire("casse.xml", "<?xml version=\"1.0\"?>\n<a>\n  <b></c>\n</a>\n");
  TRef<IErreurStatut> E = TUtilitaireXML::ChargerXML(Nom, Doc, &FTraceur);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
  const std::string M = T(E->GetMessage());
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(M.rfind("Erreur lors du chargement du fichier : ", 0), 0u) << M;
  EXPECT_NE(M.find(" à la ligne 3"), std::string::npos) << M;
  EXPECT_NE(T(Trace()).find("ErreurStatut ligne 3"), std::string::npos);
  EXPECT_NE(T(Trace()).find("Raison "), std::string::npos);
  EXPECT_EQ(T(Doc.Racine().Nom()), "AVANT");
  // A well-formed file replaces the document.
  EXPECT_FALSE(TUtilitaireXML::ChargerXML(Ecrire("bon.xml", "<IMPORT><x/></IMPORT>"), Doc, nullptr));
  EXPECT_EQ(T(Doc.Racine().Nom()), "IMPORT");
}

TEST_F(UtilitaireXMLTest, UnDocumentAvecEntiteExterneEstRefuseSansRienDemanderAuReseau) {
  TServeurTemoin Serveur;
  TDocumentXml Doc(u"AVANT");
  // The entity points at the witness server and &e; uses it, so a parser that resolved external
  // entities would have to connect.
  const String Nom = Ecrire("entite.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"" +
                                              Serveur.Url("e.txt") + "\">]>\n<r>&e;</r>\n");
  TRef<IErreurStatut> E = TUtilitaireXML::ChargerXML(Nom, Doc, nullptr);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
  // The message blames the DOCTYPE itself, which shows that the refusal comes from the declaration
  // and not from a failed fetch.
  EXPECT_NE(T(E->GetMessage()).find("DOCTYPE"), std::string::npos) << T(E->GetMessage());
  EXPECT_EQ(T(Doc.Racine().Nom()), "AVANT");
  EXPECT_FALSE(Serveur.AEteContacte());
}

TEST_F(UtilitaireXMLTest, ValiderContreUnSchemaAbsentNommeLeSchema) {
  const TDocumentXml Doc = Document("<personne><nom>A</nom><age>3</age></personne>");
  const String Schema = FDossier.Texte("absent.xsd");
  TRef<IErreurStatut> E = TUtilitaireXML::ValiderXML(Doc, Schema, &FTraceur);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
  EXPECT_EQ(T(E->GetMessage()), T(u"Le fichier " + Schema + u" n'existe pas ou ne se trouve pas dans ce répertoire."));
}

TEST_F(UtilitaireXMLTest, ValiderUnDocumentConformeOuNonSansLeChanger) {
  const String Schema = Ecrire("personne.xsd", CSchemaPersonne);
  const TDocumentXml Bon = Document("<personne><nom>A</nom><age>3</age></personne>");
  // Serialized before validating, to be compared afterwards: validation must leave the caller's
  // document unchanged byte for byte.
  const std::string Avant = Bon.VersOctets(false);
  EXPECT_FALSE(TUtilitaireXML::ValiderXML(Bon, Schema, &FTraceur));
  EXPECT_EQ(Bon.VersOctets(false), Avant);
  // For a schema without target namespace the trace gives the plain path; the namespace test below
  // expects the URL form instead.
  EXPECT_NE(Trace().find(u"Validé par le schéma : " + Schema), String::npos);

  // The lines are those of the document's text, its declaration first.
  const TDocumentXml Mauvais = Document("<?xml version=\"1.0\"?>\n<personne>\n<nom>A</nom>\n<age>trois</age>\n</personne>");
  TRef<IErreurStatut> E = TUtilitaireXML::ValiderXML(Mauvais, Schema, &FTraceur);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
  const std::string M = T(E->GetMessage());
  EXPECT_EQ(M.rfind("Le fichier n'est pas valide : ", 0), 0u) << M;
  EXPECT_NE(M.find("trois"), std::string::npos) << M;
  EXPECT_NE(M.find(" à la ligne 4"), std::string::npos) << M;
  EXPECT_NE(T(Trace()).find("Erreur ligne 4"), std::string::npos);
}

TEST_F(UtilitaireXMLTest, UnSchemaAvecEspaceDeNomsEstReferenceParSonUrlSaufSIlLEstDeja) {
  // Elements are qualified here, so a document without namespace can match only once the target
  // namespace has been applied to it.
  const String Schema = Ecrire("espace.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
    targetNamespace="urn:quorvale:essai" elementFormDefault="qualified">
  <xs:element name="liste"><xs:complexType><xs:sequence>
    <xs:element name="item" type="xs:string" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)");
  // Without a reference: the copy takes the target namespace as its default one.
  const TDocumentXml SansEspace = Document("<liste><item>a</item><item>b</item></liste>");
  EXPECT_FALSE(TUtilitaireXML::ValiderXML(SansEspace, Schema, &FTraceur));
  EXPECT_NE(Trace().find(u"Validé par le schéma : " + TUtilitaireXML::Fichier2Url(Schema)), String::npos) << T(Trace());
  // The namespace went to the copy used for validation; the caller's root must still have none.
  EXPECT_EQ(SansEspace.Racine().EspaceDeNomsUri(), u"");

  // Already referenced by its file name: nothing is added.
  FTraceur.Effacer();
  // The schemaLocation pair holds the target namespace and then the plain path of the schema,
  // exactly as passed to ValiderXML, which is how the reference is recognized.
  const TDocumentXml Reference = Document(
      "<liste xmlns=\"urn:quorvale:essai\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
      " xsi:schemaLocation=\"urn:quorvale:essai " + T(Schema) + "\"><item>a</item></liste>");
  EXPECT_FALSE(TUtilitaireXML::ValiderXML(Reference, Schema, &FTraceur));
  EXPECT_NE(Trace().find(u"Validé par le schéma : " + Schema), String::npos) << T(Trace());
  EXPECT_EQ(Trace().find(u"file://"), String::npos) << T(Trace());
}

TEST_F(UtilitaireXMLTest, UnSchemaInclutDesFichiersLocaux) {
  Ecrire("types/age.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="TAge"><xs:restriction base="xs:integer"><xs:maxInclusive value="120"/></xs:restriction></xs:simpleType>
</xs:schema>)");
  // The include path is relative and leads to a subfolder, so it has to be resolved from the
  // location of the including schema.
  const String Schema = Ecrire("inclus.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:include schemaLocation="types/age.xsd"/>
  <xs:element name="age" type="TAge"/>
</xs:schema>)");
  EXPECT_FALSE(TUtilitaireXML::ValiderXML(Document("<age>40</age>"), Schema, nullptr));
  // 400 is a valid integer but exceeds the maximum of 120, which only the included file sets. The
  // failure therefore proves that TAge was really loaded, which the success with 40 alone would
  // show less directly.
  TRef<IErreurStatut> E = TUtilitaireXML::ValiderXML(Document("<age>400</age>"), Schema, nullptr);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
}

// Every way a schema could reach outside the local files is refused before anything is fetched.
TEST_F(UtilitaireXMLTest, UnSchemaQuiAtteintLeReseauOuDeclareUneEntiteEstRefuse) {
  // One server serves all cases. It is questioned once, after the loop, so a connection made by
  // any of them fails the test.
  TServeurTemoin Serveur;
  struct TCas {
    const char* Nom;
    std::string Schema;
    const char* Attendu;  // in the message
  };
  // Opening tag shared by the cases that need no extra namespace prefix; each case closes the
  // element itself.
  const std::string Entete = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">";
  const TCas Cas[] = {
      {"import distant",
       "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:d=\"urn:d\"><xs:import namespace=\"urn:d\" schemaLocation=\"" +
           Serveur.Url("d.xsd") + "\"/><xs:element name=\"age\" type=\"xs:integer\"/></xs:schema>",
       "n'est pas un fichier local"},
      {"inclusion distante",
       Entete + "<xs:include schemaLocation=\"" + Serveur.Url("i.xsd") + "\"/><xs:element name=\"age\" type=\"xs:integer\"/></xs:schema>",
       "n'est pas un fichier local"},
      {"ftp", Entete + "<xs:include schemaLocation=\"ftp://127.0.0.1/i.xsd\"/><xs:element name=\"age\" type=\"xs:integer\"/></xs:schema>",
       "n'est pas un fichier local"},
      {"entite externe",
       "<!DOCTYPE xs:schema [<!ENTITY e SYSTEM \"" + Serveur.Url("e.txt") + "\">]>" + Entete +
           "<xs:annotation><xs:documentation>&e;</xs:documentation></xs:annotation>"
           "<xs:element name=\"age\" type=\"xs:integer\"/></xs:schema>",
       "DOCTYPE"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const String Schema = Ecrire(std::string(C.Nom) + ".xsd", C.Schema);
    // Cleared for each case, otherwise the message left by the previous schema would satisfy the
    // trace check below.
    FTraceur.Effacer();
    TRef<IErreurStatut> E = TUtilitaireXML::ValiderXML(Document("<age>4</age>"), Schema, &FTraceur);
    ASSERT_TRUE(E);
    EXPECT_EQ(E->Statut(), 132);
    EXPECT_NE(T(E->GetMessage()).find(C.Attendu), std::string::npos) << T(E->GetMessage());
    EXPECT_NE(Trace().find(u"Le schéma n'a pas pu étre ajouté"), String::npos);
  }
  EXPECT_FALSE(Serveur.AEteContacte());
}

TEST_F(UtilitaireXMLTest, UnSchemaQuiNEstPasUnSchemaDonneLeCode68) {
  // Well-formed XML without a DOCTYPE or remote reference, so it gets past those refusals and
  // fails only when added as a schema. That gives status 68, where the refusals above give 132.
  const String Schema = Ecrire("faux.xsd", "<pas-un-schema/>");
  TRef<IErreurStatut> E = TUtilitaireXML::ValiderXML(Document("<age>4</age>"), Schema, nullptr);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 68);
  EXPECT_EQ(T(E->GetMessage()).rfind("Statut dans l'ajout du schema : ", 0), 0u);
}

TEST(UtilitaireXML, Fichier2Url) {
  // Non-ASCII characters are escaped as their UTF-8 bytes (é becomes %C3%A9) and a space becomes
  // %20. The dot before the file's extension is kept, but a dot in a folder name becomes %2E, even
  // when the file itself has no extension, as in v1.2/schema.
  const std::pair<const char16_t*, const char16_t*> Cas[] = {
      {u"C:\\Dossier\\Schéma.xsd", u"file:///C:/Dossier/Sch%C3%A9ma.xsd"},
      {u"C:\\Dossier\\Schema", u"file:///C:/Dossier/Schema"},
      {u"C:\\Mes documents\\a.xsd", u"file:///C:/Mes%20documents/a.xsd"},
      {u"/srv/formats/import.xsd", u"file:///srv/formats/import.xsd"},
      {u"/srv/a.xsd/b.xsd", u"file:///srv/a%2Exsd/b.xsd"},
      {u"/srv/v1.2/schema", u"file:///srv/v1%2E2/schema"},
  };
  for (const auto& [Nom, Url] : Cas) EXPECT_EQ(T(TUtilitaireXML::Fichier2Url(Nom)), T(Url)) << T(Nom);
}

TEST(UtilitaireXML, GetNombreTotalNoeudFils) {
  // Attributes and child nodes count at every depth, the starting node itself does not. Text that
  // is an element's sole content is left out: the first row counts x and y only. Text beside an
  // element counts: the last row has b and "fin", then c and d, then the attribute k, making 5.
  const struct {
    const char* Xml;
    Integer Attendu;
  } Cas[] = {
      {"<a x=\"1\" y=\"2\">texte</a>", 2},
      {"<a><b>1</b><c>2</c></a>", 2},
      {"<a>\n  <b>1</b>\n  <c>2</c>\n</a>", 2},  // the layout is not counted
      {"<a><b><c/><d k=\"v\"/></b>fin</a>", 2 + 2 + 1},
  };
  for (const auto& C : Cas) {
    const TDocumentXml Doc = TDocumentXml::Analyser(C.Xml);
    Integer N = 0;
    EXPECT_FALSE(TUtilitaireXML::GetNombreTotalNoeudFils(Doc.Racine(), N));
    EXPECT_EQ(N, C.Attendu) << C.Xml;
  }
  // Added to, not reset.
  Integer N = 10;
  TUtilitaireXML::GetNombreTotalNoeudFils(TDocumentXml::Analyser("<a><b/></a>").Racine(), N);
  // The 10 already in N plus the single child b.
  EXPECT_EQ(N, 11);
}

TEST(UtilitaireXML, OperationsSurLesNoeuds) {
  TDocumentXml Doc(u"x");
  // The document starts with root x; the call replaces it and returns the new root, which the
  // following steps extend.
  TNoeudXml Racine = TUtilitaireXML::InitialiserEnteteFichierExport(Doc, u"IMPORT", u"1.0", u"UTF-8", true);
  EXPECT_EQ(T(Doc.Racine().Nom()), "IMPORT");
  EXPECT_EQ(Doc.VersOctets(false).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u);

  TNoeudXml Fils;
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNode(Racine, u"Table", Fils));
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(Fils, u"nom", u"Élèves"));
  // The value is passed unescaped; the "<" has to be escaped only when the document is written, as
  // checked further down.
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(Fils, u"Colonne", u"a < b"));
  EXPECT_EQ(T(TUtilitaireXML::GetXMLAttributValue(Fils, u"nom")), "Élèves");
  EXPECT_EQ(T(TUtilitaireXML::GetXMLAttributValue(Fils, u"absent")), "");

  // Starts as a valid node on purpose, so that finding it null after the call proves that a
  // failure clears the output parameter.
  TNoeudXml Refus = Fils;
  // An XML name may neither start with a digit nor contain a space.
  TRef<IErreurStatut> E = TUtilitaireXML::AjouterXMLNode(Racine, u"1 mauvais", Refus);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 68);
  EXPECT_EQ(T(E->GetMessage()), "L'ajout du noeud 1 mauvais à échoué");
  EXPECT_TRUE(Refus.EstNul());
  E = TUtilitaireXML::AjouterXMLNodeAttribut(Fils, u"a b", u"v");
  ASSERT_TRUE(E);
  EXPECT_EQ(T(E->GetMessage()), "L'ajout de l'attribut a b à échoué");
  // The character U+0001 is not allowed in XML 1.0, so here the name is valid and the content is
  // what gets refused.
  E = TUtilitaireXML::AjouterXMLNodeElement(Fils, u"Valeur", u"\x01");
  ASSERT_TRUE(E);
  EXPECT_EQ(T(E->GetMessage()), "L'ajout de l'element Valeur à échoué");

  const std::string AvantSuppression = Doc.VersOctets(false);
  EXPECT_NE(AvantSuppression.find("<Colonne>a &lt; b</Colonne>"), std::string::npos) << AvantSuppression;
  // The refused element must not remain in the tree, not even empty, although its name was
  // acceptable.
  EXPECT_EQ(AvantSuppression.find("Valeur"), std::string::npos) << AvantSuppression;
  EXPECT_FALSE(TUtilitaireXML::SupprimerNode(Fils));
  // Removal also nulls the caller's node, so Fils can't be used afterwards to reach the detached
  // element.
  EXPECT_TRUE(Fils.EstNul());
  EXPECT_EQ(Doc.VersOctets(false).find("Table"), std::string::npos);
  E = TUtilitaireXML::SupprimerNode(Racine);  // the document element has no parent to leave
  ASSERT_TRUE(E);
  EXPECT_EQ(T(E->GetMessage()), "La suppression de l'element IMPORT à échoué");
}

}  // namespace
}  // namespace qv
