// The motifs of the students' lateness. The record, TXiMotifRetard_Base, its references and
// indexes come from TableDor_MotifRetard.schema; here: every existing motif may be changed and
// deleted, the origin index keeps none, the built-in labels and codes and the origin of a label.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_MotifRetard.schema.h"

namespace qv {

class TXiMotifRetard : public TXiMotifRetard_Base {
  QV_CLASSE(TXiMotifRetard)
 public:
  using TXiMotifRetard_Base::TXiMotifRetard_Base;

  // True for any existing motif, built-in ones too.
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  // No motif is indexed by its origin: the built-in ones are found by their label.
  TypeModeIndexation ModeIndexationOrigine(const TypeMotifRetard&) const override { return modeNonIndexe; }

  // The built-in motif a label names ("SANS EXCUSES" ...), ignoring case (accents count); the
  // user's origin for any other.
  static TypeOrigineCreationMotifRetard OrigineDeLibelle(StringView ALibelle);
  // The label ("CONVOCATION ADMINISTRATIVE" ...) and code ("CA" ...) of a built-in origin, the
  // same texts whatever the interface's language; empty for the user's.
  static String LibellePredefini(TypeOrigineCreationMotifRetard AOrigine);
  static String CodePredefini(TypeOrigineCreationMotifRetard AOrigine);
};

}  // namespace qv
