// The homework-book elements named by their genre in the stored layouts (the entries' elements,
// the progression folders' elements, the attached documents' links): a lesson content or a
// homework, in the table the school base's genre map gives the genre.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "store/NetXiDor.h"

namespace qv {

// The stored genre as the record holds it: a genre beyond the homework reads as the first one,
// so that no lookup by genre overruns (its element is refused by ConvertirElementCDT).
TypeGenreElementCDT GenreElementCDTStocke(Byte AGenre);

// The element read (ident into number, ALire) or written: a required reference in the table of
// its genre; a genre beyond the homework gives 0 and the error "ElementCDT inexistant".
Cardinal ConvertirElementCDT(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur);

}  // namespace qv
