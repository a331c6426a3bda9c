// The kind of an older follow-up record by its stored Word.
#include <gtest/gtest.h>

#include "school/stored/core/GenreSuiviVlt.h"

namespace qv {
namespace {

TEST(GenreSuiviVlt, ChaqueValeurStockeeDonneSonGenre) {
  const std::pair<Word, TypeGenreAbsenceRetard> Cas[] = {
      {0, GAR_Absence},         {1, GAR_Retard},  {2, GAR_Absence},     {3, GAR_AbsenceRepas},
      {4, GAR_AbsenceInternat}, {5, GAR_Absence}, {65535, GAR_Absence},
  };
  for (const auto& [Stocke, Genre] : Cas) EXPECT_EQ(ConvertirGenreSuiviVLT(Stocke), Genre) << Stocke;
}

}  // namespace
}  // namespace qv
