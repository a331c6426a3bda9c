/*
 * Matches civility texts to built-in origins, and gives the civility table its defaults, its
 * emptying and its name lookups. The matching depends on the current country, read at each call,
 * while the table locks its built-in articles through a set of numbers that must be emptied
 * together with it.
 */
#include "school/tables/lists/TableDor_Civilite.h"

#include <array>

#include "core/base/Chaines.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

namespace {

// The texts of Mr, Miss, Mrs and of both (variant 2) in a country.
struct TTextesCivilites {
  // Positions 0 to 2 are tested whatever the variant, position 3 only for variant 2.
  std::array<const char16_t*, 4> FTextes;
};
constexpr TTextesCivilites cTextesItalie{{u"Prof.", u"Prof.ssa", u"Sig", u"Prof., Prof.ssa"}};
constexpr TTextesCivilites cTextesAngleterre{{u"Mr", u"Ms", u"Ms", u"Mr, Mrs"}};
constexpr TTextesCivilites cTextesAutres{{u"M.", u"Mlle", u"Mme", u"M,Mme"}};
constexpr Byte cPaysItalie = 1;
constexpr Byte cPaysAngleterre = 6;

bool EgalSansCasse(StringView ATexte, const char16_t* AAttendu) { return ComparerChainesSansCasse(ATexte, AAttendu) == 0; }

}  // namespace

TypeOrigineCreationCivilite OrigineCivilitePredefinie(StringView ATexte, Integer AVariante) {
  const StringView LTexte = Trim(ATexte);
  const Byte LPays = GetPaysCourant();
  const TTextesCivilites& L =
      LPays == cPaysItalie ? cTextesItalie : LPays == cPaysAngleterre ? cTextesAngleterre : cTextesAutres;
  // The first match wins, so the order counts where two texts are the same: in cTextesAngleterre
  // u"Ms" stands at positions 1 and 2 and gives OCC_Pre_Mademoiselle.
  if (EgalSansCasse(LTexte, L.FTextes[0])) return OCC_Pre_Monsieur;
  if (EgalSansCasse(LTexte, L.FTextes[1])) return OCC_Pre_Mademoiselle;
  if (EgalSansCasse(LTexte, L.FTextes[2])) return OCC_Pre_Madame;
  if (AVariante == 2 && EgalSansCasse(LTexte, L.FTextes[3])) return OCC_Pre_MonsieurMadame;
  if (AVariante == 3 && EgalSansCasse(LTexte, u"M. et Mme")) return OCC_Pre_MonsieurMadame;
  return OCC_Utilisateur;
}

TypeModeIndexation TXiCivilite::FiltreIndexOrigine(const TypeCivilite& AEnregistrement) const {
  return ModeIndexOrigineCreation(AEnregistrement);
}

void TXiCivilite::InitialiserContenu(TypeCivilite& AEnregistrement) {
  TXiCivilite_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCC_Utilisateur;
}

void TXiCivilite::Vider() {
  TXiCivilite_Base::Vider();
  // A number left here would keep EstModifiable answering false for it after the table is emptied.
  NumerosCivilitesPredefinies.Vider();
}

Cardinal TXiCivilite::ChercherParNomSansAccents(StringView ANom, bool ASansAccents) const {
  if (!ASansAccents) return ChercherParNom(String(ANom));
  return ChercherTexteSansCasseNiAccents(FIndexNom, &TypeCivilite::Nom, ANom);
}

bool TXiCivilite::EstRenseignee(Cardinal ANumero) const {
  TypeCivilite L{};
  // A name made only of blanks counts as empty.
  return LireArticle(ANumero, L) && !Trim(L.Nom).empty();
}

}  // namespace qv
