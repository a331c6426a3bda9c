#include "school/tables/core/Requetes_EleveVlt.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"

namespace qv {

Cardinal TRequetesEleveVlt::GetClasseDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) const {
  const TypeEnsembleCardinal Classes = FRelations->RessourcesDElevePourGenreALaDate(qv::Classe, ANumeroEleve, ADate);
  return Classes.Count() > 0 ? Classes.GetElement(0) : 0;
}

Cardinal TRequetesEleveVlt::GetClasseDeLElevePourLaPeriode(Cardinal ANumeroEleve, TDateTime ADebut,
                                                           TDateTime AFin) const {
  Cardinal R = 0;
  TDateTime Fin = 0;
  for (Cardinal N : FRelations->RelationsDElevePourGenreSurPeriode(ANumeroEleve, qv::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    if (R == 0 || L.DateFin > Fin) {
      R = L.NumeroRessource;
      Fin = L.DateFin;
    }
  }
  return R;
}

bool TRequetesEleveVlt::EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const {
  return ANumeroGroupe != 0 && FRelations->EleveEstDansRessourceSurPeriode(ANumeroEleve, qv::Groupe, ANumeroGroupe, ADate, ADate);
}

// The school base's student queries.
template <>
TRequetesEleveVlt* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEleveVlt>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEleveVlt>(Table<TXiRelationRessourceEleve>()));
}

}  // namespace qv
