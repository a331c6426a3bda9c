/*
 * Holds one process-wide photo test, which installing replaces and listing consults.
 */
#include "school/services/people/PhotosExistantes.h"

namespace qv {

namespace {
// Built at the first call, so even another file's static initialiser can install a test.
TTestPhotoExistante& TestPhotoExistante() {
  static TTestPhotoExistante Test;
  return Test;
}
}  // namespace

void InstallerTestPhotoExistante(TTestPhotoExistante ATest) { TestPhotoExistante() = std::move(ATest); }

TCardinalDynArray ListeSansPhoto(TBaseXi& ABase, TypeGenreRessourcePhoto AGenre, const TCardinalDynArray& ATous) {
  const TTestPhotoExistante& Test = TestPhotoExistante();
  // An empty list from the test stands: ATous does not replace it.
  return Test ? Test(ABase, AGenre) : ATous;
}

}  // namespace qv
