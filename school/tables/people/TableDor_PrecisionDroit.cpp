#include "school/tables/people/TableDor_PrecisionDroit.h"

#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiPrecisionDroit::GetListePrecisionsPour(TypeGenrePrecisionDroitPour AGenre,
                                                            Cardinal ANumeroPour) const {
  TypePrecisionDroit LCle{};
  LCle.Pour.Genre = AGenre;
  LCle.Pour.NumeroPour = ANumeroPour;
  return ListeNumerosDeCle(FIndexPour, LCle, 2);
}

TCardinalDynArray TXiPrecisionDroit::GetListePrecisionsSur(TypeGenrePrecisionDroitSur AGenre, Cardinal ANumeroSur) const {
  TypePrecisionDroit LCle{};
  LCle.Sur.Genre = AGenre;
  LCle.Sur.NumeroSur = ANumeroSur;
  return ListeNumerosDeCle(FIndexSur, LCle, 2);
}

}  // namespace qv
