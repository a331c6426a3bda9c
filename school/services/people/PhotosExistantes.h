// Which people of a base have no photo file: the application installs the answer (it knows
// where the photo folders are: the school base's photo queries, Requetes_Photo.h, once it has
// published them). None installed, no photo exists. The teachers' and the students' lists
// "without photo" read it.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;

// The people of that kind of ABase without a photo file, in number order.
using TTestPhotoExistante = std::function<TCardinalDynArray(TBaseXi& ABase, TypeGenreRessourcePhoto AGenre)>;
// An empty test uninstalls it.
void InstallerTestPhotoExistante(TTestPhotoExistante ATest);
// The installed answer; ATous (every person of the kind, in number order) when none is installed.
TCardinalDynArray ListeSansPhoto(TBaseXi& ABase, TypeGenreRessourcePhoto AGenre, const TCardinalDynArray& ATous);

}  // namespace qv
