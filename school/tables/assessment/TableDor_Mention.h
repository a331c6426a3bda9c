// The mentions a class council may give a student. The record, the table's base class and its
// indexes come from TableDor_Mention.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Mention.schema.h"

namespace qv {

class TXiMention : public TXiMention_Base {
  QV_CLASSE(TXiMention)
 public:
  TXiMention() = default;

  // Every mention, example or not, may be changed or deleted; a number that is no mention may not.
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return ArticleExiste(ANumero); }

  // The mention of that example origin (0 for the user's origin, which is not indexed), of exactly
  // that label; 0 when none.
  Cardinal NumeroDOrigine(TypeOrigineCreationMention AOrigine) const {
    return NumeroDeChamp(FIndexOrigine, &TypeMention::OrigineCreation, AOrigine);
  }
  Cardinal NumeroDeLibelle(const String& ALibelle) const {
    return NumeroDeChamp(FIndexLibelle, &TypeMention::Libelle, ALibelle);
  }
  // The label of an example origin, translated; empty for the user's.
  static String LibelleExemple(TypeOrigineCreationMention AOrigine);
};

// The example a label names, compared ignoring case (accents count) with "Félicitations",
// "Encouragements", "Avertissement de travail", "Avertissement de conduite"; the user's origin for
// any other. The older stored layouts give their mentions an origin by it; labels are recognised
// against these French texts whatever the interface's language.
TypeOrigineCreationMention OrigineMentionDeLibelle(StringView ALibelle);

}  // namespace qv
