#include "core/base/ConversionMemorisee.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A source reached through a virtual base, a target at a non-zero distance in each class, and
// a class without the target.
struct TSource {
  virtual ~TSource() = default;
};
struct TAutre : virtual TSource {
  int FA = 1;
};
struct TCible : virtual TSource {
  int FValeur = 0;
};
struct TUn : TAutre, TCible {};
struct TDeux : TCible, TAutre {
  double FPlus = 0;
};
struct TSansCible : TAutre {};

// Whatever the order of the classes met, each conversion is dynamic_cast's.
TEST(ConversionMemorisee, CommeDynamicCastDeClasseEnClasse) {
  TUn Un1, Un2;
  TDeux Deux;
  TSansCible Sans;
  TSource* Objets[] = {&Un1, &Un2, &Deux, &Un1, &Sans, &Sans, &Deux, &Un2, nullptr, &Un1};
  TConversionMemorisee<TCible> Conversion;
  for (TSource* O : Objets) {
    TCible* Attendue = dynamic_cast<TCible*>(O);
    EXPECT_EQ(Conversion(O), Attendue);
  }
  Un2.FValeur = 7;
  EXPECT_EQ(Conversion(static_cast<TSource*>(&Un2))->FValeur, 7);
}

}  // namespace
}  // namespace qv
