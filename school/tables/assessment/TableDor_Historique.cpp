#include "school/tables/assessment/TableDor_Historique.h"

#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiHistorique, TXiHistorique_Base)

TCardinalDynArray TXiHistorique::ListeHistoriquesDeClasse(Cardinal ANumero, TypeGenreClasseHistorique AGenre) const {
  TypeHistorique LCle{};
  LCle.GenreClasseHistorique = AGenre;
  LCle.NumeroClasse = ANumero;
  return ListeNumerosDeCle(FIndexClasse, LCle, 2);
}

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
