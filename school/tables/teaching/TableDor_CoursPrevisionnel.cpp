/*
 * Finds forecast courses and works out which services, and which weighting, a course depends on. A
 * course refers to a service, an alignment or both. ServicesDeCours looks at the alignment first,
 * whereas PonderationDeCours looks at the course's own service first.
 */
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"

#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

Cardinal TXiCoursPrevisionnel::LireParServiceEtAlignement(Cardinal ANumeroService, Cardinal ANumeroAlignement,
                                                          TypeCoursPrevisionnel& ACours) const {
  // ACours is both search key and result: it is cleared so that only the two key fields are set,
  // and its former content is lost even when nothing is found.
  ACours = {};
  ACours.NumeroServicePrev = ANumeroService;
  ACours.NumeroAlignementPrev = ANumeroAlignement;
  return ChercherEtLireDeCle(FIndexServiceAlignement, ACours);
}

TCardinalDynArray TXiCoursPrevisionnel::ServicesDeCours(Cardinal ANumeroCours) const {
  const TypeCoursPrevisionnel C = Lire(ANumeroCours);
  // Without an alignment the list has exactly one item, which is 0 if the course has no service
  // either.
  if (C.NumeroAlignementPrev == 0) return {C.NumeroServicePrev};
  return FServices ? FServices->NumerosDeAlignement(C.NumeroAlignementPrev).GetTableau() : TCardinalDynArray{};
}

Cardinal TXiCoursPrevisionnel::PonderationDeCours(const TypeCoursPrevisionnel& ACours) const {
  if (!FServices) return 0;
  TypeServicePrevisionnel S;
  if (ACours.NumeroServicePrev)
    return FServices->LireArticle(ACours.NumeroServicePrev, S) ? S.NumeroPonderation : 0;
  const Cardinal LPremier = FServices->PremierDeAlignement(ACours.NumeroAlignementPrev);
  return LPremier != 0 && FServices->LireArticle(LPremier, S) ? S.NumeroPonderation : 0;
}

void TXiCoursPrevisionnel::FusionnerCompositions(const TypeListeCompositionCoursPrev& A,
                                                 const TypeListeCompositionCoursPrev& B,
                                                 const TypeListeCompositionCoursPrev& C, TypeCoursPrevisionnel& ACours) {
  // The target is emptied before the sources are read, so none of A, B and C may be ACours's own
  // list.
  ACours.ListeCompositions.Effacer();
  for (const TypeListeCompositionCoursPrev* L : {&A, &B, &C})
    for (const TypeCompositionCoursPrev& X : L->VersTableau()) ACours.ListeCompositions.AjouterComposition(X);
}

}  // namespace qv
