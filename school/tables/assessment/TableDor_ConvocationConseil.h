// The councils' summons. The record, the unique (genre, person, council) key and the council's
// summons by genre (one president at most) come from TableDor_ConvocationConseil.schema; here:
// the president's filter and the lookups.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.schema.h"

namespace qv {

class TXiConvocationConseil : public TXiConvocationConseil_Base {
  QV_CLASSE(TXiConvocationConseil)
 public:
  using TXiConvocationConseil_Base::TXiConvocationConseil_Base;

  // A council's president summons are unique, the others are not.
  TypeModeIndexation ModeIndexationOrigine(const TypeConvocationConseil& AConvocation) const override;
  // A person's summons are unique by genre and council; the summonses of nobody are not.
  TypeModeIndexation ModeIndexationConvoque(const TypeConvocationConseil& AConvocation) const override {
    return AConvocation.NumeroConvoque != 0 ? modeUnique : modeNonUnique;
  }

  // 0 when none.
  Cardinal GetNumeroConvocation(TypeGenreConvocationConseil AGenre, Cardinal AConvoque, Cardinal AConseil) const;
  bool ExisteConvocation(TypeGenreConvocationConseil AGenre, Cardinal AConvoque, Cardinal AConseil,
                         Cardinal& AConvocation) const {
    AConvocation = GetNumeroConvocation(AGenre, AConvoque, AConseil);
    return AConvocation != 0;
  }
  // By genre, article order among equals.
  TCardinalDynArray GetListeConvocationsDeConseil(Cardinal AConseil) const;
  TCardinalDynArray GetListeConvocationsDeConseilEtGenre(Cardinal AConseil, TypeGenreConvocationConseil AGenre) const;
  // Ordered by council.
  TCardinalDynArray GetListeConvocationsDeConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre) const;
  // The person's summons to the councils of the session.
  TCardinalDynArray GetListeConvocationsDansSession(Cardinal ASession, Cardinal AConvoque,
                                                    TypeGenreConvocationConseil AGenre) const;
};

}  // namespace qv
