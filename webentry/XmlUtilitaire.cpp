/*
 * Finds, creates, changes and removes nodes of an XML tree by child name, and turns a request's
 * text into such a tree within size and depth bounds. Look-ups scan direct children only and stop
 * at the first match. Some go through a helper that takes an empty name as the given node itself,
 * while the others compare the name as it stands. The tools keep no state, so a walk lives wholly
 * in the caller's current node. The document class adds the parsed document and its root, both set
 * once during construction.
 */
#include "webentry/XmlUtilitaire.h"

#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/base/RoutinesTexte.h"
#include "core/systeme/HttpChaine.h"

namespace qv {

namespace {
// The search begins with ANoeud itself, so a caller that wants the next match must pass the
// following sibling, or it would get the same node again.
TNoeudXml SuivantNomme(TNoeudXml ANoeud, StringView ANom) {
  while (!ANoeud.EstNul() && ANoeud.Nom() != ANom) ANoeud = ANoeud.Suivant();
  return ANoeud;
}
// The child named ANom, or the node itself for an empty name.
TNoeudXml Cible(const TNoeudXml& APere, StringView ANom) {
  if (APere.EstNul()) return {};
  if (ANom.empty()) return APere;
  return SuivantNomme(APere.PremierEnfant(), ANom);
}
}  // namespace

Boolean TXmlUtilitaire::GetFirst(TNoeudXml& ANoeudCourant, const TNoeudXml& ANoeud, StringView ANom) const {
  ANoeudCourant = ANoeud.EstNul() ? TNoeudXml() : SuivantNomme(ANoeud.PremierEnfant(), ANom);
  return !ANoeudCourant.EstNul();
}

Boolean TXmlUtilitaire::GetNext(TNoeudXml& ANoeudCourant, const TNoeudXml& ANoeud, StringView ANom) const {
  // A current node that is not a direct child of ANoeud ends the walk; otherwise it would go on
  // among the children of some other parent.
  if (ANoeudCourant.EstNul() || ANoeud.EstNul() || !(ANoeudCourant.Parent() == ANoeud)) {
    ANoeudCourant = {};
    return false;
  }
  ANoeudCourant = SuivantNomme(ANoeudCourant.Suivant(), ANom);
  return !ANoeudCourant.EstNul();
}

Cardinal TXmlUtilitaire::GetNbrNoeuds(const TNoeudXml& ANoeud, StringView ANom) const {
  if (ANoeud.EstNul()) return 0;
  Cardinal N = 0;
  // An empty name counts everything here, whereas Existe and GetFirst compare it literally with
  // the node names.
  for (TNoeudXml E = ANoeud.PremierEnfant(); !E.EstNul(); E = E.Suivant())
    if (ANom.empty() || E.Nom() == ANom) ++N;
  return N;
}

Boolean TXmlUtilitaire::Existe(const TNoeudXml& ANoeud, StringView ANom) const {
  return !ANoeud.EstNul() && !SuivantNomme(ANoeud.PremierEnfant(), ANom).EstNul();
}

Boolean TXmlUtilitaire::ExisteContenu(const TNoeudXml& ANoeud, StringView ANom) const {
  const TNoeudXml E = ANoeud.EstNul() ? TNoeudXml() : SuivantNomme(ANoeud.PremierEnfant(), ANom);
  // Only the first child of that name is examined: if it is empty and a second one holds text, the
  // answer is still false.
  return !E.EstNul() && !E.Texte().empty();
}

TNoeudXml TXmlUtilitaire::AjouterNoeud(TNoeudXml APere, StringView ANom) const { return APere.AjouterElement(ANom); }

namespace {
// The text node, or an empty one when XML cannot hold the text.
template <class F>
TNoeudXml NoeudOuVide(F ACreer, StringView ATexte) {
  try {
    return ACreer(ATexte);
  } catch (const EExceptionXML&) {
    // ACreer runs a second time here, with an empty text; an exception from this second call
    // reaches the caller.
    return ACreer(StringView());
  }
}
}  // namespace

TNoeudXml TXmlUtilitaire::CreerNoeudTexte(TNoeudXml APere, StringView ANom, StringView ATexte) const {
  // The element is attached before its text is made, so it remains in the tree, with an empty text
  // node, when the text is refused.
  TNoeudXml E = APere.AjouterElement(ANom);
  E.AjouterEnfant(NoeudOuVide([&E](StringView T) { return E.CreerTexte(T); }, ATexte));
  return E;
}

TNoeudXml TXmlUtilitaire::CreerNoeudCDATA(TNoeudXml APere, StringView ANom, StringView ATexte) const {
  TNoeudXml E = APere.AjouterElement(ANom);
  E.AjouterEnfant(NoeudOuVide([&E](StringView T) { return E.CreerCDATA(T); }, ATexte));
  return E;
}

Boolean TXmlUtilitaire::AjouterAttribut(const TNoeudXml& APere, StringView ANom, StringView ANomAttribut,
                                        StringView AAttribut) const {
  TNoeudXml E = Cible(APere, ANom);
  // A name such as "#text" can lead to a node that is not an element; it gets no attribute and the
  // result is false.
  if (E.EstNul() || !E.EstElement()) return false;
  E.DefinirAttribut(ANomAttribut, AAttribut);
  return true;
}

Boolean TXmlUtilitaire::AjouterAttribut(const TNoeudXml& APere, StringView ANom, StringView ANomAttribut,
                                        Int64 AAttribut) const {
  return AjouterAttribut(APere, ANom, ANomAttribut, IntToStr(AAttribut));
}

Boolean TXmlUtilitaire::GetNoeud(TNoeudXml& ANoeud, const TNoeudXml& APere, StringView ANom) const {
  ANoeud = Cible(APere, ANom);
  return !ANoeud.EstNul();
}

Boolean TXmlUtilitaire::GetNoeudTexte(String& ATexte, const TNoeudXml& ANoeud, StringView ANom) const {
  ATexte.clear();
  const TNoeudXml E = Cible(ANoeud, ANom);
  if (E.EstNul()) return false;
  ATexte = NormaliserFinsDeLigne(E.Texte(), SL_CRLF);
  return true;
}

Boolean TXmlUtilitaire::GetAttribut(String& AAttribut, const TNoeudXml& APere, StringView ANom,
                                    StringView ANomAttribut) const {
  AAttribut.clear();
  const TNoeudXml E = Cible(APere, ANom);
  if (E.EstNul()) return false;
  if (E.EstElement()) AAttribut = E.Attribut(ANomAttribut);
  return true;
}

Boolean TXmlUtilitaire::GetCardinalAttribut(Cardinal& AAttribut, const TNoeudXml& APere, StringView ANom,
                                            StringView ANomAttribut) const {
  String Texte;
  const Boolean Trouve = GetAttribut(Texte, APere, ANom, ANomAttribut);
  // The result tells whether the node was found, not whether its text was a number: an absent
  // attribute is converted as an empty text and still gives true.
  AAttribut = Trouve ? THttpChaine::StringToCardinal(Texte) : 0;
  return Trouve;
}

Boolean TXmlUtilitaire::GetIntegerAttribut(Integer& AAttribut, const TNoeudXml& APere, StringView ANom,
                                           StringView ANomAttribut) const {
  String Texte;
  const Boolean Trouve = GetAttribut(Texte, APere, ANom, ANomAttribut);
  AAttribut = Trouve ? THttpChaine::StringToInteger(Texte) : 0;
  return Trouve;
}

void TXmlUtilitaire::DetruireNoeud(const TNoeudXml& ANoeud, StringView ANom) const {
  TNoeudXml E = Cible(ANoeud, ANom);
  // Only the first match is removed, and a node without a parent is left alone.
  if (!E.EstNul() && !E.Parent().EstNul()) E.Supprimer();
}

Boolean TXmlUtilitaire::ExisteNoeudsEnfants(const TNoeudXml& ANoeud) const {
  // A text counts as a child, so an element holding nothing but text gives true.
  return !ANoeud.EstNul() && !ANoeud.PremierEnfant().EstNul();
}

// ---------------------------------------------------------------------------------------------

namespace {
// The depth of elements under ARacine (the root at 1), walked without recursion; false as soon
// as it passes AMax.
bool ProfondeurAdmise(const TNoeudXml& ARacine, Integer AMax) {
  std::vector<std::pair<TNoeudXml, Integer>> Pile{{ARacine, 1}};
  while (!Pile.empty()) {
    auto [N, P] = Pile.back();
    Pile.pop_back();
    // With AMax = 2, the root (1) and its children (2) pass, and a grandchild element, stacked
    // with 3, gives false when popped.
    if (P > AMax) return false;
    // Text nodes add no level.
    for (TNoeudXml E = N.PremierEnfant(); !E.EstNul(); E = E.Suivant())
      if (E.EstElement()) Pile.emplace_back(E, P + 1);
  }
  return true;
}
}  // namespace

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(StringView AChaine, const TypeLimitesXmlSaisie& ALimites) {
  // FRacine stays null here, which makes GetRacine return false.
  if (AChaine.empty()) return;
  // A text whose UTF-16 length alone passes the bound is refused before it is converted.
  if (AChaine.size() > ALimites.TailleMax)
    throw EExceptionXML(u"Document XML trop grand (" + IntToStr(static_cast<Int64>(AChaine.size())) + u")");
  // The same bound now applies to bytes: 3,000,000 letters "é" pass the test above under the
  // default 4,194,304, but become 6,000,000 bytes.
  FDocument.emplace(TDocumentXml::Analyser(StringVersUtf8(AChaine), ALimites.TailleMax));
  FRacine = FDocument->Racine();
  // Depth can only be measured once the tree exists; with the default bound, 64 levels are
  // accepted and 65 refused.
  if (!ProfondeurAdmise(FRacine, ALimites.ProfondeurMax))
    throw EExceptionXML(u"Document XML trop profond (plus de " + IntToStr(ALimites.ProfondeurMax) +
                        u" niveaux)");
}

Boolean TXmlUtilitaireDonnee::GetRacine(TNoeudXml& ARacine) const {
  ARacine = FRacine;
  return !ARacine.EstNul();
}

}  // namespace qv
