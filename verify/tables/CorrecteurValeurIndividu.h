// The corrector of the individual a record designates (GenreIndividu, NumeroIndividu): both set
// to 0 and the record written back through its table, reported "Modification article
// effectuée" or "Modification article impossible" in the standard form.
#pragma once

#include "core/base/Format.h"
#include "store/ExceptionsNet.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

template <class T>
class TCorrecteurValeurIndividu : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    bool Fait = false;
    if (FXi && FXi->ArticleExiste(ANumeroArticle)) {
      T R{};
      FXi->LireArticle(ANumeroArticle, &R);
      R.GenreIndividu = {};
      R.NumeroIndividu = 0;
      try {
        FXi->Modifier(ANumeroArticle, &R);
        Fait = true;
      } catch (const Exception&) {
      }
    }
    AErreur = NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                                    {Fait ? u"Modification article effectuée" : u"Modification article impossible",
                                     FXi ? FXi->ClasseObjet().NomClasse() : String(), ANumeroArticle}));
  }
};

}  // namespace qv
