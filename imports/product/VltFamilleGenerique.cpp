#include "imports/product/VltFamilleGenerique.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TFamilleGenerique::GetArticleNumero(const TypeFamilleGenerique& AArticle) {
  return GetArticleNumero(static_cast<Cardinal>(GetNumeroBaseCourante()), AArticle);
}

Cardinal TFamilleGenerique::GetArticleNumero(Cardinal A_IBase, const TypeFamilleGenerique& AArticle) {
  const TXiFamilleGenerique* T = TableCourante<TXiFamilleGenerique>(static_cast<Integer>(A_IBase));
  if (!T) return 0;
  // The index orders on the genre, the label then the teacher: the first family at or after the
  // reduced label is the only candidate.
  TypeFamilleGenerique Cle{};
  Cle.Genre = AArticle.Genre;
  Cle.Libelle = NomReduit(AArticle.Libelle);
  Cle.NumeroProfesseur = AArticle.NumeroProfesseur;
  return T->ChercherSansCasseNiAccents(T->FIndexGenreLibelleProfesseur, Cle, 0, [&](const TypeFamilleGenerique& F) {
    return F.Genre == AArticle.Genre && F.NumeroProfesseur == AArticle.NumeroProfesseur &&
           !ChainesDifferentesSansCasseNiAccents(F.Libelle, AArticle.Libelle);
  });
}

}  // namespace qv
