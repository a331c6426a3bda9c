/*
 * Finds the summonses of a council or of a person through two indexes. One helper builds every
 * key, and the number given to a list search says how many leading fields count, so the remaining
 * ones are mere filler.
 */
#include "school/tables/assessment/TableDor_ConvocationConseil.h"

#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

namespace {

// AConvoque can stay 0 for the searches by council, which stop at the genre and never compare it.
TypeConvocationConseil CleConvocation(Cardinal AConseil, TypeGenreConvocationConseil AGenre, Cardinal AConvoque = 0) {
  TypeConvocationConseil C{};
  C.NumeroConseil = AConseil;
  C.GenreConvoque = AGenre;
  C.NumeroConvoque = AConvoque;
  return C;
}

}  // namespace

TypeModeIndexation TXiConvocationConseil::ModeIndexationOrigine(const TypeConvocationConseil& C) const {
  // A second president for the same council would meet the same key and collide, while summonses
  // of another genre can share theirs.
  return C.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
}

Cardinal TXiConvocationConseil::GetNumeroConvocation(TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                                                     Cardinal AConseil) const {
  return NumeroDeCle(FIndexConvoque, CleConvocation(AConseil, AGenre, AConvoque));
}

TCardinalDynArray TXiConvocationConseil::GetListeConvocationsDeConseil(Cardinal AConseil) const {
  // GCC_President filters nothing here: only the council is compared, so summonses of every genre
  // are returned.
  return ListeNumerosDeCle(FIndexConseil, CleConvocation(AConseil, GCC_President), 1);
}

TCardinalDynArray TXiConvocationConseil::GetListeConvocationsDeConseilEtGenre(Cardinal AConseil,
                                                                           TypeGenreConvocationConseil AGenre) const {
  return ListeNumerosDeCle(FIndexConseil, CleConvocation(AConseil, AGenre), 2);
}

TCardinalDynArray TXiConvocationConseil::GetListeConvocationsDeConvoque(Cardinal AConvoque,
                                                                     TypeGenreConvocationConseil AGenre) const {
  // The index runs by genre, person, then council. Comparing two fields stops before the council,
  // so the 0 passed for it is not searched for.
  return ListeNumerosDeCle(FIndexConvoque, CleConvocation(0, AGenre, AConvoque), 2);
}

TCardinalDynArray TXiConvocationConseil::GetListeConvocationsDansSession(Cardinal ASession, Cardinal AConvoque,
                                                                      TypeGenreConvocationConseil AGenre) const {
  TCardinalDynArray R;
  // The council's existence is checked before its session is asked for, so a summons whose council
  // is gone is skipped. The result keeps the order by council.
  for (const Cardinal N : GetListeConvocationsDeConvoque(AConvoque, AGenre))
    if (const Cardinal LConseil = GetArticle(N, gaException)->FContenu.NumeroConseil;
        FConseils->ArticleExiste(LConseil) && FConseils->GetNumeroSessionDeConseil(LConseil) == ASession)
      R.push_back(N);
  return R;
}

}  // namespace qv
