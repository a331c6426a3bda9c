/*
 * Converts between the statistics labels and the built-in origins of streams, and derives a
 * stream's genre from its origin. One array, ordered as the enumeration, serves both directions,
 * so a label's place in it is what ties it to its origin. The genre needs no array, as the origins
 * are grouped by lower secondary, upper secondary and vocational, in that order.
 */
#include "school/tables/lists/TableDor_Filiere.h"

#include <iterator>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"

namespace qv {

namespace {

// The label of origin k at position k - 1.
constexpr const char16_t* cLibellesFilieres[] = {
    u"6ème",
    u"5ème",
    u"4ème (y.c. technologiques)",
    u"3ème (y.c. technologiques et projet professionnel)",
    u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
    u"Total des SEGPA",
    u"Seconde de détermination",
    u"Autres secondes (techno spécifique, BT et spéciale)",
    u"1ère S",
    u"1ère L",
    u"1ère ES",
    u"1ère STI",
    u"1ère STL",
    u"1ère SMS",
    u"1ère STT",
    u"Autres 1ère technologiques",
    u"1ère d'adaptation",
    u"Terminale S",
    u"Terminale L",
    u"Terminale ES",
    u"Terminale STI",
    u"Terminale STL",
    u"Terminale SMS",
    u"Terminale STT",
    u"Autres terminales technologiques",
    u"1ère année de CAP (en 2 ans) production",
    u"1ère année de CAP (en 2 ans) services",
    u"2ème année de CAP (en 2 ans) production",
    u"2ème année de CAP (en 2 ans) services",
    u"2nde professionnelle (BEP en 2 ans) production",
    u"2nde professionnelle (BEP en 2 ans) services",
    u"Terminale professionnelle (BEP en 2 ans) production",
    u"Terminale professionnelle (BEP en 2 ans) services",
    u"1ère professionnelle (BAC PRO en 2 ans) production",
    u"1ère professionnelle (BAC PRO en 2 ans) services",
    u"Terminale professionnelle (BAC PRO en 2 ans) production",
    u"Terminale professionnelle (BAC PRO en 2 ans) services",
    u"4ème technologique",
    u"3ème technologique et à voie professionnelle",
    u"Autres niveaux de second cycle professionnel",
};
// Checks the count only: a label added without its origin stops the build, two labels swapped do
// not.
static_assert(std::size(cLibellesFilieres) == OCF_Pre_Pro_AutresPro);

}  // namespace

TypeOrigineCreationFiliere OrigineFiliereDeLibelle(StringView ALibelle) {
  const StringView LLibelle = Trim(ALibelle);
  // Position 1, u"5ème", gives origin 2.
  for (size_t I = 0; I < std::size(cLibellesFilieres); ++I)
    if (TextesEgaux(LLibelle, cLibellesFilieres[I], STX_SansCasse))
      return static_cast<TypeOrigineCreationFiliere>(I + 1);
  return OCF_Utilisateur;
}

String LibelleFiliereDeOrigine(TypeOrigineCreationFiliere AOrigine) {
  // Unsigned, so a negative value would become huge and fail the upper bound; 0 fails the lower
  // one.
  const size_t Origine = static_cast<size_t>(AOrigine);
  return Origine >= 1 && Origine <= std::size(cLibellesFilieres) ? String(cLibellesFilieres[Origine - 1]) : String();
}

TypeGenreFiliere GenreFiliereDeOrigine(TypeOrigineCreationFiliere AOrigine) {
  // The bounds rely on the order of the origins. OCF_Utilisateur, being 0, passes this first test
  // too, so the result has a meaning for built-in origins only.
  if (AOrigine <= OCF_Pre_College_Segpa) return College;
  return AOrigine <= OCF_Pre_Lycee_AutresTerTechno ? Lycee : Professionnel;
}

}  // namespace qv
