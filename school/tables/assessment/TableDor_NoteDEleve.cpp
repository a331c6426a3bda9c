/*
 * Follows the link between students and assignments through the marks, and answers questions of
 * date. The dates are those of the assignments, read through FDevoirs for each mark. The methods
 * that return a latest date share DerniereDate and differ only in the test they hand it.
 */
#include "school/tables/assessment/TableDor_NoteDEleve.h"

#include <algorithm>

#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

TCardinalDynArray TXiNoteDEleve::GetListeElevesNotesDeDevoir(Cardinal ADevoir) const {
  TCardinalDynArray R;
  // One entry per mark, in the order of the marks' list; nothing removes duplicates.
  for (const Cardinal N : GetListeNotesDeDevoir(ADevoir)) R.push_back(GetArticle(N, gaNil)->FContenu.NumeroEleve);
  return R;
}

TCardinalDynArray TXiNoteDEleve::GetListeDevoirsNotesDEleve(Cardinal AEleve) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeNotesDEleve(AEleve)) R.push_back(GetArticle(N, gaNil)->FContenu.NumeroDevoir);
  return R;
}

template <class TGarder>
TDateTime TXiNoteDEleve::DerniereDate(Cardinal AEleve, TGarder&& AGarder) const {
  // 0 stands for no date and is what the caller gets when no mark passes the test.
  TDateTime R = 0;
  for (const Cardinal N : GetListeNotesDEleve(AEleve)) {
    const TypeNoteDEleve& LNote = GetArticle(N, gaNil)->FContenu;
    TypeDevoir D{};
    // A mark whose assignment cannot be read is skipped. Taking the maximum makes the order of the
    // marks irrelevant: dates 20, 10 and 30 with a test of at most 20 give 20.
    if (FDevoirs->LireArticle(LNote.NumeroDevoir, D) && AGarder(LNote, D.DateDevoir)) R = std::max(R, D.DateDevoir);
  }
  return R;
}

TDateTime TXiNoteDEleve::GetDateDernierDevoirAvant(Cardinal AEleve, TDateTime ADate) const {
  return DerniereDate(AEleve, [&](const TypeNoteDEleve&, TDateTime D) { return D <= ADate; });
}

TDateTime TXiNoteDEleve::GetDateDernierDevoirNonAbsentApres(Cardinal AEleve, TDateTime ADate) const {
  // The bound is strict here, unlike in GetDateDernierDevoirAvant. The result is the latest date
  // after ADate, not the next one.
  return DerniereDate(AEleve, [&](const TypeNoteDEleve& N, TDateTime D) { return N.Note != 0xFFFD && D > ADate; });
}

TDateTime TXiNoteDEleve::GetDateDernierDevoirEntre(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const {
  // Both ends are included; a start later than the end gives 0.
  return DerniereDate(AEleve, [&](const TypeNoteDEleve&, TDateTime D) { return ADebut <= D && D <= AFin; });
}

TCardinalDynArray TXiNoteDEleve::GetListeNotesDEleveEntre(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const {
  TCardinalDynArray R;
  // An end of 0 or less gives an empty list at once, before any mark is read.
  if (AFin <= 0) return R;
  for (const Cardinal N : GetListeNotesDEleve(AEleve)) {
    TypeDevoir D{};
    if (FDevoirs->LireArticle(GetArticle(N, gaNil)->FContenu.NumeroDevoir, D) && ADebut <= D.DateDevoir &&
        D.DateDevoir <= AFin)
      R.push_back(N);
  }
  return R;
}

}  // namespace qv
