#include "webentry/XmlUtilitaireXi.h"

#include <vector>

#include "core/base/Chaines.h"
#include "core/systeme/HttpChaine.h"
#include "tables/IndexXi.h"
#include "tables/XiCS.h"

namespace qv {

String TXmlUtilitaireXi::StrLibelle(Cardinal) const { return {}; }

Boolean TXmlUtilitaireXi::GetNumeroNoeud(Cardinal& ANumero, const TNoeudXml& ANoeud, StringView ANom) const {
  ANumero = 0;
  Cardinal Ident = 0;
  if (!GetIdent(Ident, ANoeud, ANom)) return false;
  if (Ident == 0) return true;
  ANumero = FXi->NumeroDeIdent(Ident);
  return ANumero != 0 && FXi->ArticleExiste(ANumero);
}

Boolean TXmlUtilitaireXi::GetIdent(Cardinal& AIdent, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetCardinalAttribut(AIdent, ANoeud, ANom, u"N");
}

Boolean TXmlUtilitaireXi::GetIdentSigne(Integer& AIdent, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetIntegerAttribut(AIdent, ANoeud, ANom, u"N");
}

Boolean TXmlUtilitaireXi::GetGenre(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetCardinalAttribut(AValeur, ANoeud, ANom, u"G");
}

Boolean TXmlUtilitaireXi::GetIndice(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetCardinalAttribut(AValeur, ANoeud, ANom, u"I");
}

Boolean TXmlUtilitaireXi::GetPosition(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetCardinalAttribut(AValeur, ANoeud, ANom, u"P");
}

Boolean TXmlUtilitaireXi::GetEtat(TypeXmlEtatNoeud& AEtat, const TNoeudXml& ANoeud, StringView ANom) const {
  Cardinal Etat = 0;
  const Boolean Trouve = GetCardinalAttribut(Etat, ANoeud, ANom, u"E");
  AEtat = Etat >= XmlEtatNoeud_Creation && Etat <= XmlEtatNoeud_Suppression ? static_cast<TypeXmlEtatNoeud>(Etat)
                                                                            : XmlEtatNoeud_Aucun;
  return Trouve;
}

Boolean TXmlUtilitaireXi::GetLibelle(String& ALibelle, const TNoeudXml& ANoeud, StringView ANom) const {
  ALibelle.clear();
  String Brut;
  GetAttribut(Brut, ANoeud, ANom, u"L");
  ALibelle.reserve(Brut.size());
  for (char16_t C : Brut) {
    if (C == u'\n') ALibelle += u'\r';
    ALibelle += C;
  }
  return true;
}

TNoeudXml TXmlUtilitaireXi::GetCategorie(const TNoeudXml& ANoeud, StringView ANom) const {
  TNoeudXml E;
  GetNoeud(E, ANoeud, ANom);
  return E;
}

namespace {
// The first child of ANoeud named ANom that answers true.
template <class F>
TNoeudXml PremierEnfant(const TXmlUtilitaire& AUtilitaire, const TNoeudXml& ANoeud, StringView ANom, F AQuestion) {
  TNoeudXml E;
  for (AUtilitaire.GetFirst(E, ANoeud, ANom); !E.EstNul(); AUtilitaire.GetNext(E, ANoeud, ANom))
    if (AQuestion(E)) return E;
  return {};
}
}  // namespace

TNoeudXml TXmlUtilitaireXi::GetNoeudParIdent(const TNoeudXml& ANoeud, StringView ANom, Cardinal AIdent) const {
  return PremierEnfant(*this, ANoeud, ANom, [&](const TNoeudXml& E) {
    Cardinal Ident = 0;
    return GetIdent(Ident, E, u"") && Ident == AIdent;
  });
}

TNoeudXml TXmlUtilitaireXi::GetNoeudParNumero(const TNoeudXml& ANoeud, StringView ANom, Cardinal ANumero) const {
  return GetNoeudParIdent(ANoeud, ANom, FXi->IdentDeNumero(ANumero));
}

Boolean TXmlUtilitaireXi::ExisteNumero(const TNoeudXml& ANoeud, StringView ANom, Cardinal ANumero) const {
  return !GetNoeudParNumero(ANoeud, ANom, ANumero).EstNul();
}

TNoeudXml TXmlUtilitaireXi::GetCategorieParGenre(const TNoeudXml& ANoeud, StringView ANom, Cardinal AGenre) const {
  return PremierEnfant(*this, ANoeud, ANom, [&](const TNoeudXml& E) {
    Cardinal Genre = 0;
    return GetGenre(Genre, E, u"") && Genre == AGenre;
  });
}

TNoeudXml TXmlUtilitaireXi::GetCategorieParLibelle(const TNoeudXml& ANoeud, StringView ANom,
                                                   StringView ALibelle) const {
  return PremierEnfant(*this, ANoeud, ANom, [&](const TNoeudXml& E) {
    String Libelle;
    return GetLibelle(Libelle, E, u"") && Libelle == ALibelle;
  });
}

TCardinalDynArray TXmlUtilitaireXi::GetListeIdents(const TNoeudXml& ANoeud, StringView ANom,
                                                   ListeXmlEtatNoeud AEtats) const {
  TCardinalDynArray Idents;
  if (ANoeud.EstNul()) return Idents;
  for (TNoeudXml E = ANoeud.PremierEnfant(); !E.EstNul(); E = E.Suivant()) {
    if (!E.EstElement() || (!ANom.empty() && E.Nom() != ANom)) continue;
    Cardinal Ident = 0;
    GetIdent(Ident, E, u"");
    if (Ident == 0) continue;
    TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
    GetEtat(Etat, E, u"");
    if (AEtats.EstVide() || AEtats.Contient(Etat)) Idents.push_back(Ident);
  }
  return Idents;
}

Boolean TXmlUtilitaireXi::GetListeNumeroNoeud(TCardinalDynArray& AListe, const TNoeudXml& ANoeud, StringView ANom,
                                              ListeXmlEtatNoeud AEtats) const {
  for (Cardinal Ident : GetListeIdents(ANoeud, ANom, AEtats))
    if (const Cardinal Numero = FXi->NumeroDeIdent(Ident)) AListe.push_back(Numero);
  return true;
}

Boolean TXmlUtilitaireXi::GetListeNumeroNoeud(std::set<Cardinal>& AEnsemble, const TNoeudXml& ANoeud,
                                              StringView ANom, ListeXmlEtatNoeud AEtats) const {
  AEnsemble.clear();
  for (Cardinal Ident : GetListeIdents(ANoeud, ANom, AEtats))
    if (const Cardinal Numero = FXi->NumeroDeIdent(Ident)) AEnsemble.insert(Numero);
  return true;
}

namespace {
void DefinirTexte(TNoeudXml& AElement, StringView AAttribut, StringView ATexte) {
  try {
    AElement.DefinirAttribut(AAttribut, ATexte);
  } catch (const EExceptionXML&) {
    AElement.DefinirAttribut(AAttribut, u"");
  }
}
}  // namespace

TNoeudXml TXmlUtilitaireXi::CreerNoeud(TNoeudXml ANoeud, StringView ANom, Cardinal ANumero, Integer AGenre,
                                       StringView ALibelle, Boolean AAvecIndex, Boolean AAvecDoublon) const {
  const String Libelle = ALibelle.empty() ? StrLibelle(ANumero) : String(ALibelle);
  const Cardinal Ident = ANumero == 0 ? 0 : FXi->IdentDeNumero(ANumero);
  Integer Position = -1;
  if (AAvecIndex && FIndex) Position = FXi->ArticleExiste(ANumero) ? FIndex->RangDeNumero(ANumero) : 0;
  if (!AAvecDoublon) {
    TNoeudXml Existant = GetNoeudParIdent(ANoeud, ANom, Ident);
    if (!Existant.EstNul()) return Existant;
  }
  TNoeudXml E = AjouterNoeud(ANoeud, ANom);
  if (AGenre >= 0) E.DefinirAttribut(u"G", IntToStr(AGenre));
  E.DefinirAttribut(u"N", IntToStr(Ident));
  if (Position >= 0) E.DefinirAttribut(u"P", IntToStr(Position));
  if (!Libelle.empty()) DefinirTexte(E, u"L", Libelle);
  return E;
}

TNoeudXml TXmlUtilitaireXi::CreerCategorie(TNoeudXml APere, StringView ANom, Integer AGenre, Int64 ANumero,
                                           StringView ALibelle, Integer APosition, Boolean) const {
  TNoeudXml E = AjouterNoeud(APere, ANom);
  if (AGenre >= 0) E.DefinirAttribut(u"G", IntToStr(AGenre));
  if (ANumero >= 0) E.DefinirAttribut(u"N", IntToStr(ANumero));
  if (APosition >= 0) E.DefinirAttribut(u"P", IntToStr(APosition));
  if (!ALibelle.empty()) DefinirTexte(E, u"L", ALibelle);
  return E;
}

Boolean TXmlUtilitaireXi::SetIdent(Cardinal AIdent, const TNoeudXml& ANoeud, StringView ANom) const {
  return AjouterAttribut(ANoeud, ANom, u"N", static_cast<Int64>(AIdent));
}

Boolean TXmlUtilitaireXi::SetNumeroNoeud(Cardinal ANumero, const TNoeudXml& ANoeud, StringView ANom) const {
  return SetIdent(FXi->IdentDeNumero(ANumero), ANoeud, ANom);
}

Boolean TXmlUtilitaireXi::RemplacerNumerosVirtuelsDeNumeroDeNoeud(const TNoeudXml& ANoeudCible,
                                                                 Cardinal ANumeroArticleCree,
                                                                 const TNoeudXml& ANoeudSource,
                                                                 StringView ANomNoeudSource) const {
  Integer Virtuel = 0;
  if (!GetIdentSigne(Virtuel, ANoeudSource, ANomNoeudSource) || Virtuel >= 0) return false;
  if (ANoeudCible.EstNul()) return true;
  const String Ident = IntToStr(FXi->IdentDeNumero(ANumeroArticleCree));
  // Depth first in document order, without recursion.
  std::vector<TNoeudXml> Pile{ANoeudCible};
  while (!Pile.empty()) {
    TNoeudXml N = Pile.back();
    Pile.pop_back();
    if (!N.EstElement()) continue;
    if (N.AttributPresent(u"N") && THttpChaine::StringToInteger(N.Attribut(u"N")) == Virtuel)
      N.DefinirAttribut(u"N", Ident);
    for (TNoeudXml E = N.DernierEnfant(); !E.EstNul(); E = E.Precedent()) Pile.push_back(E);
  }
  return true;
}

}  // namespace qv
