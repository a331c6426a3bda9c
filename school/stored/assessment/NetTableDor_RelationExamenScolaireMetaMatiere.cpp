#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.h"

#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_ExamenScolaire.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"

namespace qv {

Cardinal AjouterMetaMatiereALExamenScolaireDansTable(TBaseXi* ABase, Cardinal ANumeroMetaMatiere,
                                                     Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
                                                     const String& ACodeEpreuve, Word ACoefficient, bool ANonCalculee,
                                                     bool AFacultatif) {
  const auto Remplir = [&](TypeRelationExamenScolaireMetaMatiere& R) {
    R.NumeroExamenScolaire = ANumeroExamenScolaire;
    R.NumeroMetaMatiere = ANumeroMetaMatiere;
    R.Ordre = AOrdre;
    R.CodeEpreuve = ACodeEpreuve;
    R.Coefficient = ACoefficient;
    R.NonCalculee = ANonCalculee;
    R.Facultatif = AFacultatif;
  };
  const auto& Relations = TableDeLaBase<TXiRelationExamenScolaireMetaMatiere>(ABase);
  if (const Cardinal Existante = Relations.GetNumeroRelation(ANumeroExamenScolaire, ANumeroMetaMatiere)) {
    ModifierDansTable<TXiRelationExamenScolaireMetaMatiere>(ABase, Existante, Remplir);
    return Existante;
  }
  return CreerDansTable<TXiRelationExamenScolaireMetaMatiere>(ABase, Remplir);
}

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::InitialiserArticlesPredefinis(bool ALectureSeule) {
  if (ALectureSeule) return;
  const auto* Examens = BaseXiDor().Table<TXiExamenScolaire>();
  const auto* MetaMatieres = BaseXiDor().Table<TXiMetaMatiere>();
  if (!Examens || !MetaMatieres || !BaseXiDor().Table<TXiRelationExamenScolaireMetaMatiere>()) return;
  TypeTableauEpreuveBrevet Epreuves{};
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(Epreuves);
  for (Integer M = 0; M <= static_cast<Integer>(TypeEnumereMetaMatiereBrevet::Socle_Niveau_A2_Langue_Regionale); ++M) {
    const auto Groupe = static_cast<TypeEnumereMetaMatiereBrevet>(M);
    // Group m is the meta-subject of built-in origin m + 1, series s the exam of origin s + 1.
    const Cardinal MetaMatiere =
        MetaMatieres->ChercherParOrigineCreation(static_cast<TypeOrigineCreationMetaMatiere>(M + 1));
    if (MetaMatiere == 0) continue;
    for (Integer B = BrevetSCLV2_LATIN; B <= BrevetSCDPRO_HISTOIRE_DES_ARTS; ++B) {
      const TypeDonneesEpreuve& Cellule = Epreuves[Groupe][static_cast<TypeBrevet>(B)];
      // The exam is looked up only for a cell that has a paper.
      if (Cellule.Code.empty()) continue;
      const Cardinal Examen = Examens->ExamenDOrigine(OrigineExamenDeBrevet(static_cast<TypeBrevet>(B)));
      if (Examen == 0) continue;
      CreerParServices(u"TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere",
                       [&](IServicesConversionNet& S, TBaseXi* Base) {
                         return S.AjouterMetaMatiereALExamenScolaire(Base, MetaMatiere, Examen, Cellule.Ordre,
                                                                     Cellule.Code, Cellule.Coefficient,
                                                                     Cellule.NonCalculee,
                                                                     Cellule.Facultatif || Cellule.DansSocle);
                       });
    }
  }
}

QV_INSTANCIATEUR_NET_DOR(RELATIONEXAMENSCOLAIREMETAMATIERE, &TInstanciateurRelationExamenScolaireMetaMatiere::Instancier)

}  // namespace qv
