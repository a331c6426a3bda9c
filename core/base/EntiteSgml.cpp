/*
 * Keeps a two-way table between character codes and entity texts and uses it to rewrite whole
 * strings in either direction. AjouterEntite fills both maps, and the constructors of derived
 * tables call it after the base has added its four entries. The two replacement methods jump from
 * one entity to the next, copy the text between, and share FinEntite and CodeNumerique, which
 * raise EConvertError on a malformed entity.
 */
#include "core/base/EntiteSgml.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEntiteNonTerminee, u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d")
QV_RESOURCESTRING(SEntiteInvalide, u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d")
QV_RESOURCESTRING(SEntiteInconnue, u"L'entité '%s' est inconnue")

namespace {

// The end (";") of the entity that starts at AEsperluette; raises when there is none.
size_t FinEntite(StringView AChaine, size_t AEsperluette) {
  const size_t Fin = AChaine.find(u';', AEsperluette);
  if (Fin == StringView::npos)
    throw EConvertError(Texte(SEntiteNonTerminee, {AChaine, static_cast<Integer>(AEsperluette + 1)}));
  return Fin;
}

// The code of the numeric entity between AEsperluette and AFin ("&#" digits ";").
Cardinal CodeNumerique(StringView AChaine, size_t AEsperluette, size_t AFin) {
  // For "&#233;" at position 0, AFin is 5 and the slice is the 3 characters "233"; "&#;" gives an
  // empty slice, which is refused.
  const StringView Chiffres = AChaine.substr(AEsperluette + 2, AFin - AEsperluette - 2);
  Cardinal Code = 0;
  bool Valide = !Chiffres.empty();
  for (WideChar C : Chiffres) {
    // The limit is tested after each digit, so Code is at most 65535 before the next
    // multiplication and cannot overflow. Hexadecimal forms such as "&#xE9;" fail on the x.
    if (C < u'0' || C > u'9' || (Code = Code * 10 + (C - u'0')) > 0xFFFF) {
      Valide = false;
      break;
    }
  }
  if (!Valide)
    throw EConvertError(Texte(SEntiteInvalide, {Chiffres, AChaine, static_cast<Integer>(AEsperluette + 1)}));
  return Code;
}

}  // namespace

TEntitesSgml::TEntitesSgml() {
  AjouterEntite(34, u"&quot;");
  AjouterEntite(38, u"&amp;");
  AjouterEntite(60, u"&lt;");
  AjouterEntite(62, u"&gt;");
}

// Both maps must be updated together, since each serves one direction.
void TEntitesSgml::AjouterEntite(Cardinal ACode, StringView AEntite) {
  FDict[ACode] = String(AEntite);
  FRevDict[String(AEntite)] = ACode;
}

bool TEntitesSgml::ChercherCodeEntite(StringView AEntite, Cardinal& ACode) const {
  const auto I = FRevDict.find(String(AEntite));
  if (I == FRevDict.end()) return false;
  ACode = I->second;
  return true;
}

String TEntitesSgml::EntiteDuCaractere(WideChar ACaractere) const {
  const auto I = FDict.find(ACaractere);
  return I != FDict.end() ? I->second : u"&#" + IntToStr(ACaractere) + u";";
}

String TEntitesSgml::RemplacerNomsEntitesParCodes(StringView AChaine) const {
  String R;
  R.reserve(AChaine.size());
  size_t I = 0;
  for (size_t Esperluette; (Esperluette = AChaine.find(u'&', I)) != StringView::npos;) {
    R += AChaine.substr(I, Esperluette - I);
    const size_t Fin = FinEntite(AChaine, Esperluette);
    const StringView Entite = AChaine.substr(Esperluette, Fin - Esperluette + 1);
    if (Entite.size() >= 2 && Entite[1] == u'#') {
      // Called only for its check: the entity is copied as written, leading zeros included.
      CodeNumerique(AChaine, Esperluette, Fin);
      R += Entite;
    } else {
      Cardinal Code;
      if (!ChercherCodeEntite(Entite, Code)) throw EConvertError(Texte(SEntiteInconnue, {Entite}));
      R += u"&#" + IntToStr(Code) + u";";
    }
    I = Fin + 1;
  }
  R += AChaine.substr(I);
  return R;
}

// Searches for "&#" rather than "&", so named entities and lone ampersands pass through unchanged,
// whereas the opposite method raises on an unterminated or unknown one.
String TEntitesSgml::RemplacerCodesEntitesParNoms(StringView AChaine) const {
  String R;
  R.reserve(AChaine.size());
  size_t I = 0;
  for (size_t Esperluette; (Esperluette = AChaine.find(u"&#", I)) != StringView::npos;) {
    R += AChaine.substr(I, Esperluette - I);
    const size_t Fin = FinEntite(AChaine, Esperluette);
    const auto Nom = FDict.find(CodeNumerique(AChaine, Esperluette, Fin));
    // A valid code without a name in this table stays numeric.
    if (Nom != FDict.end()) R += Nom->second;
    else R += AChaine.substr(Esperluette, Fin - Esperluette + 1);
    I = Fin + 1;
  }
  R += AChaine.substr(I);
  return R;
}

TEntitesXml::TEntitesXml() { AjouterEntite(39, u"&apos;"); }

}  // namespace qv
