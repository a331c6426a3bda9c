/*
 * Reads typed values out of XML nodes with defaults for what is absent, adds small elements, and
 * edits trees so that they stay laid out in tabs. The formatter handles white space as text nodes
 * between siblings: a line feed and the child's tabs ahead of a child, one tab less ahead of the
 * parent's closing tag. Its insertions end in one AjouterElement overload that keeps this pattern.
 * A move inserts a copy there and then removes the original with its spare break, and sorting
 * repeats such moves until the children are in order.
 */
#include "core/config/XMLUtils.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"

namespace qv {

String EchapperTexteXml(StringView ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (char16_t C : ATexte) {
    if (C == u'&') R += u"&amp;";
    else if (C == u'<') R += u"&lt;";
    else if (C == u'>') R += u"&gt;";
    else R += C;
  }
  return R;
}

std::vector<TNoeudXml> SelectionnerNoeuds(const TNoeudXml& ANoeud, StringView AChemin) {
  return ANoeud.SelectionnerNoeuds(AChemin);
}

bool ExisteNoeud(const TNoeudXml& ANoeud, StringView AChemin) { return !SelectionnerNoeud(ANoeud, AChemin).EstNul(); }

TNoeudXml SelectionnerNoeud(const TNoeudXml& ANoeud, StringView AChemin) {
  const std::vector<TNoeudXml> R = ANoeud.SelectionnerNoeuds(AChemin);
  return R.empty() ? TNoeudXml() : R.front();
}

String LireValeurNoeud(const TNoeudXml& ANoeud, StringView AChemin) {
  const TNoeudXml N = SelectionnerNoeud(ANoeud, AChemin);
  // A selected element gives an empty string: the path has to lead to the value itself, as the
  // text() of LireTexte does.
  return N.EstNul() || N.EstElement() ? String() : N.Valeur();
}

String LireTexte(const TNoeudXml& ANoeud) { return LireValeurNoeud(ANoeud, u"text()"); }

String LireTexteNoeud(const TNoeudXml& ANoeud, StringView AChemin, const String& ADefaut) {
  const TNoeudXml N = SelectionnerNoeud(ANoeud, AChemin);
  // The default stands for a missing node; one that exists without text gives an empty string.
  return N.EstNul() ? ADefaut : LireTexte(N);
}

Integer LireEntierNoeud(const TNoeudXml& ANoeud, StringView AChemin, Integer ADefaut) {
  const TNoeudXml N = SelectionnerNoeud(ANoeud, AChemin);
  Int64 V = 0;
  // Text that is not a decimal number, or is out of range such as 2147483648, gives the default
  // just as a missing node does.
  if (N.EstNul() || !EssayerEntierDecimal(LireTexte(N), V, INT32_MIN, INT32_MAX)) return ADefaut;
  return static_cast<Integer>(V);
}

bool LireBooleenNoeud(const TNoeudXml& ANoeud, StringView AChemin, bool ADefaut) {
  const TNoeudXml N = SelectionnerNoeud(ANoeud, AChemin);
  if (N.EstNul()) return ADefaut;
  const String T = LireTexte(N);
  // Empty text gives the default, but text other than true, 1 included, reads as false.
  if (T.empty()) return ADefaut;
  return ComparerChainesSansCasse(T, u"true") == 0;
}

void EcrireAttribut(TNoeudXml ANoeud, StringView ANom, const std::optional<String>& AValeur) {
  if (!ANoeud.EstElement()) return;
  // An empty string is still written as an attribute; the absence of a value removes it.
  if (AValeur) ANoeud.DefinirAttribut(ANom, *AValeur);
  else ANoeud.SupprimerAttribut(ANom);
}

TNoeudXml AjouterNoeud(TNoeudXml APere, StringView ANom, StringView ATexte) {
  TNoeudXml N = APere.AjouterElement(ANom);
  if (!ATexte.empty()) N.AjouterTexte(ATexte);
  return N;
}

TNoeudXml AjouterNoeudBooleen(TNoeudXml APere, StringView ANom, bool AValeur) {
  return AjouterNoeud(APere, ANom, AValeur ? u"true" : u"false");
}

TNoeudXml AjouterNoeudEntier(TNoeudXml APere, StringView ANom, Integer AValeur) {
  return AjouterNoeud(APere, ANom, IntToStr(AValeur));
}

// ---------------------------------------------------------------------------------------------
// TXMLFormateur

namespace {

// A line break and the tabs of a level. The break is a line feed: an XML parser reads every line
// end as one, and a carriage return kept in a text would be written as a character reference.
String Saut(Integer ANiveau) {
  String S = u"\n";
  S.append(static_cast<size_t>(std::max<Integer>(ANiveau, 0)), u'\t');
  return S;
}

String Etoiles(const TNoeudXml& APere) {
  // Four columns go for each level: 65 stars at level 1, one at level 17, none from 18 on.
  return String(static_cast<size_t>(std::max<Integer>(69 - 4 * TXMLFormateur::Indentation(APere), 0)), u'*');
}

// The first node after the run of text nodes that follows (or precedes) ANoeud.
TNoeudXml ApresBlancs(const TNoeudXml& ANoeud) {
  TNoeudXml N = ANoeud.Suivant();
  while (N.EstTexte()) N = N.Suivant();
  return N;
}
TNoeudXml AvantBlancs(const TNoeudXml& ANoeud) {
  TNoeudXml N = ANoeud.Precedent();
  while (N.EstTexte()) N = N.Precedent();
  return N;
}

void SupprimerTextesApres(const TNoeudXml& ANoeud) {
  for (TNoeudXml N = ANoeud.Suivant(); N.EstTexte();) {
    TNoeudXml Suivant = N.Suivant();
    N.Supprimer();
    N = Suivant;
  }
}
void SupprimerTextesAvant(const TNoeudXml& ANoeud) {
  for (TNoeudXml N = ANoeud.Precedent(); N.EstTexte();) {
    TNoeudXml Precedent = N.Precedent();
    N.Supprimer();
    N = Precedent;
  }
}

Integer RangDe(const TNoeudXml& ANoeud) {
  Integer R = 0;
  // Texts and comments count as well as elements, so the rank can serve as a position for
  // AjouterElement.
  for (TNoeudXml N = ANoeud.Precedent(); !N.EstNul(); N = N.Precedent()) ++R;
  return R;
}

}  // namespace

Integer TXMLFormateur::Indentation(const TNoeudXml& ANoeud) {
  Integer N = 0;
  for (TNoeudXml P = ANoeud.Parent(); !P.EstNul(); P = P.Parent()) ++N;
  return N;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml APere, TNoeudXml ANodeSource, TNoeudXml ANodeBefore) {
  const Integer I = Indentation(APere);
  if (APere.PremierEnfant().EstNul()) {
    APere.AjouterEnfant(APere.CreerTexte(Saut(I + 1)));
  } else if (ANodeBefore.EstNul() && APere.DernierEnfant().EstTexte()) {
    TNoeudXml Dernier = APere.DernierEnfant();
    // This text is the break ahead of the parent's closing tag. One more tab makes it the child's:
    // at level 1, a line feed and one tab become a line feed and two, and a new closing break
    // follows the node.
    Dernier.DefinirValeur(Dernier.Valeur() + u"\t");
  }
  if (!ANodeBefore.EstNul()) {
    // The white space already ahead of ANodeBefore now leads to the new node, so the break to add
    // goes between the two.
    APere.InsererAvant(ANodeSource, ANodeBefore);
    APere.InsererAvant(APere.CreerTexte(Saut(I + 1)), ANodeBefore);
  } else {
    APere.AjouterEnfant(ANodeSource);
    APere.AjouterEnfant(APere.CreerTexte(Saut(I)));
  }
  return ANodeSource;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml APere, TNoeudXml ANodeSource, Integer APosition) {
  const TNoeudXml Avant = APosition < 0 || APosition >= APere.NombreEnfants() ? TNoeudXml() : APere.EnfantNumero(APosition);
  return AjouterElement(APere, ANodeSource, Avant);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml APere, StringView ATag, Integer APosition) {
  return AjouterElement(APere, APere.CreerElement(ATag), APosition);
}

TNoeudXml TXMLFormateur::AjouterElementAvant(TNoeudXml APere, StringView ATag, TNoeudXml ANodeBefore) {
  return AjouterElement(APere, APere.CreerElement(ATag), ANodeBefore);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml APere, StringView ATag, StringView AValeur, Integer APosition) {
  TNoeudXml N = APere.CreerElement(ATag);
  try {
    N.AjouterTexte(AValeur);
  } catch (...) {
    N.Supprimer();
    throw;
  }
  return AjouterElement(APere, N, APosition);
}

TNoeudXml TXMLFormateur::AjouterCommentaire(TNoeudXml APere, StringView ACommentaire, TNoeudXml ANodeBefore) {
  String Texte;
  if (ACommentaire == u"*") {
    Texte = Etoiles(APere);
  } else {
    Texte = String(ACommentaire);
    // XML forbids two hyphens in a row inside a comment: a--b becomes a==b.
    for (size_t P = Texte.find(u"--"); P != String::npos; P = Texte.find(u"--", P + 2)) Texte.replace(P, 2, u"==");
  }
  return AjouterElement(APere, APere.CreerCommentaire(Texte), ANodeBefore);
}

void TXMLFormateur::AjouterCommentaireTitre(TNoeudXml APere, StringView ACommentaire, TNoeudXml ANodeBefore) {
  AjouterCommentaire(APere, u"*", ANodeBefore);
  if (!ACommentaire.empty()) {
    // Makes the title as wide as the star lines: at level 1, a title of 5 characters gets 56 more
    // blanks, and 2 + 5 + 2 + 56 is 65. A title too long for that is kept whole and sticks out.
    const Integer Reste = 65 - 4 * Indentation(APere) - static_cast<Integer>(ACommentaire.size());
    String Ligne = u"  " + String(ACommentaire) + u"  ";
    Ligne.append(static_cast<size_t>(std::max<Integer>(Reste, 0)), u' ');
    AjouterCommentaire(APere, Ligne, ANodeBefore);
  }
  AjouterCommentaire(APere, u"*", ANodeBefore);
}

void TXMLFormateur::AjouterXML(TNoeudXml APere, StringView AContenu) {
  std::optional<TDocumentXml> Document;
  try {
    // The added root lets the content hold several elements side by side. Content that does not
    // parse is dropped without an error, before APere is changed.
    Document.emplace(TDocumentXml::Analyser(StringVersUtf8(u"<root>" + String(AContenu) + u"</root>")));
  } catch (const EExceptionXML&) {
    return;
  }
  for (TNoeudXml N = Document->Racine().PremierEnfant(); !N.EstNul(); N = N.Suivant()) {
    // Whitespace between the given elements is layout, which this formatter makes itself.
    if (N.EstTexte() && Trim(N.Valeur()).empty()) continue;
    AjouterElement(APere, N.CopieProfonde(APere), -1);
  }
}

void TXMLFormateur::SupprimerElement(TNoeudXml ANode) {
  if (ANode.EstNul()) return;
  TNoeudXml Pere = ANode.Parent();
  const TNoeudXml Precedent = ANode.Precedent();
  const TNoeudXml Suivant = ANode.Suivant();
  const TNoeudXml CommentaireApres = ApresBlancs(ANode);
  const TNoeudXml CommentaireAvant = AvantBlancs(ANode);
  if (!Precedent.EstNul() && Suivant.EstNul() && Precedent.EstTexte()) {
    // ANode is the last child with no break after it, so the text ahead of it will precede the
    // parent's closing tag and takes that level.
    TNoeudXml T = Precedent;
    T.DefinirValeur(Saut(Indentation(Pere)));
  } else if (CommentaireApres.EstCommentaire() && (CommentaireAvant.EstCommentaire() || Precedent.EstNul())) {
    // A comment follows, and another precedes or nothing does: the following one is removed as
    // well. Once the texts between are gone it touches ANode, so for an element the nested call
    // takes away that comment alone.
    SupprimerTextesApres(ANode);
    SupprimerElement(CommentaireApres);
  } else if (CommentaireAvant.EstCommentaire() && Suivant.EstNul()) {
    SupprimerTextesAvant(ANode);
    SupprimerElement(CommentaireAvant);
  } else if (Precedent.EstTexte() && Suivant.EstTexte()) {
    // Two breaks would otherwise meet and leave an empty line. The later one stays, because after
    // a last child it is the one that fits the closing tag.
    TNoeudXml T = Precedent;
    T.Supprimer();
  }
  ANode.Supprimer();
}

void TXMLFormateur::DeplacerElement(TNoeudXml ANode, Integer APosition) {
  if (ANode.EstNul()) return;
  TNoeudXml Pere = ANode.Parent();
  const TNoeudXml S1 = ANode.Suivant(), S2 = S1.Suivant();
  const TNoeudXml P1 = ANode.Precedent(), P2 = P1.Precedent();
  if (S1.EstTexte() && S2.EstCommentaire()) {
    // With the comment gone, the breaks on either side of it would meet, so the one next to ANode
    // is dropped.
    TNoeudXml T = S1;
    AjouterElement(Pere, S2, APosition);
    T.Supprimer();
  } else if (S1.EstCommentaire()) {
    AjouterElement(Pere, S1, APosition);
  } else if (P1.EstTexte() && P2.EstCommentaire()) {
    TNoeudXml T = P1;
    AjouterElement(Pere, P2, APosition);
    T.Supprimer();
  } else if (P1.EstCommentaire()) {
    AjouterElement(Pere, P1, APosition);
  }
  // ANode itself does not move: a copy takes its place and the original is removed, so a caller's
  // handle to ANode does not designate the moved element afterwards.
  AjouterElement(Pere, ANode.CopieProfonde(Pere), APosition);
  SupprimerElement(ANode);
}

bool TXMLFormateur::TrierNoeudsFils(TNoeudXml ANodePere, StringView AAttribut) {
  if (ANodePere.EstNul()) return false;
  bool Deplace = false;
  // Each pass moves one element before those it sorts before: at most one pass per pair.
  const Integer NombreMax = ANodePere.NombreEnfants() * ANodePere.NombreEnfants() + 1;
  for (Integer Passe = 0; Passe < NombreMax; ++Passe) {
    std::vector<std::pair<String, TNoeudXml>> Vus;  // sorted by value, ignoring case
    bool DeplaceDansPasse = false;
    for (TNoeudXml N = ANodePere.PremierEnfant(); !N.EstNul(); N = N.Suivant()) {
      if (!N.EstElement()) continue;
      const String Valeur = N.Attribut(AAttribut);
      // Finds the first value seen that sorts after this one; equal values are not moved and keep
      // their order. With b, d, c, the c goes before d and the next pass finds nothing to move.
      auto Apres = std::upper_bound(Vus.begin(), Vus.end(), Valeur, [](const String& V, const auto& E) {
        return ComparerChainesSansCasse(V, E.first) < 0;
      });
      if (Apres != Vus.end()) {
        DeplacerElement(N, RangDe(Apres->second));
        DeplaceDansPasse = true;
        // N has just been replaced by a copy, so the walk cannot go on from it; a new pass starts
        // at the first child.
        break;
      }
      Vus.insert(Apres, {Valeur, N});
    }
    if (!DeplaceDansPasse) break;
    Deplace = true;
  }
  return Deplace;
}

}  // namespace qv
