// The request document and the node toolbox: look-ups, walks, attributes read as numbers, line
// breaks, and the parsing bounds (no DTD, no entity, size and depth).
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "webentry/XmlUtilitaire.h"

namespace qv {
namespace {

TNoeudXml Racine(const TXmlUtilitaireDonnee& ADocument) {
  TNoeudXml R;
  EXPECT_TRUE(ADocument.GetRacine(R));
  return R;
}

TEST(XmlUtilitaire, AttributsLusCommeTexteEtNombre) {
  const TXmlUtilitaireDonnee D(u"<R><A/><B V='12'/><C V='-3'/><D V='abc'/><E V='-7'/></R>");
  const TNoeudXml R = Racine(D);
  const TXmlUtilitaire U;
  String Texte = u"x";
  EXPECT_TRUE(U.GetAttribut(Texte, R, u"A", u"V"));
  EXPECT_EQ(Texte, u"");
  EXPECT_FALSE(U.GetAttribut(Texte, R, u"Z", u"V"));
  struct Cas {
    const char16_t* Element;
    Boolean Trouve;
    Cardinal Cardinal_;
    Integer Entier;
  };
  for (const Cas& C : {Cas{u"A", true, 0, 0}, Cas{u"B", true, 12, 12}, Cas{u"C", true, 0, -3},
                       Cas{u"D", true, 0, 0}, Cas{u"Z", false, 0, 0}}) {
    Cardinal N = 99;
    Integer I = 99;
    EXPECT_EQ(U.GetCardinalAttribut(N, R, C.Element, u"V"), C.Trouve) << StringVersUtf8(C.Element);
    EXPECT_EQ(N, C.Cardinal_) << StringVersUtf8(C.Element);
    EXPECT_EQ(U.GetIntegerAttribut(I, R, C.Element, u"V"), C.Trouve);
    EXPECT_EQ(I, C.Entier) << StringVersUtf8(C.Element);
  }
  // An empty name is the node itself.
  Cardinal N = 0;
  EXPECT_TRUE(U.GetCardinalAttribut(N, R.PremierEnfant().Suivant(), u"", u"V"));
  EXPECT_EQ(N, 12u);
}

TEST(XmlUtilitaire, ParcoursEtComptes) {
  const TXmlUtilitaireDonnee D(u"<R><E N='1'/>texte<F/><E N='2'/><!--c--><E N='3'><X/></E></R>");
  const TNoeudXml R = Racine(D);
  const TXmlUtilitaire U;
  std::vector<String> Lus;
  TNoeudXml E;
  for (U.GetFirst(E, R, u"E"); !E.EstNul(); U.GetNext(E, R, u"E")) Lus.push_back(E.Attribut(u"N"));
  EXPECT_EQ(Lus, (std::vector<String>{u"1", u"2", u"3"}));
  EXPECT_EQ(U.GetNbrNoeuds(R, u"E"), 3u);
  EXPECT_EQ(U.GetNbrNoeuds(R, u""), 6u);  // every child node: texts and comments too
  EXPECT_EQ(U.GetNbrNoeuds(TNoeudXml(), u""), 0u);
  EXPECT_TRUE(U.Existe(R, u"F"));
  EXPECT_FALSE(U.ExisteContenu(R, u"F"));
  EXPECT_FALSE(U.GetFirst(E, TNoeudXml(), u"E"));
  EXPECT_FALSE(U.ExisteNoeudsEnfants(R.PremierEnfant()));
  U.DetruireNoeud(R, u"F");
  EXPECT_FALSE(U.Existe(R, u"F"));
}

TEST(XmlUtilitaire, EcritureEtTextes) {
  TXmlUtilitaireDonnee D(u"<R/>");
  TNoeudXml R = Racine(D);
  const TXmlUtilitaire U;
  U.CreerNoeudTexte(R, u"T", u"a\nb\rc\r\nd");
  U.CreerNoeudCDATA(R, u"C", u"<x>");
  // A text that XML cannot hold is written empty.
  U.CreerNoeudTexte(R, u"V", String(1, u'\x01'));
  EXPECT_TRUE(U.AjouterAttribut(R, u"T", u"G", StringView(u"4")));
  EXPECT_FALSE(U.AjouterAttribut(R, u"Z", u"G", StringView(u"4")));
  String Texte;
  EXPECT_TRUE(U.GetNoeudTexte(Texte, R, u"T"));
  EXPECT_EQ(Texte, u"a\r\nb\r\nc\r\nd");
  EXPECT_TRUE(U.GetNoeudTexte(Texte, R, u"C"));
  EXPECT_EQ(Texte, u"<x>");
  EXPECT_TRUE(U.GetNoeudTexte(Texte, R, u"V"));
  EXPECT_EQ(Texte, u"");
  EXPECT_EQ(R.VersOctets(), "<R><T G=\"4\">a\nb&#13;c&#13;\nd</T><C><![CDATA[<x>]]></C><V></V></R>");
}

TEST(XmlUtilitaireDonnee, TexteVideSansRacine) {
  const TXmlUtilitaireDonnee D(u"");
  TNoeudXml R;
  EXPECT_FALSE(D.GetRacine(R));
  EXPECT_TRUE(R.EstNul());
}

TEST(XmlUtilitaireDonnee, DocumentsRefuses) {
  // Nothing of a DTD is read, no entity is expanded: the document is refused as it stands.
  const String Entite =
      u"<!DOCTYPE R [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY f \"ffff\">]><R>&e;&f;</R>";
  EXPECT_THROW(TXmlUtilitaireDonnee{Entite}, EExceptionXML);
  EXPECT_THROW(TXmlUtilitaireDonnee{u"<R><A></R>"}, EExceptionXML);
  EXPECT_THROW(TXmlUtilitaireDonnee{u"texte"}, EExceptionXML);
  // The bounds: a text longer than the size, elements deeper than the depth.
  EXPECT_THROW((TXmlUtilitaireDonnee{u"<R>0123456789</R>", TypeLimitesXmlSaisie{10, 64}}), EExceptionXML);
  String Profond;
  for (int I = 0; I < 5; ++I) Profond += u"<a>";
  for (int I = 0; I < 5; ++I) Profond += u"</a>";
  EXPECT_NO_THROW((TXmlUtilitaireDonnee{Profond, TypeLimitesXmlSaisie{1000, 5}}));
  EXPECT_THROW((TXmlUtilitaireDonnee{Profond, TypeLimitesXmlSaisie{1000, 4}}), EExceptionXML);
}

}  // namespace
}  // namespace qv
