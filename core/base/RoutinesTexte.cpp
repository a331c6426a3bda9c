#include "core/base/RoutinesTexte.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

String SautDeLigne(TypeSautDeLigne AType) {
  switch (AType) {
    case SL_LF: return u"\n";
    case SL_CR: return u"\r";
    default: return u"\r\n";
  }
}

String DecoderEntites(StringView AChaine, const TEntitesSgml& AEntites, bool AGarderAscii) {
  // Only well-formed decimal numeric entities remain after this step.
  const String Numerique = AEntites.RemplacerNomsEntitesParCodes(AChaine);
  String R;
  R.reserve(Numerique.size());
  bool EntiteGardee = false;
  size_t I = 0;
  for (size_t Esperluette; (Esperluette = Numerique.find(u"&#", I)) != String::npos;) {
    R.append(Numerique, I, Esperluette - I);
    const size_t Fin = Numerique.find(u';', Esperluette);
    Cardinal Code = 0;
    for (size_t K = Esperluette + 2; K < Fin; ++K) Code = Code * 10 + (Numerique[K] - u'0');
    if (AGarderAscii && Code < 128) {
      R.append(Numerique, Esperluette, Fin - Esperluette + 1);
      EntiteGardee = true;
    } else {
      R.push_back(static_cast<WideChar>(Code));
    }
    I = Fin + 1;
  }
  R.append(Numerique, I);
  // Kept entities go back to their names; every "&" left belongs to one of them.
  return EntiteGardee ? AEntites.RemplacerCodesEntitesParNoms(R) : R;
}

String EchapperXML(StringView AChaine, bool AAvecGuillemets) {
  String R;
  R.reserve(AChaine.size());
  for (WideChar C : AChaine) {
    switch (C) {
      case u'&': R += u"&amp;"; break;
      case u'<': R += u"&lt;"; break;
      case u'>': R += u"&gt;"; break;
      case u'"':
        if (AAvecGuillemets) R += u"&quot;";
        else R.push_back(C);
        break;
      default: R.push_back(C);
    }
  }
  return R;
}

String RemplacerCaracteresNonEncodables(StringView AChaine, const TEncoding& AEncodage,
                                        const TEntitesSgml& AEntites) {
  // The encodings convert one character at a time, so a character that does not come back
  // from a conversion of its own is exactly one that changes the whole text; each of its
  // UTF-16 units becomes an entity (a pair outside the 16-bit plane gives two entities).
  std::unordered_map<char32_t, bool> LEncodable;
  auto EstEncodable = [&](StringView ACaractere, char32_t ACode) {
    const auto I = LEncodable.find(ACode);
    if (I != LEncodable.end()) return I->second;
    const bool R = AEncodage.GetString(AEncodage.GetBytes(ACaractere)) == ACaractere;
    LEncodable.emplace(ACode, R);
    return R;
  };
  String R;
  R.reserve(AChaine.size());
  for (size_t I = 0; I < AChaine.size();) {
    size_t Longueur = 1;
    char32_t Code = AChaine[I];
    if (Code >= 0xD800 && Code <= 0xDBFF && I + 1 < AChaine.size() && AChaine[I + 1] >= 0xDC00 &&
        AChaine[I + 1] <= 0xDFFF) {
      Code = 0x10000 + ((Code - 0xD800) << 10) + (AChaine[I + 1] - 0xDC00);
      Longueur = 2;
    } else if (Code >= 0xD800 && Code <= 0xDFFF) {
      Code = 0x110000 + Code;  // a lone surrogate, kept apart from the characters
    }
    const StringView Caractere = AChaine.substr(I, Longueur);
    if (EstEncodable(Caractere, Code)) {
      R += Caractere;
    } else {
      for (WideChar U : Caractere) R += AEntites.EntiteDuCaractere(U);
    }
    I += Longueur;
  }
  return R;
}

String SautsDeLigneEnBR(StringView AChaine) {
  String R;
  R.reserve(AChaine.size());
  for (size_t I = 0; I < AChaine.size(); ++I) {
    if (AChaine[I] == u'\r' && I + 1 < AChaine.size() && AChaine[I + 1] == u'\n') R += u"<br>";
    R.push_back(AChaine[I]);
  }
  return R;
}

String NormaliserFinsDeLigne(StringView AChaine, TypeSautDeLigne AType) {
  const String Saut = SautDeLigne(AType);
  String R;
  R.reserve(AChaine.size());
  for (size_t I = 0; I < AChaine.size(); ++I) {
    const WideChar C = AChaine[I];
    if (C == u'\r' || C == u'\n') {
      if (C == u'\r' && I + 1 < AChaine.size() && AChaine[I + 1] == u'\n') ++I;
      R += Saut;
    } else {
      R.push_back(C);
    }
  }
  return R;
}

namespace {
// Wraps a text that holds no line break.
void CouperSegment(StringView ASegment, StringView ASautDeLigne, size_t ALargeur, String& ASortie) {
  while (ASegment.size() > ALargeur) {
    const size_t Blanc = ASegment.substr(0, ALargeur).rfind(u' ');
    const size_t Coupure = Blanc == StringView::npos ? ALargeur : Blanc + 1;
    ASortie += ASegment.substr(0, Coupure);
    ASortie += ASautDeLigne;
    ASegment.remove_prefix(Coupure);
  }
  ASortie += ASegment;
}
}  // namespace

String CouperLignes(StringView AChaine, StringView ASautDeLigne, Integer ALargeur) {
  const size_t Largeur = static_cast<size_t>(std::max<Integer>(ALargeur, 1));
  if (AChaine.size() <= Largeur) return String(AChaine);
  // Each part between existing line breaks is wrapped on its own.
  String R;
  R.reserve(AChaine.size() + AChaine.size() / Largeur * (ASautDeLigne.size() + 1));
  size_t Debut = 0;
  if (!ASautDeLigne.empty()) {
    for (size_t P; (P = AChaine.find(ASautDeLigne, Debut)) != StringView::npos; Debut = P + ASautDeLigne.size()) {
      CouperSegment(AChaine.substr(Debut, P - Debut), ASautDeLigne, Largeur, R);
      R += ASautDeLigne;
    }
  }
  CouperSegment(AChaine.substr(Debut), ASautDeLigne, Largeur, R);
  return R;
}

String CouperLignesSelonSautDeLigne(StringView AChaine, Integer ALargeur, TypeSautDeLigne AType) {
  return CouperLignes(AChaine, SautDeLigne(AType), ALargeur);
}

}  // namespace qv
