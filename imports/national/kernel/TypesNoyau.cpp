/*
 * Turns enumeration values and sets of small integers into text. Single values go through
 * NomValeur, which reads the names declared with the enumeration; both set forms hand
 * TexteEnsemble a membership test and a naming function, and it does the grouping and the
 * brackets.
 */
#include "imports/national/kernel/TypesNoyau.h"

namespace qv {

namespace {

// The value's name from its enumeration's declaration; "Inconnu" beyond it.
template <class E>
String NomValeur(E AValeur) {
  const TInfosEnumeration& Infos = InfosEnumeration(static_cast<E*>(nullptr));
  // A negative value becomes a huge size_t here, so the one upper test on the next line rejects it
  // too.
  const auto Ordinal = static_cast<size_t>(AValeur);
  return Ordinal < Infos.Valeurs.size() ? Infos.Valeurs[Ordinal] : String(u"Inconnu");
}

String Decimal(Integer AValeur) {
  const std::string Texte = std::to_string(AValeur);
  return String(Texte.begin(), Texte.end());
}

}  // namespace

String TexteEnsemble(Integer ADernier, const std::function<bool(Integer)>& AContient,
                     const std::function<String(Integer)>& ANom) {
  String Texte;
  for (Integer I = 0; I <= ADernier; ++I) {
    if (!AContient(I)) continue;
    Integer Fin = I;
    while (Fin < ADernier && AContient(Fin + 1)) ++Fin;
    if (!Texte.empty()) Texte += u",";
    Texte += ANom(I);
    if (Fin > I) Texte += u".." + ANom(Fin);
    I = Fin;
  }
  return u"[" + Texte + u"]";
}

String TChaineCollectable::StrOptionCollecte(TypeOptionCollecte AOptionCollecte) { return NomValeur(AOptionCollecte); }

String TChaineCollectable::StrOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
  // OC_AvecMessage is the last option declared; one added after it stays out of the text until
  // this bound moves.
  return TexteEnsemble(
      OC_AvecMessage, [&](Integer I) { return AOptionsCollecte.Contient(static_cast<TypeOptionCollecte>(I)); },
      [](Integer I) { return StrOptionCollecte(static_cast<TypeOptionCollecte>(I)); });
}

String TChaineType::StrEtatInstance(TypeEtatInstance AValeur) { return NomValeur(AValeur); }
String TChaineType::StrRegleUniciteIndex(TypeRegleUniciteIndex AValeur) { return NomValeur(AValeur); }
String TChaineType::StrDirectionTri(TypeDirectionTri AValeur) { return NomValeur(AValeur); }
String TChaineType::StrDirection(TypeDirection AValeur) { return NomValeur(AValeur); }
String TChaineType::StrResultatRecherche(TypeResultatRecherche AValeur) { return NomValeur(AValeur); }
String TChaineType::StrRegleSuppression(TypeRegleSuppressionReference AValeur) { return NomValeur(AValeur); }

String TChaineType::StrNumerosChamp(const TypeNumerosChamp& ANumeros) {
  return TexteEnsemble(
      255, [&](Integer I) { return ANumeros.test(static_cast<size_t>(I)); }, Decimal);
}

}  // namespace qv
