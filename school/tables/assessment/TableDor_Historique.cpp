#include "school/tables/assessment/TableDor_Historique.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_MetaMatiere.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiHistorique, TXiHistorique_Base)

TCardinalDynArray TXiHistorique::NumerosHistoriquesDeProfesseur(TypeGenreProfesseurHistorique AGenre,
                                                                Cardinal ANumero) const {
  TypeHistorique LCle{};
  LCle.GenreProfesseurHistorique = AGenre;
  LCle.NumeroProfesseur = ANumero;
  return ListeNumerosDeCle(FIndexProfesseur, LCle, 2);
}

Cardinal TXiHistorique::NumeroHistoriqueEquivalent(const TypeHistorique& ALigne, TypeGenreProfesseurHistorique AGenre,
                                                   Cardinal ANumero) const {
  for (Cardinal N : NumerosHistoriquesDeProfesseur(AGenre, ANumero)) {
    const TypeHistorique& H = Lire(N);
    if (H.Annee == ALigne.Annee && H.NumeroNiveau == ALigne.NumeroNiveau &&
        H.GenreEleveHistorique == ALigne.GenreEleveHistorique && H.NumeroEleve == ALigne.NumeroEleve &&
        H.NumeroMetaMatiere == ALigne.NumeroMetaMatiere && H.NumeroMatiere == ALigne.NumeroMatiere &&
        H.GenreClasseHistorique == ALigne.GenreClasseHistorique && H.NumeroClasse == ALigne.NumeroClasse)
      return N;
  }
  return 0;
}

QV_FABRIQUE_TABLE_VLT(TXiHistorique)

}  // namespace qv
