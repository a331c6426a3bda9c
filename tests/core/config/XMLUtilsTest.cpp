/*
 * Exercises the XML helpers from reading and writing single nodes up to layout-keeping edits and
 * stream blocks, mostly by comparing exact serialised text. Each test builds its own documents, so
 * no state passes from one to the next. Nodes act as handles on their document: a change made
 * through a node shows when the document is written. Because whole strings are compared, a change
 * in escaping, tabs or line breaks fails a test even when the XML means the same.
 */
#include "core/config/XMLUtils.h"

#include <gtest/gtest.h>

#include "core/config/FormateurXml.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

TEST(XMLUtils, LecturesParXPath) {
  const TDocumentXml D = TDocumentXml::Analyser("<r><b>TRUE</b><u>1</u><v></v><n>12abc</n><e>-42</e></r>");
  const TNoeudXml R = D.Racine();
  struct Cas {
    const char16_t* Chemin;
    bool Defaut;
    bool Attendu;
  };
  // For b and u the default is the opposite of the expected value, so returning the default unread
  // would fail: "TRUE" must give true over a default of false, whatever its case. An absent node
  // and an empty one both fall back to the default.
  for (const Cas& C : {Cas{u"b", false, true}, Cas{u"u", true, false}, Cas{u"absent", true, true},
                       Cas{u"v", true, true}})
    EXPECT_EQ(LireBooleenNoeud(R, C.Chemin, C.Defaut), C.Attendu) << StringVersUtf8(C.Chemin);
  // The whole text has to be a number: "12abc" gives the default 7, not a partial 12.
  EXPECT_EQ(LireEntierNoeud(R, u"n", 7), 7);
  EXPECT_EQ(LireEntierNoeud(R, u"e", 7), -42);
  EXPECT_EQ(LireEntierNoeud(R, u"absent", 7), 7);
  // For text, unlike booleans, an empty node counts as present: v gives an empty string and the
  // default serves only when the node is absent.
  EXPECT_EQ(LireTexteNoeud(R, u"v", u"def"), u"");
  EXPECT_EQ(LireTexteNoeud(R, u"absent", u"def"), u"def");
  EXPECT_EQ(LireValeurNoeud(R, u"b"), u"");  // an element has no node value
  EXPECT_EQ(LireValeurNoeud(R, u"b/text()"), u"TRUE");
  EXPECT_TRUE(ExisteNoeud(R, u"u"));
  EXPECT_FALSE(ExisteNoeud(R, u"x["));  // not XPath: nothing
}

TEST(XMLUtils, EcrituresSimples) {
  TDocumentXml D(u"r");
  TNoeudXml R = D.Racine();
  AjouterNoeudBooleen(R, u"b", true);
  AjouterNoeudEntier(R, u"e", -3);
  TNoeudXml V = AjouterNoeud(R, u"v", u"");
  EcrireAttribut(V, u"a", String(u"x<"));
  EcrireAttribut(V, u"z", String(u"1"));
  // A null value removes the attribute, so the z written just before is missing from the expected
  // text.
  EcrireAttribut(V, u"z", std::nullopt);
  EXPECT_EQ(R.VersOctets(), "<r><b>true</b><e>-3</e><v a=\"x&lt;\"/></r>");
}

// A namespace declaration's value written back by the program reads back the same, through
// each way a document is written: read, written, read again and written again gives the same
// text, and the element is still in its namespace.
TEST(Xml, EspacesDeNomsRelusALIdentique) {
  const struct {
    const char* Valeur;       // as written in the source
    // The XPath check below puts this value between apostrophes, so a value containing one, as in
    // the third case, cannot be checked that way.
    const char16_t* Espace;   // the namespace it names, "" to skip that check
  } Cas[] = {
      {"&lt;x&gt;", u"<x>"},
      {"&quot;", u"\""},
      {"'&quot;", u""},
      {"a&#9;b&#10;c&#13;d", u"a\tb\nc\rd"},
      {"urn:a&amp;b", u""},
      {"urn:simple", u"urn:simple"},
  };
  using TEcriture = std::string (*)(const TDocumentXml&);
  const TEcriture Ecritures[] = {
      [](const TDocumentXml& D) { return D.VersOctets(true); },
      [](const TDocumentXml& D) { return D.VersOctets(false); },
      [](const TDocumentXml& D) { return D.Racine().VersOctets(); },
  };
  for (const auto& C : Cas) {
    for (const bool Defaut : {false, true}) {
      // The declaration is tried as the default namespace and on a prefix; in both forms the child
      // e belongs to the namespace, so one XPath serves both.
      const std::string Source = Defaut ? std::string("<r xmlns=\"") + C.Valeur + "\"><e/></r>"
                                        : std::string("<r xmlns:p=\"") + C.Valeur + "\"><p:e/></r>";
      for (const TEcriture Ecrire : Ecritures) {
        SCOPED_TRACE(Source);
        // The first output is not compared with Source, since a value may be escaped in more than
        // one way; it only has to be stable from then on.
        const std::string Premiere = Ecrire(TDocumentXml::Analyser(Source));
        std::string Seconde;
        // Fatal on failure, because Seconde would stay empty and the comparisons after it would
        // mean nothing.
        ASSERT_NO_THROW(Seconde = Ecrire(TDocumentXml::Analyser(Premiere))) << Premiere;
        EXPECT_EQ(Seconde, Premiere);
        if (*C.Espace) {
          const TDocumentXml Relu = TDocumentXml::Analyser(Premiere);
          EXPECT_FALSE(Relu.Racine().SelectionnerElement(u"*[namespace-uri()='" + String(C.Espace) + u"']").EstNul())
              << Premiere;
        }
      }
    }
  }
  // The values held are given back once written.
  const TDocumentXml D = TDocumentXml::Analyser("<r xmlns:p=\"&lt;\"><p:e/></r>");
  // The text is dropped: the check is on D itself, which must still hold < rather than its escaped
  // form after a write. The loop above only looks at documents read again.
  D.VersOctets();
  EXPECT_FALSE(D.Racine().SelectionnerElement(u"*[namespace-uri()='<']").EstNul());
}

TEST(Xml, EspacesDeNomsDeclaresPuisRelus) {
  TDocumentXml D(u"Requete");
  TNoeudXml R = D.Racine();
  // Declaring the empty prefix also moves the existing root into that namespace, as the check on R
  // below shows.
  R.DeclarerEspaceDeNoms(u"", u"http://exemple/echanges");
  R.DeclarerEspaceDeNoms(u"xsi", u"http://www.w3.org/2001/XMLSchema-instance");
  R.DefinirAttribut(u"xsi:schemaLocation", u"http://exemple/echanges http://exemple/schema.xsd");
  R.AjouterElement(u"Eleves").AjouterElement(u"Eleve");
  EXPECT_EQ(R.EspaceDeNomsUri(), u"http://exemple/echanges");
  // A prefix must be an XML name, so one with a space is refused.
  EXPECT_THROW(R.DeclarerEspaceDeNoms(u"a b", u"urn:x"), EExceptionXML);

  const TDocumentXml Relu = TDocumentXml::Analyser(D.VersOctets(false));
  const TNoeudXml Racine = Relu.Racine();
  EXPECT_EQ(Racine.EspaceDeNomsUri(), u"http://exemple/echanges");
  EXPECT_EQ(Racine.EspacesDeNomsDeclares(), (std::vector<String>{u"", u"xsi"}));
  const TNoeudXml Eleves = Racine.Enfants().at(0);
  EXPECT_EQ(Eleves.Nom(), u"Eleves");
  EXPECT_EQ(Eleves.EspaceDeNomsUri(), u"http://exemple/echanges");
  EXPECT_EQ(Eleves.Enfants().at(0).EspaceDeNomsUri(), u"http://exemple/echanges");
  EXPECT_FALSE(Racine.SelectionnerNoeuds(u"@*[local-name()='schemaLocation' and "
                                         u"namespace-uri()='http://www.w3.org/2001/XMLSchema-instance']")
                   .empty());
  // An element of no namespace answers none.
  EXPECT_EQ(TDocumentXml::Analyser("<r><e/></r>").Racine().EspaceDeNomsUri(), u"");
}

std::string Texte(const TDocumentXml& D) { return D.Racine().VersOctets(); }

TEST(XMLFormateur, PremierEnfantPuisCommentaires) {
  TDocumentXml D(u"a");
  TXMLFormateur::AjouterElement(D.Racine(), u"b", -1);
  EXPECT_EQ(Texte(D), "<a>\n\t<b/>\n</a>");
  // XML forbids two hyphens in a row inside a comment, hence the replacement by ==.
  TXMLFormateur::AjouterCommentaire(D.Racine(), u"x--y");
  EXPECT_EQ(Texte(D), "<a>\n\t<b/>\n\t<!--x==y-->\n</a>");
  // A star line at indentation 1 is 65 wide; the title line as wide.
  TDocumentXml E(u"a");
  TNoeudXml B = TXMLFormateur::AjouterElement(E.Racine(), u"b", -1);
  TXMLFormateur::AjouterCommentaireTitre(B, u"T");
  const std::string Etoiles(65, '*');
  // The title line is two spaces, T and two spaces, 5 characters, padded with 60 more to reach 65.
  EXPECT_EQ(Texte(E), "<a>\n\t<b>\n\t\t<!--" + Etoiles + "-->\n\t\t<!--  T  " + std::string(60, ' ') +
                          "-->\n\t\t<!--" + Etoiles + "-->\n\t</b>\n</a>");
  TDocumentXml F(u"a");
  TXMLFormateur::AjouterCommentaireTitre(F.Racine(), u"");
  // Without a title, 2 comments and 3 breaks remain, which makes 5 nodes.
  EXPECT_EQ(F.Racine().NombreEnfants(), 5);  // two comments and their breaks
}

// A document edited the way the settings store edits its file: read with its layout, an element
// added with a title, one moved, the children sorted, one deleted with its comment.
TEST(XMLFormateur, DocumentEditeOctetPourOctet) {
  TDocumentXml D = TDocumentXml::Analyser(
      "<p>\n\t<s n=\"c\"/>\n\t<!--pour a-->\n\t<s n=\"A\"/>\n\t<s n=\"b\"/>\n</p>");
  TNoeudXml P = D.Racine();
  TNoeudXml Z = TXMLFormateur::AjouterElement(P, u"s", u"z", -1);
  Z.DefinirAttribut(u"n", u"0");
  // The space between the two elements gives way to the document's own layout, while the line
  // break inside the second is content and is kept.
  TXMLFormateur::AjouterXML(P, u"<s n=\"d\"/> <s n=\"e\">\n</s>");
  TXMLFormateur::AjouterXML(P, u"<pas fermé");  // adds nothing
  EXPECT_EQ(Texte(D),
            "<p>\n\t<s n=\"c\"/>\n\t<!--pour a-->\n\t<s n=\"A\"/>\n\t<s n=\"b\"/>\n\t<s n=\"0\">z</s>\n"
            "\t<s n=\"d\"/>\n\t<s n=\"e\">\n</s>\n</p>");
  // "A" moves with the comment before it, which it then precedes.
  EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(P, u"n"));
  EXPECT_EQ(Texte(D),
            "<p>\n\t<s n=\"0\">z</s>\n\t<s n=\"A\"/>\n\t<!--pour a-->\n\t<s n=\"b\"/>\n\t<s n=\"c\"/>\n"
            "\t<s n=\"d\"/>\n\t<s n=\"e\">\n</s>\n</p>");
  // The result tells whether the order changed, so sorting again answers false.
  EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(P, u"n"));
  // After the sort the comment stands behind this element, and it stays when the element goes.
  TXMLFormateur::SupprimerElement(P.SelectionnerElement(u"s[@n='A']"));
  // Deleting the last element takes its break along, leaving the closing tag on its own line.
  TXMLFormateur::SupprimerElement(P.SelectionnerElement(u"s[@n='e']"));
  EXPECT_EQ(Texte(D), "<p>\n\t<s n=\"0\">z</s>\n\t<!--pour a-->\n\t<s n=\"b\"/>\n\t<s n=\"c\"/>\n\t<s n=\"d\"/>\n</p>");
  // Position 1 places the element ahead of all the others, not second.
  TXMLFormateur::DeplacerElement(P.SelectionnerElement(u"s[@n='d']"), 1);
  EXPECT_EQ(Texte(D), "<p>\n\t<s n=\"d\"/>\n\t<s n=\"0\">z</s>\n\t<!--pour a-->\n\t<s n=\"b\"/>\n\t<s n=\"c\"/>\n</p>");
}

TEST(FormateurXml, EcritEtRelitDesBlocs) {
  TFormateurXml F;
  F.DebutEcritureBloc(u"r");
  F.EcrireChaine(u"a<b & \"c\"");
  F.DebutEcritureBloc(u"n");
  F.EcrireInteger(12);
  F.FinEcritureBloc();
  F.FinEcritureBloc();
  EXPECT_THROW(F.FinEcritureBloc(), EExceptionXML);
  // The cast is unchecked and relies on the default stream being a TMemoryStream. M is a
  // reference, so moving its position moves the stream F reads from.
  auto& M = static_cast<TMemoryStream&>(*F.GetFlux());
  EXPECT_EQ(std::string(M.Octets().begin(), M.Octets().end()),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>a&lt;b &amp; \"c\"<n>12</n></r>");
  M.SetPosition(0);
  String S;
  Integer N = 0;
  F.DebutLectureBloc(u"r");
  F.LireChaine(S);
  EXPECT_EQ(S, u"a<b & \"c\"");
  // A refused block leaves the reading position alone, so n can still be opened next.
  EXPECT_THROW(F.DebutLectureBloc(u"autre"), EExceptionXML);
  F.DebutLectureBloc(u"n");
  F.LireInteger(N);
  EXPECT_EQ(N, 12);
  F.FinLectureBloc();

  TFormateurXml Mauvais;
  Mauvais.EcrireBrut(u"<r>");
  Mauvais.GetFlux()->SetPosition(0);
  EXPECT_THROW(Mauvais.LireChaine(S), EExceptionXML);
}

}  // namespace
}  // namespace qv
