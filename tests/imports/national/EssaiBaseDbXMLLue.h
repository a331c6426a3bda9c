// The fixture of the export models' tests: a base of the model read once for the suite
// (SetUpTestSuite of the suite's class sets Base), and what its cases ask of it.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include "imports/national/BaseDbXML.h"

namespace qv {

template <class TBaseLue>
class TEssaiBaseDbXMLLue : public ::testing::Test {
 protected:
  // Every case reads what the suite read: nothing when the reading failed.
  void SetUp() override {
    ASSERT_NE(std::getenv("QV_DONNEES_NATIONALES"), nullptr);
    ASSERT_FALSE(Base->LignesRapport().empty());
    ASSERT_EQ(Base->LignesRapport().back(), u"Le traitement a réussi.");
  }
  template <class T>
  static TTableDbXML* TableDe() {
    return Base->TableDeClasse(ClasseArticleDe<T>());
  }
  template <class T>
  static Integer Nombre() {
    TTableDbXML* T_ = TableDe<T>();
    return T_ ? T_->NombreArticles() : -1;
  }
  // Article ANumero of its table (its table's own object).
  template <class T>
  static TRef<T> Article(Integer ANumero) {
    TRef<TArticle> A = TableDe<T>()->GetArticle(ANumero, 0);
    return TRef<T>(dynamic_cast<T*>(A.get()));
  }
  // The number of the article a reference points at; 0 for an empty reference.
  static Integer Numero(const TRef<TArticle>& AArticle) { return AArticle ? AArticle->GetNumero() : 0; }
  static Integer Occurrences(const String& ALigne) {
    const auto& L = Base->LignesRapport();
    return static_cast<Integer>(std::count(L.begin(), L.end(), ALigne));
  }

  static inline TBaseLue* Base = nullptr;
};

}  // namespace qv
