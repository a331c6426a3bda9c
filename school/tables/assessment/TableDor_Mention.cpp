#include "school/tables/assessment/TableDor_Mention.h"

#include "core/base/Collation.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SMentionFelicitations, u"Félicitations")
QV_RESOURCESTRING(SMentionEncouragements, u"Encouragements")
QV_RESOURCESTRING(SMentionAvertissementTravail, u"Avertissement de travail")
QV_RESOURCESTRING(SMentionAvertissementConduite, u"Avertissement de conduite")

namespace {

// The examples' labels, in the order of their origins (from OCMent_Expl_Felicitations).
const TResourceString* const cLibellesExemples[] = {&SMentionFelicitations, &SMentionEncouragements,
                                                    &SMentionAvertissementTravail, &SMentionAvertissementConduite};
// A label added without its origin stops the build; the order of the labels is not checked.
static_assert(std::size(cLibellesExemples) == OCMent_Expl_AvertissementDeConduite);

}  // namespace

TypeOrigineCreationMention OrigineMentionDeLibelle(StringView ALibelle) {
  // "encouragements" matches index 1 and gives origin 2.
  for (size_t I = 0; I < std::size(cLibellesExemples); ++I)
    if (TextesEgaux(ALibelle, cLibellesExemples[I]->FTexte, STX_SansCasse))
      return static_cast<TypeOrigineCreationMention>(I + 1);
  return OCMent_Utilisateur;
}

String TXiMention::LibelleExemple(TypeOrigineCreationMention AOrigine) {
  // Origins with no label are refused before the subtraction; origin 4 reads index 3.
  if (AOrigine == OCMent_Utilisateur || AOrigine > OCMent_Expl_AvertissementDeConduite) return String();
  return Texte(*cLibellesExemples[AOrigine - 1]);
}

}  // namespace qv
