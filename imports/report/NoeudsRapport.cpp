#include "imports/report/NoeudsRapport.h"

#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv::rapport {

QV_RESOURCESTRING(SRapportEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")

std::vector<TNoeudXml> Enfants(const TNoeudXml& AParent, StringView ANom) {
  std::vector<TNoeudXml> R;
  if (AParent.EstNul()) return R;
  for (TNoeudXml N = AParent.PremierEnfant(); !N.EstNul(); N = N.Suivant())
    if (N.EstElement() && N.Nom() == ANom) R.push_back(N);
  return R;
}

TNoeudXml Enfant(const TNoeudXml& AParent, StringView ANom) {
  if (AParent.EstNul()) return {};
  for (TNoeudXml N = AParent.PremierEnfant(); !N.EstNul(); N = N.Suivant())
    if (N.EstElement() && N.Nom() == ANom) return N;
  return {};
}

TNoeudXml EnfantAvecAttribut(const TNoeudXml& AParent, StringView ANom, StringView AAttribut, StringView AValeur) {
  if (AParent.EstNul()) return {};
  for (TNoeudXml N = AParent.PremierEnfant(); !N.EstNul(); N = N.Suivant())
    if (N.EstElement() && N.Nom() == ANom && N.AttributPresent(AAttribut) && N.Attribut(AAttribut) == AValeur) return N;
  return {};
}

TNoeudXml EnfantAvecTexte(const TNoeudXml& AParent, StringView ANom, StringView ANomEnfant, StringView ATexte) {
  if (AParent.EstNul()) return {};
  for (TNoeudXml N = AParent.PremierEnfant(); !N.EstNul(); N = N.Suivant())
    if (N.EstElement() && N.Nom() == ANom) {
      const TNoeudXml E = Enfant(N, ANomEnfant);
      if (!E.EstNul() && E.Texte() == ATexte) return N;
    }
  return {};
}

String TexteEnfant(const TNoeudXml& AParent, StringView ANom) {
  const TNoeudXml E = Enfant(AParent, ANom);
  return E.EstNul() ? String() : E.Texte();
}

String TexteXml(StringView ATexte) {
  String R(ATexte);
  const size_t N = R.size();
  for (size_t I = 0; I < N; ++I) {
    const char16_t C = R[I];
    if (C >= 0xD800 && C <= 0xDBFF && I + 1 < N && R[I + 1] >= 0xDC00 && R[I + 1] <= 0xDFFF) {
      ++I;
      continue;
    }
    const bool Controle = C < 0x20 && C != u'\t' && C != u'\n' && C != u'\r';
    if (Controle || (C >= 0xD800 && C <= 0xDFFF) || C == 0xFFFE || C == 0xFFFF) R[I] = 0xFFFD;
  }
  return R;
}

bool EstBlanc(StringView ATexte) { return Trim(ATexte).empty(); }

Integer EntierRapport(StringView ATexte) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(ATexte, V, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))
    throw EConvertError(Texte(SRapportEntierIncorrect, {String(ATexte)}));
  return static_cast<Integer>(V);
}

}  // namespace qv::rapport
